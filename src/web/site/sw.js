// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files so that the game installs, starts at once and plays
// offline. Each build's files are kept together in a cache named by the
// build (a hash of its files, written in when the site is built), served
// from there first, so that tarvex.js always meets the tarvex.wasm of its
// own build. The browser looks for a new worker in the background; a new
// build's worker fills its own cache with all of its files, takes over once
// the page that found it runs its own pair (it asks), and deletes the older
// caches.
'use strict';
const BUILD = '@BUILD@';
const CACHE = `tarvex-${BUILD}`;
const FILES = [
  './', 'index.html', 'app.css', 'start-board.png', 'tarvex.js', 'tarvex.wasm', 'manifest.webmanifest',
  'main.js', 'core.js', 'dom.js', 'fit.js', 'windows.js', 'board.js', 'menu.js', 'dialog.js',
  'messages.js', 'requests.js', 'speech.js',
  'icons/icon-32.png', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('tarvex') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's file a request names, whatever its query, or null.
function siteFile(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const file = url.pathname.slice(scope.pathname.length) || './';
  return FILES.includes(file) ? file : null;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const file = siteFile(event.request);
  if (file === null) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(file))
    .then((kept) => kept || fetch(event.request)));
});
