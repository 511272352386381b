// Keeps a copy of the whole site, so that after the first visit the game starts with no network. The build writes the
// site's version and its files with their hashes in place of the two marks below, so a new build is a new worker with
// a cache of its own. The page registers it once the game has drawn its first frame and has fetched its files, so the
// copy is taken from the browser's own cache and nothing comes down the network twice. A new build waits while an old
// one is being played. The next start is the new build's, from its own copy, even while the old worker still runs; the
// old one then tells it to take over, which the browser lets it do once the old worker has stopped.
'use strict';

const kVersion = '@SITE_VERSION@';
/// Each file and the SHA-256 of its content, in hexadecimal.
const kFiles = [/* @SITE_FILES@ */];
const kCache = 'brinewick-' + kVersion;
const kPrefix = 'brinewick-';

const scope = new URL(self.registration.scope);
const inScope = (url) => url.origin === scope.origin && url.pathname.startsWith(scope.pathname);

async function sha256(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// From the browser's cache when it holds this build's file, which every file whose name carries its hash is; from the
// server only when it does not, or holds another build's.
async function fetchOnce(file, hash) {
  const cached = await fetch(new Request(file, {cache: 'force-cache'}));
  if (cached.ok && (await sha256(cached)) === hash) return cached;
  const fresh = await fetch(new Request(file, {cache: 'reload'}));
  if (!fresh.ok) throw new Error(file + ': ' + fresh.status);
  return fresh;
}

// Written into a copy once it holds every file, as the copy's last entry.
const kWhole = new URL('brinewick-copy-whole', scope).href;

async function copySite() {
  const cache = await caches.open(kCache);
  for (const [file, hash] of kFiles) {
    if (await cache.match(file)) continue;
    await cache.put(file, await fetchOnce(file, hash));
  }
  await cache.put(kWhole, new Response(kVersion));
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      await copySite();
      // The first build takes over at once: there is nothing older that a player could be playing.
      if (!self.registration.active) await self.skipWaiting();
    })(),
  );
});

// The worker of the build before says so once it has started the page from this build's copy.
self.addEventListener('message', (event) => {
  if (event.data === 'brinewick-take-over') event.waitUntil(self.skipWaiting());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

// The worker of a newer build whose copy is whole, once the browser has it waiting, and the name of that copy; null when
// there is none. The newest copy is the last one made, since the browser lists them in the order they were made. This
// worker may hear that the newer one has finished installing a moment after a page does.
async function nextBuild() {
  const made = (await caches.keys()).filter((name) => name.startsWith(kPrefix));
  const newest = made[made.length - 1];
  if (!newest || newest === kCache || !(await (await caches.open(newest)).match(kWhole))) return null;
  const installing = self.registration.installing;
  if (!self.registration.waiting && installing) {
    await new Promise((resolve) => {
      installing.addEventListener('statechange', resolve);
      if (installing.state !== 'installing') resolve();
    });
  }
  const worker = self.registration.waiting;
  return worker ? {worker, copy: newest} : null;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || !inScope(url)) return;
  const starting = request.mode === 'navigate';
  event.respondWith(
    (async () => {
      // While a newer build waits, a page that starts is the newer one's, which this worker then tells to take over,
      // and a page still playing this build finds its files in this build's copy.
      const next = await nextBuild();
      // A start from the home screen may carry a query; the page is the same.
      const key = starting ? new URL('./', scope).href : request;
      for (const name of next ? [next.copy, kCache] : [kCache]) {
        const cached = await (await caches.open(name)).match(key, {ignoreSearch: starting});
        if (!cached) continue;
        if (starting && next && name === next.copy) next.worker.postMessage('brinewick-take-over');
        return cached;
      }
      return fetch(request);
    })(),
  );
});
