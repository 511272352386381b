// Measures the web build in headless Chromium against its budgets, and fails when one is over. A benchmark, not a test:
// scripts/bench --web runs it. The weight is the shipped site's; the rest is measured on the test site, which is the
// same game with the commands that tell when the docks show and what one frame costs. A phone's first and second
// visits are measured through one slow link that every request shares, from a host that compresses as the common ones
// do, with the processor slowed four times.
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
  site_mb: 18.07,
  largest_file_mb: 1,
  phone_first_visit_docks_s: 12,
  phone_first_visit_link_mb: 2.5,
  phone_files_fetched_twice: 0,
  phone_second_visit_docks_s: 3,
  first_docks_frame_s: 3,
  heap_peak_mb: 160,
  heap_at_rest_mb: 96,
  update_ms: 1,
  update_ms_cpu_4x: 4,
  longest_frame_ms: 50,
  drawn_frame_to_plain_webgl: 1.2,
};
/// A phone on a slow mobile network: 1.6 Mbit/s down, 150 ms there and back, and a processor four times slower.
const kPhoneLink = {bitsPerSecond: 1.6e6, roundTripMs: 150};
const kPhoneCpuSlowdown = 4;
const kMegabyteDecimal = 1e6;

/// The size of every file under the folder.
function fileSizes(folder) {
  const sizes = [];
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) sizes.push(...fileSizes(file));
    else sizes.push(fs.statSync(file).size);
  }
  return sizes;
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
async function firstDocksFrame(page, limitMs = 60000) {
  return page.evaluate(
    (limitMs) =>
      new Promise((resolve, reject) => {
        const until = performance.now() + limitMs;
        const look = () => {
          if (window.Module && Module.calledRun && Module.ccall) {
            const seen = JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['screen']));
            // Seen before this frame is drawn: it is the docks' first once it has been, and the page's loading screen
            // is lifted once a frame has all its art.
            const lifted = !document.querySelector('#loading:not(.done)');
            if (seen.ok && seen.scene === 'village' && seen.view === 'Docks' && lifted) {
              return requestAnimationFrame(() => resolve(performance.now() / 1000));
            }
          }
          if (performance.now() > until) return reject(new Error('The docks never showed'));
          requestAnimationFrame(look);
        };
        look();
      }),
    limitMs,
  );
}

/// The time of a frame of the page's WebGL 2 canvas that only draws one picture over all of it, as large as the game's,
/// waited for with a one-pixel read: the least that a page can spend on drawing that many pixels.
async function plainWebGlFrameMs(tab, width, height) {
  await tab.page.goto('about:blank');
  return tab.page.evaluate(
    async ([width, height]) => {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.style.cssText = 'position:fixed;left:0;top:0;width:100vw;height:100vh';
      document.body.append(canvas);
      const gl = canvas.getContext('webgl2', {alpha: false, antialias: false, depth: false});
      const shader = (type, source) => {
        const made = gl.createShader(type);
        gl.shaderSource(made, source);
        gl.compileShader(made);
        return made;
      };
      const program = gl.createProgram();
      gl.attachShader(program, shader(gl.VERTEX_SHADER, `#version 300 es
        in vec2 corner; out vec2 uv;
        void main() { uv = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }`));
      gl.attachShader(program, shader(gl.FRAGMENT_SHADER, `#version 300 es
        precision highp float; uniform sampler2D picture; in vec2 uv; out vec4 colour;
        void main() { colour = texture(picture, uv); }`));
      gl.linkProgram(program);
      gl.useProgram(program);
      gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
      gl.enableVertexAttribArray(0);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
      const side = 256;
      const texels = new Uint8Array(side * side * 4).map((_, i) => (i * 37) & 255);
      gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, side, side, 0, gl.RGBA, gl.UNSIGNED_BYTE, texels);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      const pixel = new Uint8Array(4);
      const frames = [];
      for (let frame = 0; frame < 60; ++frame) {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        const began = performance.now();
        gl.viewport(0, 0, width, height);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
        frames.push(performance.now() - began);
      }
      frames.sort((a, b) => a - b);
      return frames[frames.length >> 1];
    },
    [width, height],
  );
}

/// The files asked for more than once, by address.
function fetchedTwice(requests) {
  const counts = new Map();
  for (const address of requests) counts.set(address, (counts.get(address) || 0) + 1);
  return [...counts].filter(([, count]) => count > 1).map(([address]) => address);
}

/// Until nothing has come through the link for so long: the site has arrived whole, the offline copy included.
async function linkAtRest(server, page, quietMs = 4000) {
  for (let quiet = 0, bytes = server.linkBytes; quiet < quietMs; quiet += 500) {
    await page.waitForTimeout(500);
    if (server.linkBytes !== bytes) {
      bytes = server.linkBytes;
      quiet = -500;
    }
  }
}

/// A phone's first visit through the slow link, and its second once the first is over.
async function measurePhone(figures) {
  const server = await SiteServer.start(testSite(), '/brinewick/', {compress: true, link: kPhoneLink});
  const browser = await Browser.start();
  try {
    const visit = async () => {
      const tab = await browser.open();
      await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: kPhoneCpuSlowdown});
      await tab.page.addInitScript(() => {
        window.Module = {arguments: ['--setting', 'TutoState=2']};
      });
      await tab.page.goto(server.address, {waitUntil: 'commit'});
      return {tab, docks: await firstDocksFrame(tab.page, 600000)};
    };
    const first = await visit();
    figures.phone_first_visit_docks_s = first.docks;
    figures.phone_first_visit_link_mb = server.linkBytes / kMegabyteDecimal;
    await linkAtRest(server, first.tab.page);
    figures.phone_files_fetched_twice = fetchedTwice(server.downloads).length;
    if (figures.phone_files_fetched_twice) console.log('fetched twice:', fetchedTwice(server.downloads).join(' '));
    figures.phone_whole_first_visit_mb = server.linkBytes / kMegabyteDecimal;
    await first.tab.page.close();
    figures.phone_second_visit_docks_s = (await visit()).docks;
  } finally {
    await browser.discard();
    await server.stop();
  }
}

async function measure() {
  const shipped = path.resolve(process.env.BRINEWICK_SITE || path.join(kRoot, 'build/web/site'));
  const sizes = fileSizes(shipped);
  const figures = {
    site_mb: sizes.reduce((sum, size) => sum + size, 0) / kMegabyteDecimal,
    largest_file_mb: Math.max(...sizes) / kMegabyte,
  };
  await measurePhone(figures);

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

    const bench = await game.send('bench 300');
    figures.update_ms = bench.update_mean_ms;
    figures.drawn_frame_ms = bench.frame_ms;
    await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    figures.update_ms_cpu_4x = (await game.send('bench 120')).update_mean_ms;
    await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    const canvas = await tab.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    figures.canvas_pixels = canvas.join('x');
    figures.plain_webgl_frame_ms = await plainWebGlFrameMs(tab, ...canvas);
    figures.drawn_frame_to_plain_webgl = figures.drawn_frame_ms / figures.plain_webgl_frame_ms;
  } finally {
    await browser.discard();
    await server.stop();
  }
  return figures;
}

measure()
  .then((figures) => {
    let over = 0;
    console.log('figure                       measured    budget');
    for (const [name, value] of Object.entries(figures)) {
      const budget = kBudgets[name];
      const fails = budget !== undefined && !(value <= budget);
      over += fails;
      const shown = typeof value === 'number' ? value.toFixed(2) : String(value);
      console.log(`${name.padEnd(26)} ${shown.padStart(10)}  ${String(budget ?? '').padStart(8)}${fails ? '  OVER' : ''}`);
    }
    process.exitCode = over ? 1 : 0;
  })
  .catch((error) => {
    console.error(error);
    process.exitCode = 1;
  });
