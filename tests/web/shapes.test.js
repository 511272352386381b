// The game in the shapes of a few real screens, with a phone's notch and home bar where it has them: every text fits,
// and none lies under the notch or the home bar. Each screen is kept as a picture in build/web/shots/ to be looked at.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const {Game} = require('./support/game');
const {shotFolder, withSite} = require('./support/site');

const kShapes = [
  {
    name: 'phone-390x844',
    width: 390,
    height: 844,
    scale: 3,
    insets: {top: 47, bottom: 34, left: 0, right: 0},
  },
  {name: 'small-360x640', width: 360, height: 640, scale: 2},
  {name: 'tablet-768x1024', width: 768, height: 1024, scale: 2, touch: false},
  {
    // A phone held so asks to be turned upright; a desktop window of its shape shows the game.
    name: 'wide-window-844x390',
    width: 844,
    height: 390,
    scale: 2,
    touch: false,
    // A landscape screen has the scene's art beside the game, not above and below it.
    sideways: true,
  },
];

/// The texts of what is shown that do not fit, or that lie under the notch or the home bar.
function misplacedTexts(seen, shape) {
  const insets = shape.insets || {top: 0, bottom: 0, left: 0, right: 0};
  const found = [];
  for (const text of seen.texts) {
    if (!text.text.trim()) continue;
    if (!text.fits) found.push(`"${text.text}" does not fit`);
    const [[left, bottom], [right, top]] = text.window_box;
    const box = {left: left * shape.width, right: right * shape.width, top: top * shape.height, bottom: bottom * shape.height};
    const clear =
      box.top >= insets.top - 0.5 &&
      box.bottom <= shape.height - insets.bottom + 0.5 &&
      box.left >= insets.left - 0.5 &&
      box.right <= shape.width - insets.right + 0.5;
    if (!clear) found.push(`"${text.text}" lies under the screen's edge at ${JSON.stringify(box)}`);
  }
  return found;
}

for (const shape of kShapes) {
  test(`the village and its panels at ${shape.name}`, {timeout: 5 * 60 * 1000}, () =>
    withSite(async ({server, browser}) => {
      const tab = await browser.open(shape);
      const game = await Game.open(tab, server.address);
      const screens = {
        docks: async () => {},
        map: async () => game.tap('BoatSlot0/RaidBtn', 1),
        crew: async () => game.tap('World_0/SelectBtn', 1),
      };
      const problems = [];
      for (const [name, reach] of Object.entries(screens)) {
        await reach();
        await game.wait(1);
        await tab.page.screenshot({path: path.join(shotFolder(), `${shape.name}-${name}.png`)});
        for (const problem of misplacedTexts(await game.screen(), shape)) problems.push(`${name}: ${problem}`);
      }
      const canvas = await tab.page.evaluate(() => {
        const element = document.getElementById('canvas');
        return {width: element.width, height: element.height, scrolls: document.scrollingElement.scrollHeight > innerHeight};
      });
      // Up to two of the device's pixels to a CSS pixel: a third costs more to fill than the eye can tell.
      const scale = Math.min(shape.scale, 2);
      assert.equal(canvas.width, Math.round(shape.width * scale), 'the canvas has a pixel for each of the device, to two');
      assert.equal(canvas.height, Math.round(shape.height * scale));
      assert.ok(!canvas.scrolls, 'the page does not scroll');
      assert.deepEqual(problems, []);
    }));
}

/// What lies at the picture's edges: whether its top and bottom rows are black all across, and whether its leftmost
/// and rightmost columns are bars: black, or the page's own colour, all down. The wood of a table is nearly as plain.
async function edges(page, picture) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const black = (y) => {
      const row = context.getImageData(0, y, image.width, 1).data;
      for (let at = 0; at < row.length; at += 4) if (row[at] + row[at + 1] + row[at + 2] > 24) return false;
      return true;
    };
    const bars = [[0, 0, 0], [0x8F, 0xD0, 0xE4]];
    const plain = (x) => {
      const column = context.getImageData(x, 0, 1, image.height).data;
      return bars.some((bar) => {
        for (let at = 0; at < column.length; at += 4) {
          if (Math.abs(column[at] - bar[0]) + Math.abs(column[at + 1] - bar[1]) + Math.abs(column[at + 2] - bar[2]) > 24) return false;
        }
        return true;
      });
    };
    return {top: black(1), bottom: black(image.height - 2), left: plain(1), right: plain(image.width - 2)};
  }, picture.toString('base64'));
}

/// The black bands above and below, or, on a screen held sideways, the plain bars beside.
async function bands(page, picture, sideways) {
  const {top, bottom, left, right} = await edges(page, picture);
  return sideways ? {left, right} : {top, bottom};
}

for (const shape of kShapes) {
  const where = shape.sideways ? 'sides' : 'height';
  test(`the scene's own art fills the ${where} at ${shape.name}`, {timeout: 5 * 60 * 1000}, () =>
    withSite(async ({server, browser}) => {
      const tab = await browser.open(shape);
      const game = await Game.open(tab, server.address);
      const seen = {docks: await bands(tab.page, await tab.page.screenshot(), shape.sideways)};
      await game.tap('BoatSlot0/RaidBtn', 1);
      seen.map = await bands(tab.page, await tab.page.screenshot(), shape.sideways);
      await game.tap('World_0/SelectBtn', 1);
      seen.crew = await bands(tab.page, await tab.page.screenshot(), shape.sideways);
      const none = shape.sideways ? {left: false, right: false} : {top: false, bottom: false};
      assert.deepEqual(seen, {docks: none, map: none, crew: none});
    }));
}

test('the canvas follows the phone as it turns, and a touch still lands where it is aimed', {timeout: 5 * 60 * 1000}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open({width: 390, height: 844, scale: 3});
    const game = await Game.open(tab, server.address);
    for (const [width, height] of [[844, 390], [390, 844]]) {
      await tab.cdp.send('Emulation.setDeviceMetricsOverride', {
        width,
        height,
        deviceScaleFactor: 3,
        mobile: true,
        screenOrientation: width > height ? {type: 'landscapePrimary', angle: 90} : {type: 'portraitPrimary', angle: 0},
      });
      await game.frames(4);
      await game.wait(0.5);
      const canvas = await tab.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
      assert.deepEqual(canvas, [width * 2, height * 2], `the canvas at ${width}x${height}`);
    }
    await game.tap('BoatSlot0/RaidBtn', 1);
    assert.ok((await game.screen()).map, 'a tap after two turns opens the map');
  }));
