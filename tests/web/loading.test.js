// A phone's first visit, through one slow link from a host that compresses as the common ones do: the game starts on
// the content that its first frame needs, plays while the rest comes, and a screen whose art has not come waits on the
// game's own load screen. The server holds files back, so that what has come when is the test's to choose.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {Browser} = require('./support/browser');
const {Game, boat} = require('./support/game');
const {SiteServer} = require('./support/server');
const {shotFolder, testSite} = require('./support/site');

const kRoot = path.resolve(__dirname, '../..');
const kMinutes = 60 * 1000;
const kPhoneLink = {bitsPerSecond: 1.6e6, roundTripMs: 150};

/// What the build told the page of the site in that folder: the game's code, the files that the first frame waits for,
/// and those that come behind play.
function siteListing(folder = testSite()) {
  const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  return JSON.parse(/window\.brinewickSite = (.*?);<\/script>/.exec(page)[1]);
}

/// The addresses of the files that come behind play and that `name` picks, as one pattern.
function laterFiles(pick) {
  const addresses = siteListing()
    .later.filter(([name]) => pick.test(name))
    .flatMap(([, url]) => (Array.isArray(url) ? url.map(([part]) => part) : [url]));
  assert.ok(addresses.length > 0);
  return new RegExp(addresses.map((address) => address.replace(/[.]/g, '\\.') + '$').join('|'));
}

async function withServer(options, play) {
  return withFolder(testSite(), play, options);
}

async function withFolder(folder, play, options = {}) {
  const server = await SiteServer.start(folder, '/brinewick/', options);
  const browser = await Browser.start();
  try {
    return await play({server, browser});
  } finally {
    await browser.discard();
    await server.stop().catch(() => {});
  }
}

const hasFile = (game, name) =>
  game.evaluate((file) => Module.FS.analyzePath('/share/games/brinewick/' + file).exists, name);

/// Whether the screen is drawn with all the art it needs, after a step: the page's frames upload what has come, and the
/// game's time lifts its load screen.
async function drawnWhole(game) {
  await game.frames(2);
  await game.wait(0.1);
  return !(await game.send('art')).waiting;
}

async function untilDrawnWhole(game, seconds = 120) {
  await game.waitFor(() => drawnWhole(game), 'the art', seconds);
}

/// Once the art has come and the load screen has lifted from the button.
async function tapWhenDrawn(game, name) {
  await game.waitFor(async () => (await drawnWhole(game)) && (await game.canSee(name)), name, 120);
  await game.tap(name, 1);
}

/// Each address asked for more than once.
function askedTwice(requests) {
  const seen = new Set();
  return requests.filter((address) => seen.has(address) || !seen.add(address));
}

test('a first visit through a slow link reaches the docks and plays on while the rest arrives, fetching no file twice',
  {timeout: 8 * kMinutes}, () =>
    withServer({compress: true, link: kPhoneLink}, async ({server, browser}) => {
      const releaseMusic = server.hold(laterFiles(/^audio\/music\//));
      const tab = await browser.open();
      const game = await Game.open(tab, server.address, {allArt: false});
      assert.equal(await hasFile(game, 'audio/music/village.ogg'), false);
      assert.ok(siteListing().later.some(([name]) => name.startsWith('art/')), 'some art comes behind play');

      // A raid, by touch, across screens whose art comes meanwhile.
      await tapWhenDrawn(game, 'BoatSlot0/RaidBtn');
      await tapWhenDrawn(game, 'World_0/SelectBtn');
      assert.equal((await game.screen()).panel, 'SelectCrew');
      await tapWhenDrawn(game, 'Grid/Slot0/SlotBtn');
      await tapWhenDrawn(game, 'PanelButton');
      assert.equal(boat(await game.state()).systemState, 'Started');
      assert.equal(await hasFile(game, 'audio/music/village.ogg'), false, 'the music had not come');

      releaseMusic();
      await game.waitFor(() => hasFile(game, 'audio/music/village.ogg'), 'the music', 120);
      // The offline copy is made once the page has it all, from what the browser already holds.
      await game.waitFor(
        () => game.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.active),
        'the offline copy',
        120,
      );
      assert.deepEqual(askedTwice(server.downloads), []);
    }));

test('a screen whose art has not come waits on the game\'s load screen, then draws whole', {timeout: 5 * kMinutes}, () =>
  withServer({}, async ({server, browser}) => {
    const releaseArt = server.hold(laterFiles(/^art\//));
    const tab = await browser.open();
    const game = await Game.open(tab, server.address, {allArt: false});
    await untilDrawnWhole(game, 10);

    await game.tap('BoatSlot0/RaidBtn', 1);
    await game.frames(3);
    assert.equal((await game.send('art')).waiting, true, 'the map waits for its art');
    assert.ok((await game.send('sprites')).sprites.includes('logo'), 'the load screen covers it');
    assert.equal(await game.canSee('World_0/SelectBtn'), false, 'nothing under it can be pressed');
    await tab.page.screenshot({path: path.join(shotFolder(), 'waiting-for-art.png')});

    releaseArt();
    await untilDrawnWhole(game, 60);
    assert.equal((await game.send('art')).all_pages, true);
    await game.wait(1);
    await game.frames(30);
    assert.ok(await game.canSee('World_0/SelectBtn'), 'the map shows once its art has come');
    assert.equal((await game.send('sprites')).sprites.includes('logo'), false, 'the load screen is gone');
    await tab.page.screenshot({path: path.join(shotFolder(), 'art-come.png')});
  }));

/// A hash of each of the atlas's first two pages, as the game holds them. The atlas's free areas are left out: the
/// game writes small copies of sprites there as it first draws them small, so what they hold depends on what has
/// been drawn so far.
function hashFirstLayers(game) {
  const atlas = JSON.parse(fs.readFileSync(path.join(testSite(), '../web-content/art/atlas.json'), 'utf8'));
  return game.evaluate((free) => {
    const gl = Module.ctx;
    const side = 2048;
    const hashes = [];
    const reader = gl.createFramebuffer();
    gl.bindFramebuffer(gl.FRAMEBUFFER, reader);
    for (const texture of Object.values(GL.textures)) {
      const layers = [];
      for (let layer = 0; texture && layer < 2; ++layer) {
        // A texture that is not an array of layers cannot be attached so, and would leave the one before attached.
        gl.getError();
        gl.framebufferTextureLayer(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, texture, 0, layer);
        if (gl.getError() !== gl.NO_ERROR) break;
        if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) break;
        const pixels = new Uint8Array(side * side * 4);
        gl.readPixels(0, 0, side, side, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        if (gl.getError() !== gl.NO_ERROR) break;
        layers.push(pixels);
      }
      // The atlas is the array of many pages. An array of one layer is a picture the game draws into, such as a view
      // of the village, which changes from frame to frame.
      if (layers.length < 2) continue;
      for (const [page, x, y, width, height] of free) {
        if (page >= layers.length) continue;
        for (let row = y; row < y + height; ++row) {
          layers[page].fill(0, (row * side + x) * 4, (row * side + x + width) * 4);
        }
      }
      for (const pixels of layers) hashes.push(pixels.reduce((hash, byte) => (Math.imul(hash, 31) + byte) | 0, 7));
    }
    gl.getError();
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    gl.deleteFramebuffer(reader);
    return hashes;
  }, atlas.free);
}

/// The browser keeps its bitmaps, or its images too, from the page.
const noBitmaps = () => delete window.createImageBitmap;
const noImages = () => {
  delete window.createImageBitmap;
  Image.prototype.decode = () => Promise.reject(new Error('no decoding here'));
};

test('the pictures that the browser decodes as they come hold the very pixels that the game reads from their files',
  {timeout: 8 * kMinutes}, () => {
    // The same site with its first pictures as PNG, which the game reads itself where the page decodes nothing.
    const pngSite = fs.mkdtempSync(path.join(os.tmpdir(), 'brinewick-site-'));
    makeSite(pngSite, undefined, ['-DWEBP=OFF']);
    const ways = [[testSite(), null], [testSite(), noBitmaps], [pngSite, noImages]];
    return withServer({}, async ({browser}) => {
      const layers = [];
      for (const [folder, without] of ways) {
        const server = await SiteServer.start(folder);
        const tab = await browser.open();
        if (without) await tab.page.addInitScript(without);
        const game = await Game.open(tab, server.address);
        const left = await game.evaluate(() => Object.keys(Module.brinewickPictures).length);
        assert.equal(left, 0, 'the game took every picture that the page decoded');
        // The rest of the art comes behind play, and fills what the first pages leave.
        await untilDrawnWhole(game);
        await game.frames(10);
        layers.push(await hashFirstLayers(game));
        await tab.page.close();
        await server.stop();
      }
      assert.equal(layers[0].length, 2, 'the atlas was read');
      assert.deepEqual(layers[1], layers[0], 'decoded as images');
      assert.deepEqual(layers[2], layers[0], 'read by the game');
    }).finally(() => fs.rmSync(pngSite, {recursive: true, force: true}));
  });

/// The test site made anew from its parts into a folder of its own, with `change` applied to a copy of the parts.
function makeSite(folder, change = () => {}, options = []) {
  const built = path.join(testSite(), '..');
  const parts = fs.mkdtempSync(path.join(os.tmpdir(), 'brinewick-parts-'));
  try {
    fs.cpSync(path.join(built, 'test-site-parts'), parts, {recursive: true});
    change(parts);
    execFileSync('cmake', [`-DPARTS=${parts}`, `-DCONTENT=${path.join(built, 'web-content')}`, `-DSITE=${folder}`,
      `-DWORKER=${path.join(kRoot, 'web/sw.js')}`, ...options, '-P', path.join(kRoot, 'cmake/stamp_site.cmake')]);
  } finally {
    fs.rmSync(parts, {recursive: true, force: true});
  }
}

test('a new build of the game reaches the player at the next start after it is served', {timeout: 5 * kMinutes}, () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brinewick-site-'));
  makeSite(folder);
  const code = () => siteListing(folder).code;
  const first = code();
  return withFolder(folder, async ({server, browser}) => {
    const tab = await browser.open();
    let game = await Game.open(tab, server.address);
    await game.waitFor(() => game.evaluate(() => navigator.serviceWorker.controller !== null), 'the offline copy', 60);
    const played = () => game.evaluate(() => window.brinewickSite.code);
    assert.equal(await played(), first);

    // The game's own code changes, as in any new build.
    makeSite(folder, (parts) => fs.appendFileSync(path.join(parts, 'brinewick.js'), '\n// The next build.\n'));
    assert.notEqual(code(), first);
    // This start plays the build it has, and fetches the new one behind play once it has drawn its first frame.
    game = await Game.open(tab, server.address);
    assert.equal(await played(), first, 'the build being played stays under the player');
    await game.waitFor(
      () => game.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting),
      'the new build to be fetched',
      60,
    );
    // The next start is the new build.
    game = await Game.open(tab, server.address);
    assert.equal(await played(), code());
  }).finally(() => fs.rmSync(folder, {recursive: true, force: true}));
});
