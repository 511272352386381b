// Measures the web build in headless Chromium at a phone's shape: the site's size, the time from navigation to the
// docks' first frame on loopback, the wasm heap at its peak and in use at rest, and the time a frame takes at rest, also with the processor slowed
// down four times. Prints one line of JSON; takes pictures when BRINEWICK_SHOTS names a folder.
//   usage: node tests/bench/web/measure.js [SITE]   (playwright-core must be on NODE_PATH)
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {chromium} = require('playwright-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = process.env.BRINEWICK_SHOTS;
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.css': 'text/css', '.png': 'image/png'};

function folderBytes(folder) {
  return fs.readdirSync(folder, {withFileTypes: true}).reduce((sum, entry) => {
    const file = path.join(folder, entry.name);
    return sum + (entry.isDirectory() ? folderBytes(file) : fs.statSync(file).size);
  }, 0);
}

function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://here').pathname).replace(/\/$/, '/index.html');
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site) || !fs.existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumOnPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('No chromium on PATH');
}

/// Frame times from the main loop's own hooks, over `count` frames.
async function frameTimes(page, count) {
  return page.evaluate((wanted) => new Promise((resolve) => {
    const times = [];
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => {
      times.push(performance.now() - began);
      if (times.length === wanted) {
        Module.preMainLoop = Module.postMainLoop = undefined;
        times.sort((a, b) => a - b);
        resolve({median: times[times.length >> 1], longest: times[times.length - 1]});
      }
    };
  }), count);
}

async function touch(cdp, x, y) {
  for (const type of ['touchStart', 'touchEnd']) {
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{x, y}]});
  }
}

(async () => {
  const server = await serve();
  const address = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath: chromiumOnPath(), headless: true, args});
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true,
    isMobile: true});
  const page = await context.newPage();
  const said = [];
  page.on('console', (message) => said.push(message.text()));
  const cdp = await context.newCDPSession(page);

  // The longest frame while the game starts and decodes, after its first.
  await page.addInitScript(() => {
    window.brinewickFrames = [];
    let began = 0;
    window.Module = Object.assign(window.Module || {}, {
      preMainLoop: () => { began = performance.now(); },
      postMainLoop: () => { window.brinewickFrames.push([began, performance.now() - began]); },
    });
  });
  const navigated = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => window.brinewickFrames.length > 0, null, {timeout: 60000});
  const firstFrameMs = await page.evaluate(() => window.brinewickFrames[0][0] + window.brinewickFrames[0][1]);
  // By then the sounds have been decoded, between frames, and the docks are at rest.
  await page.waitForTimeout(15000);
  if (shots) await page.screenshot({path: path.join(shots, 'docks.png')});
  const startup = await page.evaluate(() => {
    const frames = window.brinewickFrames.slice(1).map((frame) => frame[1]);
    const longest = Math.max(...frames);
    return {frames: frames.length, longest, longestAtMs: Math.round(window.brinewickFrames[frames.indexOf(longest) + 1][0]), heapMb: HEAP8.length / 1048576,
      inUseMb: Module._brinewick_page_heap_in_use() / 1048576};
  });
  const rest = await frameTimes(page, 120);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const slowed = await frameTimes(page, 60);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  if (shots) {
    for (let i = 0; i < 3; ++i) {
      await touch(cdp, 195, 600);
      await page.waitForTimeout(1500);
      await page.screenshot({path: path.join(shots, `tap-${i + 1}.png`)});
    }
  }
  console.log(JSON.stringify({
    site_mb: +(folderBytes(site) / 1048576).toFixed(1),
    first_frame_ms: Math.round(firstFrameMs),
    navigation_to_ready_ms: Date.now() - navigated,
    longest_frame_after_first_ms: +startup.longest.toFixed(1),
    longest_frame_at_ms: startup.longestAtMs,
    wasm_heap_peak_mb: startup.heapMb,
    wasm_heap_at_rest_mb: +startup.inUseMb.toFixed(1),
    frame_ms_at_rest: +rest.median.toFixed(2),
    frame_ms_at_rest_cpu_4x: +slowed.median.toFixed(2),
    errors: said.filter((line) => /error|abort|exception/i.test(line)),
  }));
  await browser.close();
  server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
