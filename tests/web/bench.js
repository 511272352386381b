// Measures the web build in headless Chromium against its budgets, and fails when one is over. A benchmark, not a test:
// scripts/bench --web runs it. The weight is the shipped site's; the rest is measured on the test site, which is the
// same game with the commands that tell when the docks show and what one frame costs.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {Browser} = require('./support/browser');
const {Game} = require('./support/game');
const {SiteServer} = require('./support/server');
const {testSite} = require('./support/site');

const kRoot = path.resolve(__dirname, '../..');
const kMegabyte = 1 << 20;
const kBudgets = {
  site_mb: 20,
  first_docks_frame_s: 3,
  heap_peak_mb: 160,
  heap_at_rest_mb: 96,
  update_ms: 1,
  update_ms_cpu_4x: 4,
  longest_frame_ms: 50,
};

function folderBytes(folder) {
  let bytes = 0;
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const file = path.join(folder, entry.name);
    bytes += entry.isDirectory() ? folderBytes(file) : fs.statSync(file).size;
  }
  return bytes;
}

/// Records how long each of the game's frames takes, from the main loop's own hooks: the browser's compositing, which
/// headless Chromium does on the processor at the device's pixels, is not the game's.
function watchFrames() {
  window.brinewickFrames = [];
  let began = 0;
  const hook = () => {
    if (!window.Module) return setTimeout(hook, 0);
    Module.preMainLoop = () => {
      began = performance.now();
    };
    Module.postMainLoop = () => window.brinewickFrames.push([began, performance.now() - began]);
  };
  hook();
}

/// When, after navigation, the game drew its first frame of the docks, in seconds.
async function firstDocksFrame(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const until = performance.now() + 60000;
        const look = () => {
          if (window.Module && Module.calledRun && Module.ccall) {
            const seen = JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['screen']));
            // Seen before this frame is drawn: it is the docks' first once it has been.
            if (seen.ok && seen.scene === 'village' && seen.view === 'Docks') {
              return requestAnimationFrame(() => resolve(performance.now() / 1000));
            }
          }
          if (performance.now() > until) return reject(new Error('The docks never showed'));
          requestAnimationFrame(look);
        };
        look();
      }),
  );
}

async function measure() {
  const shipped = path.resolve(process.env.BRINEWICK_SITE || path.join(kRoot, 'build/web/site'));
  const figures = {site_mb: folderBytes(shipped) / kMegabyte};

  const server = await SiteServer.start(testSite());
  const browser = await Browser.start();
  try {
    const tab = await browser.open();
    await tab.page.addInitScript(watchFrames);
    await tab.page.addInitScript(() => {
      window.Module = {arguments: ['--setting', 'TutoState=2']};
    });
    await tab.page.goto(server.address);
    figures.first_docks_frame_s = await firstDocksFrame(tab.page);

    // The rest of start-up, while the music and the pages go on decoding, left to itself.
    await tab.page.waitForTimeout(8000);
    const frames = await tab.page.evaluate(() => window.brinewickFrames);
    const after = frames.filter(([start]) => start > figures.first_docks_frame_s * 1000);
    figures.longest_frame_ms = Math.max(...after.map(([, length]) => length));
    const game = new Game(tab);

    // At rest once the decoding is over: what is in use has not changed for three seconds.
    let inUse = (await game.send('heap')).in_use_bytes;
    for (let unchanged = 0, tries = 0; unchanged < 6 && tries < 60; ++tries) {
      await tab.page.waitForTimeout(500);
      const now = (await game.send('heap')).in_use_bytes;
      unchanged = now === inUse ? unchanged + 1 : 0;
      inUse = now;
    }
    figures.heap_at_rest_mb = inUse / kMegabyte;
    // The heap only grows, so its size is its peak.
    figures.heap_peak_mb = (await tab.page.evaluate(() => Module.HEAPU8.buffer.byteLength)) / kMegabyte;

    figures.update_ms = (await game.send('bench 300')).update_mean_ms;
    await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    figures.update_ms_cpu_4x = (await game.send('bench 120')).update_mean_ms;
    await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  } finally {
    await browser.discard();
    await server.stop();
  }
  return figures;
}

measure()
  .then((figures) => {
    let over = 0;
    console.log('figure                 measured    budget');
    for (const [name, budget] of Object.entries(kBudgets)) {
      const value = figures[name];
      const fails = !(value <= budget);
      over += fails;
      console.log(`${name.padEnd(22)} ${value.toFixed(2).padStart(8)}  ${String(budget).padStart(8)}${fails ? '  OVER' : ''}`);
    }
    process.exitCode = over ? 1 : 0;
  })
  .catch((error) => {
    console.error(error);
    process.exitCode = 1;
  });
