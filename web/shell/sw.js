// The service worker: keeps every file of one version of the game for offline play. A new
// version (another version or build below, written by web/make_site.py) is fetched whole
// beside the old one, then takes over; the old one is dropped. A game already running
// keeps the files it started with, and the next start is the new version.
var VERSION = '@VERSION@';
var BUILD = '@BUILD@';
var FILES = @FILES@;
var CACHE = 'kalvexa-' + VERSION + '-' + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('kalvexa-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var options = { ignoreSearch: event.request.mode === 'navigate' };
    return cache.match(event.request, options).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
