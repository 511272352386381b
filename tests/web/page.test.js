// The page around the game, on a stand-in for it: the loading bar, the offline copy and its versions, the home-screen
// manifest, the back gesture, and a page that neither scrolls nor zooms, from a folder of a plain static server.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const {Browser} = require('./support/browser');
const {SiteServer} = require('./support/server');
const {StubSite} = require('./support/stub_site');

const kTimeout = {timeout: 2 * 60 * 1000};

async function withStub(play, options) {
  const site = new StubSite(options);
  const session = {site, server: await SiteServer.start(site.folder), browser: await Browser.start()};
  try {
    return await play(session);
  } finally {
    await session.browser.discard();
    await session.server.stop().catch(() => {});
    site.remove();
  }
}

const started = (page) => page.waitForFunction(() => window.Module && Module.calledRun && !document.getElementById('loading'));
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
const cacheNames = (page) => page.evaluate(() => caches.keys());
/// Until a new build's worker has copied the site and waits for the next start.
const newBuildWaiting = (page) =>
  page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    while (!registration.waiting) {
      const worker = registration.installing;
      await new Promise((resolve) => (worker ? worker.addEventListener('statechange', resolve, {once: true}) :
        registration.addEventListener('updatefound', resolve, {once: true})));
    }
  });
/// Until the browser holds only the copy of that version.
async function onlyCopy(page, version) {
  for (let looks = 0; (await cacheNames(page)).join() !== `brinewick-${version}`; ++looks) {
    assert.ok(looks < 300, `the caches are still ${await cacheNames(page)}`);
    await page.waitForTimeout(100);
  }
}
const cachedGame = (page) =>
  page.evaluate(async () => {
    // The first part of the game's code that the page lists.
    const response = await caches.match(new URL(window.brinewickSite.wasm[0][0], location.href).href);
    if (!response) return null;
    // What follows the custom section's name, up to the padding.
    const text = new TextDecoder('latin1').decode(await response.arrayBuffer());
    const mark = text.indexOf('brinewick') + 'brinewick'.length;
    return text.slice(mark, text.indexOf('\0', mark));
  });

test('the loading bar fills as the game downloads, then gives way to it', kTimeout, () =>
  withStub(
    async ({server, browser}) => {
      const {page, cdp} = await browser.open();
      // About four seconds for the stand-in's two megabytes.
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: 20,
        downloadThroughput: 512 * 1024,
        uploadThroughput: 512 * 1024,
      });
      await page.goto(server.address, {waitUntil: 'commit'});
      const seen = [];
      while (!(await page.evaluate(() => !document.getElementById('loading')))) {
        const now = await page.evaluate(() => document.getElementById('loading')?.getAttribute('aria-valuenow'));
        if (now !== null && now !== undefined) seen.push(Number(now));
        await page.waitForTimeout(150);
      }
      assert.ok(seen.some((percent) => percent > 5 && percent < 95), `it shows the way there: ${seen}`);
      assert.deepEqual(seen, [...seen].sort((a, b) => a - b), 'it never goes back');
      await started(page);
    },
    {bytes: 2 * 1024 * 1024},
  ));

test('after a first visit the page starts with no network, and a new build replaces the old copy at the next start',
  kTimeout, () =>
    withStub(async ({site, server, browser}) => {
      const {page} = await browser.open();
      await page.goto(server.address);
      await started(page);
      await controlled(page);
      assert.deepEqual(await cacheNames(page), [`brinewick-${site.version}`]);
      assert.equal(await cachedGame(page), 'first build');

      const first = site.version;
      site.build({mark: 'second one'});
      assert.notEqual(site.version, first, 'a new build is a new version');
      // This start still plays the old build, and finds the new one once it has drawn its first frame.
      await page.reload();
      await started(page);
      await newBuildWaiting(page);
      assert.equal(await cachedGame(page), 'first build', 'the build being played stays');
      // The next start is the new build's, whose worker then takes over and drops the old copy.
      await page.reload();
      await started(page);
      assert.equal(await cachedGame(page), 'second one');
      await onlyCopy(page, site.version);

      await server.stop();
      await page.reload();
      await started(page);
      assert.equal(await cachedGame(page), 'second one');
    }));

test('the page asks for nothing outside its own folder', kTimeout, () =>
  withStub(async ({server, browser}) => {
    const {page} = await browser.open();
    await page.goto(server.address);
    await started(page);
    await controlled(page);
    assert.ok(server.requests.length > 0);
    assert.deepEqual(server.requests.filter((address) => !address.startsWith(server.prefix)), []);
  }));

test('the manifest makes a portrait, full-screen game with the game\'s icons', kTimeout, () =>
  withStub(async ({site, server, browser}) => {
    const {page} = await browser.open();
    await page.goto(server.address);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.start_url, './');
    for (const icon of manifest.icons) {
      const png = fs.readFileSync(path.join(site.folder, icon.src));
      const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.equal(`${width}x${height}`, icon.sizes, `${icon.src} is drawn at its size`);
    }
  }));

test('the page neither scrolls, zooms nor selects, and back stays in the game', kTimeout, () =>
  withStub(async ({server, browser}) => {
    const {page, cdp} = await browser.open({width: 390, height: 844, scale: 3});
    await page.goto(server.address);
    await started(page);
    await page.evaluate(() => {
      window.stillHere = true;
    });

    const touch = (type, x, y) =>
      cdp.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
    // A pull down from the top, a long press and a pinch.
    await touch('touchStart', 200, 100);
    for (let y = 120; y < 600; y += 40) await touch('touchMove', 200, y);
    await touch('touchEnd');
    await touch('touchStart', 200, 400);
    await page.waitForTimeout(1200);
    await touch('touchEnd');
    await cdp.send('Input.synthesizePinchGesture', {x: 195, y: 422, scaleFactor: 3, gestureSourceType: 'touch'});
    const after = await page.evaluate(() => ({
      scrolled: window.scrollY + document.scrollingElement.scrollTop,
      scale: visualViewport.scale,
      selected: String(getSelection()),
      stillHere: window.stillHere,
    }));
    assert.deepEqual(after, {scrolled: 0, scale: 1, selected: '', stillHere: true});

    const address = page.url();
    await page.goBack({timeout: 5000}).catch(() => null);
    await page.waitForTimeout(300);
    assert.equal(page.url(), address);
    assert.ok(await page.evaluate(() => window.stillHere), 'back neither left nor reloaded the page');
  }));
