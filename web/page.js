// The page around the game: the loading bar while the site downloads, the service worker that keeps it for the next
// start without a network, and the history entry that keeps the phone's back gesture inside the game. Every address is
// relative, so the site works from any folder of any static server.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const status = document.getElementById('loading-status');

  // What is downloading, by name: bytes arrived and bytes expected (0 while unknown).
  const downloads = new Map();
  let started = false;
  let failed = false;

  function showProgress() {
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

  // Reads a file and reports its bytes as they arrive.
  async function fetchWithProgress(url) {
    const response = await fetch(url, {credentials: 'same-origin'});
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total) {
      const bytes = await response.arrayBuffer();
      track(url, bytes.byteLength, bytes.byteLength);
      return bytes;
    }
    const reader = response.body.getReader();
    const bytes = new Uint8Array(total);
    let loaded = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      if (loaded + value.length > bytes.length) throw new Error(url + ' is longer than it said');
      bytes.set(value, loaded);
      loaded += value.length;
      track(url, loaded, total);
    }
    return loaded === total ? bytes.buffer : bytes.slice(0, loaded).buffer;
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (error) {
      return false;
    }
  }

  if (!hasWebGl2()) fail('Brinewick needs a browser with WebGL 2.');
  track('brinewick.wasm', 0, 0);

  // Whatever was set before this script (a test build's arguments, say) is kept.
  window.Module = Object.assign({
    canvas,
    // The game reads its data from the same folder as the page.
    locateFile: (path) => path,
    setStatus(text) {
      const counted = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (counted) track('data', Number(counted[1]), Number(counted[2]));
      else if (text === '' && downloads.size) showProgress();
    },
    monitorRunDependencies() {},
    // Downloads the game itself with a progress bar, then compiles it.
    instantiateWasm(imports, receiveInstance) {
      fetchWithProgress('brinewick.wasm')
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receiveInstance(result.instance, result.module))
        .catch((error) => fail('Brinewick could not be loaded: ' + error.message));
      return {};
    },
    // The game's first frame is drawn in the animation frame after it starts; the bar stays until then.
    onRuntimeInitialized: () => requestAnimationFrame(() => requestAnimationFrame(finish)),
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
  // from another machine, say) changes nothing else.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy: ' + error.message));
    });
  }
})();
