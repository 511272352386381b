// Keeps a copy of the whole site, so that after the first visit the game starts with no network. The build writes the
// site's version and its files in place of the two marks below, so a new build is a new worker with a cache of its own,
// which takes over at once and drops the old one.
'use strict';

const kVersion = '@SITE_VERSION@';
const kFiles = [/* @SITE_FILES@ */];
const kCache = 'brinewick-' + kVersion;
const kPrefix = 'brinewick-';

const scope = new URL(self.registration.scope);
const inScope = (url) => url.origin === scope.origin && url.pathname.startsWith(scope.pathname);

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(kCache);
      // Fresh from the server, never from the browser's own cache, which may still hold the last build.
      await cache.addAll(['./', ...kFiles].map((file) => new Request(file, {cache: 'reload'})));
      await self.skipWaiting();
    })(),
  );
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
