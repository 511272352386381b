// The page around the game: the loading bar while the site downloads, the service worker that keeps it for the next
// start without a network, and the history entry that keeps the phone's back gesture inside the game. Every address is
// relative, so the site works from any folder of any static server.
//
// The site comes in stages. The game starts once its code and its texts and sheets are there; the pictures that its
// load screen and the docks draw come meanwhile, and the page's loading screen stays until a frame has been drawn with
// them. The rest comes behind play, one file after another in the order a new player meets it, and the game takes
// each as it arrives. The build names each file by its content's hash and lists them in `brinewickSite`: what the
// game calls a file, where the site has it, and how many bytes it holds.
'use strict';

(function () {
  const site = Object.assign({code: 'brinewick.js', wasm: [['brinewick.wasm', 0]], first: [], later: []},
    window.brinewickSite || {});
  // Where the game finds its content.
  const kContent = '/share/games/brinewick/';
  // A worker that keeps the site offline, where the browser lets the page have one.
  const hasWorker = 'serviceWorker' in navigator && window.isSecureContext;
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const status = document.getElementById('loading-status');

  // What is downloading, by name: bytes arrived and bytes expected (0 while unknown).
  const downloads = new Map();
  let started = false;
  let failed = false;
  // The first pictures are where the game reads them.
  let picturesStored = false;

  function showProgress() {
    // What went wrong stays said.
    if (failed) return;
    let loaded = 0;
    let total = 0;
    for (const download of downloads.values()) {
      loaded += download.loaded;
      total += Math.max(download.total, download.loaded);
    }
    const percent = total ? Math.min(100, Math.round((100 * loaded) / total)) : 0;
    bar.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    if (total) status.textContent = 'Loading… ' + percent + '%';
  }

  function track(name, loaded, total) {
    downloads.set(name, {loaded, total});
    showProgress();
  }

  function fail(message) {
    if (failed) return;
    failed = true;
    loading.classList.remove('done');
    loading.classList.add('failed');
    status.textContent = message;
  }

  // The game's own load screen takes over once it runs.
  function finish() {
    if (started || failed) return;
    started = true;
    bar.style.width = '100%';
    loading.classList.add('done');
    setTimeout(() => loading.remove(), 400);
    canvas.focus({preventScroll: true});
  }

  // Reads a file whole and, when `counted`, reports its bytes as they arrive against the `size` that the build gave.
  // A host that compresses the file sends fewer bytes than it holds, and Content-Length then says what was sent: it
  // is only a guess of the size where the build gave none, and never a limit.
  async function fetchWithProgress(url, size = 0, counted = true) {
    const response = await fetch(url, {credentials: 'same-origin'});
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const sent = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
    const total = size || sent;
    if (counted) track(url, 0, total);
    if (!response.body) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      if (counted) track(url, bytes.length, bytes.length);
      return bytes;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded += value.length;
      if (counted) track(url, loaded, Math.max(total, loaded));
    }
    if (counted) track(url, loaded, loaded);
    return join(chunks, loaded);
  }

  function join(chunks, length) {
    if (chunks.length === 1) return chunks[0];
    const whole = new Uint8Array(length);
    let offset = 0;
    for (const chunk of chunks) {
      whole.set(chunk, offset);
      offset += chunk.length;
    }
    return whole;
  }

  // A file of the site, or one that the build cut into parts, each a mebibyte at most, as [[address, bytes], ...].
  async function fetchWhole(url, size, counted) {
    if (!Array.isArray(url)) return fetchWithProgress(url, size, counted);
    const parts = await Promise.all(url.map(([part, bytes]) => fetchWithProgress(part, bytes, counted)));
    return join(parts, parts.reduce((sum, part) => sum + part.length, 0));
  }

  // The game's code, fetched side by side with its texts and sheets.
  const fetchGame = () => fetchWhole(site.wasm, 0, true);
  // The pictures of the atlas and the type that the first frame waits for are decoded by the browser as each comes,
  // away from the game's thread, and the game takes them decoded. The site sends them as lossless WebP, which only the
  // browser reads; a PNG that the browser cannot decode is read by the game from its file, as on the desktop.
  const pictures = {};
  const isPicture = (name) => /^(art|fonts)\/[^/]+\.png$/.test(name);
  async function decodePicture(name, url, bytes) {
    if (!isPicture(name)) return;
    const webp = /\.webp$/.test(url);
    const blob = new Blob([bytes], {type: webp ? 'image/webp' : 'image/png'});
    try {
      pictures[kContent + name] = await decodeBlob(blob);
    } catch (error) {
      if (webp) throw new Error(name + ' could not be shown: ' + error.message);
    }
  }
  // A browser without bitmaps decodes into an image, which WebGL reads as it is too.
  async function decodeBlob(blob) {
    if (typeof createImageBitmap === 'function') {
      return createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    }
    const image = new Image();
    image.src = URL.createObjectURL(blob);
    try {
      await image.decode();
      return image;
    } finally {
      URL.revokeObjectURL(image.src);
    }
  }
  function fetchFirstContent(files) {
    return Promise.all(files.map(async ([name, url, size]) => [name, await fetchWhole(url, size, true)]));
  }

  function store(name, bytes) {
    const path = kContent + name;
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    Module.FS.writeFile(path, bytes);
  }

  // The game knows the sounds still to come by name, and is silent for each until it is there.
  function listLater() {
    const sounds = site.later.map(([name]) => name).filter((name) => name.startsWith('audio/'));
    if (sounds.length) store('audio/later.txt', sounds.map((name) => name.slice('audio/'.length)).join('\n') + '\n');
  }

  async function fetchLater() {
    for (const [name, url, size] of site.later) store(name, await fetchWhole(url, size, false));
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (error) {
      return false;
    }
  }

  if (!hasWebGl2()) fail('Brinewick needs a browser with WebGL 2.');
  // Everything the first frame waits for is counted from the start, so that the bar never goes back.
  for (const [url, size] of site.wasm) track(url, 0, size);
  for (const [, url, size] of site.first) {
    for (const [part, bytes] of Array.isArray(url) ? url : [[url, size]]) track(part, 0, bytes);
  }
  // The script of the game, asked for before anything else; it runs once this one is over, and finds the page's Module.
  const script = document.createElement('script');
  script.src = site.code;
  script.async = true;
  document.body.append(script);
  // The code and the texts and sheets are asked for at once, so that no round trip between them leaves the network
  // idle; the code is compiled as soon as it is there. The first pictures follow the code, and come while the game
  // starts: sharing the network with the code, they would hold it back.
  const gameBytes = fetchGame();
  const game = gameBytes.then((bytes) => WebAssembly.compile(bytes));
  const firstContent = fetchFirstContent(site.first.filter(([name]) => !isPicture(name)));
  // The game's file system is there once the game's script has run.
  let fileSystemReady;
  const fileSystem = new Promise((resolve) => {
    fileSystemReady = resolve;
  });
  // Each first picture is written where the game looks for it as it comes, decoded already.
  const firstPictures = gameBytes.then(() =>
    Promise.all(site.first.filter(([name]) => isPicture(name)).map(async ([name, url, size]) => {
      const bytes = await fetchWhole(url, size, true);
      await decodePicture(name, url, bytes);
      await fileSystem;
      store(name, bytes);
    })));
  firstPictures.then(() => {
    picturesStored = true;
  }, (error) => fail('Brinewick could not be loaded: ' + error.message));
  const laterContent = new Promise((resolve) => {
    window.brinewickFirstFrame = resolve;
  });

  // Once the first frame is drawn: the files still to come, and then the offline copy, made of what is fetched by then.
  laterContent.then(fetchLater).then(keepOffline, (error) => console.warn('The rest of the game did not come: ' + error));

  // Whatever was set before this script (a test build's arguments, say) is kept.
  window.Module = Object.assign({
    canvas,
    brinewickPictures: pictures,
    // The game reads its data from the same folder as the page.
    locateFile: (path) => path,
    setStatus(text) {
      const counted = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (counted) track('data', Number(counted[1]), Number(counted[2]));
      else if (text === '' && downloads.size) showProgress();
    },
    monitorRunDependencies() {},
    // The game starts with its first content in place.
    preRun: [
      () => {
        fileSystemReady();
        Module.addRunDependency('content');
        firstContent
          .then((files) => {
            for (const [name, bytes] of files) store(name, bytes);
            listLater();
            Module.removeRunDependency('content');
          })
          .catch((error) => fail('Brinewick could not be loaded: ' + error.message));
      },
    ],
    // Downloads the game itself with a progress bar, then compiles it.
    instantiateWasm(imports, receiveInstance) {
      game
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
        .catch((error) => fail('Brinewick could not be loaded: ' + error.message));
      return {};
    },
    // The game starts before its first pictures have all come: the bar stays until it has drawn a frame with them.
    brinewickFrameDrawn() {
      if (!picturesStored) return false;
      finish();
      window.brinewickFirstFrame();
      lookForNewBuild();
      return true;
    },
    onAbort(what) {
      fail('Brinewick stopped: ' + what);
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  }, window.Module || {});

  window.addEventListener('error', (event) => {
    if (!started) fail('Brinewick could not start: ' + (event.message || 'a file is missing'));
  });
  window.addEventListener('unhandledrejection', (event) => {
    if (!started) fail('Brinewick could not start: ' + String(event.reason));
  });

  // No pinch, no double-tap zoom, no long-press menu, no pull to refresh, wherever the finger lands.
  const noDefault = (event) => event.preventDefault();
  document.addEventListener('gesturestart', noDefault, {passive: false});
  document.addEventListener('contextmenu', noDefault);
  document.addEventListener('dblclick', noDefault, {passive: false});
  document.addEventListener(
    'touchmove',
    (event) => {
      if (event.target !== document.activeElement) event.preventDefault();
    },
    {passive: false},
  );

  // The phone's back gesture walks back through history: keep an entry of our own on top, and put it back each time
  // it is used, so that back never leaves the game unasked. Browsers honour an entry only after a user gesture, so it
  // is laid again at the first touch.
  const kGuard = {brinewick: 'stay'};
  function guardHistory() {
    if (!history.state || history.state.brinewick !== kGuard.brinewick) history.pushState(kGuard, '');
  }
  guardHistory();
  window.addEventListener('popstate', () => guardHistory());
  const guardOnce = () => {
    history.replaceState(null, '');
    history.pushState(kGuard, '');
    window.removeEventListener('pointerdown', guardOnce, true);
  };
  window.addEventListener('pointerdown', guardOnce, true);

  // A phone held sideways would show the game too small to play, so it asks to be turned upright, and the game waits
  // under it as in a hidden tab. A phone is a touch screen that cannot hover, in landscape, whose short side is under
  // 600 CSS pixels: a tablet or a desktop window wider than tall shows the game with the scene's art beside it.
  function askForUpright() {
    const cover = document.getElementById('upright');
    const sideways = matchMedia('(orientation: landscape) and (pointer: coarse) and (hover: none) and (max-height: 599px)');
    const follow = () => {
      if (cover.hidden !== sideways.matches) return;
      cover.hidden = !sideways.matches;
      window.Module.brinewickCovered = sideways.matches;
      window.dispatchEvent(new Event('brinewickcoverchange'));
    };
    sideways.addEventListener('change', follow);
    follow();
  }
  askForUpright();

  // After the first visit the site starts with no network. A worker that cannot be had (a page opened over plain http
  // from another machine, say) changes nothing else. It is registered once the game has drawn its first frame and
  // fetched all its files, so that it finds them in the browser's cache and the network is the game's meanwhile.
  function keepOffline() {
    if (!hasWorker) return;
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy: ' + error.message));
  }

  // A new build is looked for once the game has drawn its first frame and whenever the tab is shown again. It is
  // fetched behind play and waits; the worker starts the page from it the next time, never under a player.
  function lookForNewBuild() {
    if (!hasWorker) return;
    navigator.serviceWorker.getRegistration().then((registration) => registration && registration.update())
      .catch(() => {});
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible' && started) lookForNewBuild();
  });
})();
