// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files so that the game installs and plays offline: every
// file is fetched from the network when it can be (so a new version arrives)
// and from the cache when it cannot.
'use strict';
const CACHE = 'tarvex';
const FILES = [
  './', 'index.html', 'app.js', 'app.css', 'tarvex.js', 'tarvex.wasm', 'manifest.webmanifest',
  'icons/icon-32.png', 'icons/icon-192.png', 'icons/icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true })),
  );
});
