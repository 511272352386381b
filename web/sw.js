// Keeps a copy of the whole site, so that after the first visit the game starts with no network. The build writes the
// site's version and its files with their hashes in place of the two marks below, so a new build is a new worker with
// a cache of its own. The page registers it once the game has drawn its first frame and has fetched its files, so the
// copy is taken from the browser's own cache and nothing comes down the network twice. A new build waits while an old
// one is being played, and takes over when the page next starts.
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

async function copySite() {
  const cache = await caches.open(kCache);
  for (const [file, hash] of kFiles) {
    if (await cache.match(file)) continue;
    await cache.put(file, await fetchOnce(file, hash));
  }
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

// The page says so as it starts, before the game runs.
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

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || !inScope(url)) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(kCache);
      // A start from the home screen may carry a query; the page is the same.
      const key = request.mode === 'navigate' ? new URL('./', scope).href : request;
      const cached = await cache.match(key, {ignoreSearch: request.mode === 'navigate'});
      return cached || fetch(request);
    })(),
  );
});
