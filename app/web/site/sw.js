// The page's service worker, whose scope is the site's folder. It keeps the
// program, the page with its style, fonts and icons (the error box's too,
// which is fetched only when a box first opens), and answers them from its
// cache, so that the page opens with no network once it has been opened.
// Its version is the hash of those files (the build writes it below), so
// that a new build of the site is a new worker, which fetches them all
// anew at the next visit with a network and takes over at once; a page
// that has not started its program by then loads anew (start.js), so that
// a window never runs the files of two builds.
//
// The texts always go to the network first, so that an edited file shows
// at its next load; only when the network cannot be reached is a text
// answered from the copy last fetched. The page keeps those copies in the
// same cache (start.js, FileWeb.cpp), since a browser may send the
// program's own reads past the worker.

'use strict';

const version = '@VERSION@';
const scope = self.registration.scope;
const programCache = `nahodna-cisla ${scope} ${version}`;
const textCache = 'nahodna-cisla texts';
const kept = [
  './', 'start.js', 'style.css', 'fonts.css', 'nahodna-cisla.js', 'nahodna-cisla.wasm', 'stop.svg',
  'manifest.webmanifest', 'nahodna-cisla-16.png', 'nahodna-cisla-32.png', 'nahodna-cisla-192.png', 'nahodna-cisla-512.png',
  '@PRELOADED_FONT@',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(programCache).then((cache) =>
    cache.addAll(kept.map((file) => new Request(new URL(file, scope), {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

// The caches of this scope's older builds go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(`nahodna-cisla ${scope} `) && name !== programCache)
    .map((name) => caches.delete(name)))));
});

// A text is a .txt file in the site's folder itself (the fonts' licences
// are under fonts/); its copy is kept under its address without a query.
function textAddress(url) {
  return url.pathname.endsWith('.txt') && new URL('.', url).href === scope ? url.origin + url.pathname : null;
}

function fromNetworkFirst(request, address) {
  return fetch(request).then((response) => {
    if (response.status === 200) {
      const copy = response.clone();
      caches.open(textCache).then((cache) => cache.put(address, copy));
    }
    return response;
  }, () => caches.open(textCache)
    .then((cache) => cache.match(address))
    .then((copy) => copy || Response.error()));
}

function fromCacheFirst(request) {
  return caches.open(programCache).then((cache) => cache.match(request, {ignoreSearch: true}).then((kept) =>
    kept || fetch(request).then((response) => {
      // What else of the folder the page fetches (a font's other subset)
      // is kept once it has been fetched.
      if (response.status === 200) cache.put(request, response.clone());
      return response;
    })));
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || !url.href.startsWith(scope)) return;
  const address = textAddress(url);
  event.respondWith(address ? fromNetworkFirst(event.request, address) : fromCacheFirst(event.request));
});
