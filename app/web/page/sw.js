// Keeps the page usable offline once it has loaded: answers from the network
// when it can (so a new build shows at once), else from the copy kept here.
// index.html holds the style sheet and the scripts; the core is the .wasm.
// A visit costs a returning visitor little: the page's request goes out while
// this worker starts (navigation preload), and a copy is written only when the
// server's answer differs from it (writing the core at every visit held the
// machine while the page drew its first view).
const cacheName = 'tavrelo-web-2';
const files = ['./', 'index.html', 'tavrelo-core.wasm', 'about.png', 'tavrelo.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(Promise.all([
    self.registration.navigationPreload?.enable(),
    caches.keys().then((names) => Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n)))),
  ]).then(() => self.clients.claim()));
});

// The same file as the copy, by the server's word (its tag, or its date and size).
function same(kept, fresh) {
  const header = (response, name) => response.headers.get(name);
  if (header(fresh, 'etag')) return header(kept, 'etag') === header(fresh, 'etag');
  return header(fresh, 'last-modified') !== null && header(kept, 'last-modified') === header(fresh, 'last-modified') &&
    header(kept, 'content-length') === header(fresh, 'content-length');
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    // The copy is looked up while the request is under way; the answer is
    // copied (its body split in two) only when it is new.
    const kept = caches.open(cacheName).then((cache) => cache.match(event.request)).catch(() => undefined);
    try {
      const response = (await event.preloadResponse) ?? await fetch(event.request);
      const copy = await kept;
      if (response.ok && !(copy && same(copy, response))) {
        const fresh = response.clone();
        event.waitUntil(caches.open(cacheName).then((cache) => cache.put(event.request, fresh)));
      }
      return response;
    } catch (_) {
      return (await kept) ?? caches.match(event.request, { ignoreSearch: true });
    }
  })());
});
