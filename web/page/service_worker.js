// The site's service worker: every file of both programs is kept in one
// cache per build, so that the pages start with no network. A page is
// served by one build from its first file to its last: a new build waits
// until no page of the old one is open (or the only one reloads), and then
// removes the old cache.
// web/tools/make_worker.mjs fills in the build's version and its files.
'use strict';

const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = 'qv-site-' + kVersion;

self.addEventListener('install', event => {
  // Fetched past the browser's HTTP cache, so that the cache holds this build.
  event.waitUntil(caches.open(kCache).then(
      cache => cache.addAll(kFiles.map(file => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
      .then(names => Promise.all(names.filter(n => n.startsWith('qv-site-') && n !== kCache)
                                      .map(n => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('message', event => {
  if (event.data === 'take-over') self.skipWaiting();
  if (event.data === 'version') event.source.postMessage({ version: kVersion });
});

// A reload of the only open page, with a new build waiting, loads the new
// build: the old one answers with a refresh and hands over.
async function handOver(event) {
  const waiting = self.registration.waiting;
  if (!waiting || event.request.mode !== 'navigate') return null;
  const open = await self.clients.matchAll({ type: 'window' });
  if (open.length > 1) return null;
  waiting.postMessage('take-over');
  return new Response('', { headers: { Refresh: '0' } });
}

async function answer(event) {
  const refresh = await handOver(event);
  if (refresh) return refresh;
  const cache = await caches.open(kCache);
  // A page's address carries its command line (?args=): the page is the same.
  const kept = await cache.match(event.request, { ignoreSearch: event.request.mode === 'navigate' });
  return kept || fetch(event.request);
}

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
