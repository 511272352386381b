// The game on a phone in the hand: held sideways it asks to be turned upright, a finger finds a small control, a
// second finger plays nothing, and the phone's keyboard stops at a name's length. Pictures go to build/web/shots/.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const {Game, boat, sendARaid, tapFirstGorbsName} = require('./support/game');
const {shotFolder, withSite} = require('./support/site');

const kMinutes = 60 * 1000;
const kHour = 3600;

/// Turns the phone, as its own sensor would: its shape, pixel ratio, touch screen and orientation.
async function turn(game, tab, width, height, scale = 3) {
  await tab.cdp.send('Emulation.setDeviceMetricsOverride', {
    width,
    height,
    deviceScaleFactor: scale,
    mobile: true,
    screenOrientation: width > height ? {type: 'landscapePrimary', angle: 90} : {type: 'portraitPrimary', angle: 0},
  });
  await game.frames(4);
}

/// A picture of what the tab shows, taken through the protocol so that the phone's shape stays as it is.
async function shoot(tab, name) {
  const {data} = await tab.cdp.send('Page.captureScreenshot', {format: 'png'});
  fs.writeFileSync(path.join(shotFolder(), name), Buffer.from(data, 'base64'));
}

/// Whether the page that asks to turn the phone upright covers the whole window and takes its touches.
async function askedUpright(tab) {
  return tab.page.evaluate(() => {
    const cover = document.getElementById('upright');
    const box = cover.getBoundingClientRect();
    const onTop = document.elementFromPoint(innerWidth / 2, innerHeight / 2)?.closest('#upright') === cover;
    return !cover.hidden && onTop && box.width >= innerWidth && box.height >= innerHeight;
  });
}

test('a phone held sideways asks to be turned upright, and the game waits under it until it is', {timeout: 5 * kMinutes},
  () =>
    withSite(async ({server, browser}) => {
      const tab = await browser.open({width: 390, height: 844, scale: 3});
      await Game.followSound(tab);
      const game = await Game.open(tab, server.address);
      assert.ok(!(await askedUpright(tab)), 'upright, the game shows');
      await sendARaid(game);

      for (const [width, height] of [[844, 390], [640, 360]]) {
        await turn(game, tab, width, height);
        assert.ok(await askedUpright(tab), `sideways at ${width}x${height}, the phone asks to be turned`);
        await shoot(tab, `upright-${width}x${height}.png`);
      }
      const sounds = await game.soundStates();
      assert.ok(sounds.length > 0 && sounds.every((state) => state !== 'running'), `quiet under the cover: ${sounds}`);
      await game.skip(2 * kHour);
      assert.equal(boat(await game.state()).systemState, 'Started', 'the game is paused under the cover');

      await turn(game, tab, 390, 844);
      assert.ok(!(await askedUpright(tab)), 'upright again, the game shows');
      await game.wait(3);
      assert.equal(boat(await game.state()).systemState, 'Completed', 'and plays on');
      await game.tap('BoatSlot0/RaidBtn', 1);
      assert.equal((await game.screen()).panel, 'ClaimLoot');
    }));

test('a desktop window wider than tall shows the game with the scene\'s art beside it', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open({width: 1280, height: 720, scale: 1, touch: false});
    const game = await Game.open(tab, server.address);
    assert.ok(!(await askedUpright(tab)));
    await game.tap('BoatSlot0/RaidBtn', 1);
    assert.ok((await game.screen()).map, 'the mouse plays');
  }));

/// The drawn corners of a button, in the page's CSS pixels.
async function drawnBox(game, name) {
  const button = (await game.screen()).buttons.find((each) => each.path.endsWith(name));
  assert.ok(button, `${name} is not shown`);
  const [left, bottom, right, top] = button.drawn;
  const lowerLeft = await game.toPage((await game.send(`where ${left} ${bottom}`)).window);
  const upperRight = await game.toPage((await game.send(`where ${right} ${top}`)).window);
  return {left: lowerLeft.x, right: upperRight.x, top: upperRight.y, bottom: lowerLeft.y};
}

test('a tap a little beside a small control presses it', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open({width: 390, height: 844, scale: 3});
    const game = await Game.open(tab, server.address);
    await game.tap('CATALOG', 1);
    const box = await drawnBox(game, 'Paging/GridNext');
    assert.ok(Math.abs(box.right - box.left - 23) < 1 && Math.abs(box.bottom - box.top - 25.5) < 1,
      `the page arrow is drawn 23x25: ${JSON.stringify(box)}`);
    const firstPage = async () =>
      !(await game.screen()).texts.some((text) => text.path.endsWith('Grid/Slot0/QuestionMarkTxt'));
    assert.ok(await firstPage(), 'the catalogue opens on the page of the Gorb already seen');

    const point = {x: box.right + 8, y: (box.top + box.bottom) / 2};
    await game.touch('touchStart', point);
    await game.frames();
    await game.touch('touchEnd', point);
    await game.frames();
    await game.wait(1);
    assert.ok(!(await firstPage()), 'a tap 8 px beside the arrow turns the page');
  }));

/// Fingers on the screen by their number, each at a point in CSS pixels, all at once.
async function fingers(tab, type, points) {
  await tab.cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: Object.entries(points).map(([id, {x, y}]) => ({x, y, id: Number(id), radiusX: 4, radiusY: 4, force: 1})),
  });
}

test('only the first finger plays: a pinch leaves the view where it was, and a second finger taps nothing',
  {timeout: 5 * kMinutes}, () =>
    withSite(async ({server, browser}) => {
      const tab = await browser.open({width: 390, height: 844, scale: 3});
      const game = await Game.open(tab, server.address);
      const at = async (x, y) => game.toPage((await game.send(`where ${x} ${y}`)).window);
      assert.equal((await game.screen()).view, 'Docks');

      // Apart and together again, as a player zooming would: the first finger alone would be a swipe each time.
      for (const [from, to] of [[1, 7], [7, 1]]) {
        const start = {1: await at(-from, 13), 2: await at(from, 13)};
        await fingers(tab, 'touchStart', {1: start[1]});
        await fingers(tab, 'touchStart', start);
        await game.frames(1);
        for (let step = 1; step <= 12; ++step) {
          const across = from + ((to - from) * step) / 12;
          await fingers(tab, 'touchMove', {1: await at(-across, 13), 2: await at(across, 13)});
          await game.frames(1);
        }
        await fingers(tab, 'touchEnd', {});
        await game.frames();
        await game.wait(1.5);
        assert.equal((await game.screen()).view, 'Docks', `a pinch from ${from} to ${to} walks nowhere`);
      }

      // A thumb resting on the sky, and a tap of another finger on RAID!.
      const raid = (await game.send('find BoatSlot0/RaidBtn')).window;
      const thumb = await at(0, 13);
      await fingers(tab, 'touchStart', {1: thumb});
      await game.frames();
      await fingers(tab, 'touchStart', {1: thumb, 2: await game.toPage(raid)});
      await game.frames();
      await fingers(tab, 'touchEnd', {1: thumb});
      await game.frames();
      await fingers(tab, 'touchEnd', {});
      await game.wait(1);
      assert.ok(!(await game.screen()).map, 'the second finger pressed nothing');
      await game.tapAt(raid, 1);
      assert.ok((await game.screen()).map, 'a finger alone plays again');
    }));

test('the phone\'s keyboard stops at a name\'s length', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const game = await Game.open(await browser.open(), server.address);
    const name = await tapFirstGorbsName(game);
    const box = () => game.page.evaluate(() => document.activeElement?.tagName === 'INPUT' && document.activeElement.value);
    assert.equal(await box(), name, 'a tap on the name brings up the keyboard');
    await game.page.keyboard.press('End');
    for (let letter = 0; letter < name.length; ++letter) await game.page.keyboard.press('Backspace');

    // As a touch keyboard commits its letters: one at a time, as text rather than keys.
    const letters = 'Ragnhildabcdefghijklmnopqrstu';
    for (const letter of (letters + 'v').slice(0, 30)) {
      await game.cdp.send('Input.insertText', {text: letter});
      await game.frames(1);
    }
    assert.equal(await box(), letters.slice(0, 25), 'the box takes no more than 25');
    assert.equal(await game.page.evaluate(() => document.activeElement.maxLength), 25, 'and the keyboard stops there');
    await game.page.keyboard.press('Enter');
    await game.frames();
    await game.wait(0.5);
    assert.equal((await game.state()).gorbInventory[0].itemName, letters.slice(0, 25));

    // A character beyond the first plane is two of the box's units, and still one of the name's 25.
    await game.tapAt((await game.text(letters.slice(0, 25))).window, 0.5);
    await game.page.keyboard.press('End');
    for (let letter = 0; letter < 25; ++letter) await game.page.keyboard.press('Backspace');
    const runes = '\u{10330}'.repeat(26);
    for (const rune of runes) {
      await game.cdp.send('Input.insertText', {text: rune});
      await game.frames(1);
    }
    const kept = [...runes].slice(0, 25).join('');
    assert.equal(await box(), kept, 'the box takes 25 of them');
    await game.page.keyboard.press('Enter');
    await game.frames();
    await game.wait(0.5);
    assert.equal((await game.state()).gorbInventory[0].itemName, kept);
  }));
