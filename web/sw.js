// @ts-check: web/tools/typecheck.mjs, with web/worker-types/.
// One version of the site, whole: every file it needs, checked against the hash the build
// recorded, before the version is put in charge and again each time a file is handed out. A
// new version waits until the page asks for it (its notice) or no page of the old one is open,
// and a page keeps getting the files of the version that answered it, so that one load never
// mixes the files of two versions.
const CACHE = '@CACHE@';
// File name to SHA-256 (base64) of its bytes.
const FILES = @FILES@;
// Shown in place of the page when the page itself is neither on the device nor on the network.
const FAILURE = @FAILURE@;

const scope = new URL(self.registration.scope);

function Key(name) {
  return new URL(name, scope).href;
}

// The file of this version that a request asks for: the folder and any query (a link's
// lookup) mean the page.
function FileOf(request) {
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return Object.hasOwn(FILES, name) ? name : null;
}

async function Hash(bytes) {
  return btoa(String.fromCharCode(...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))));
}

// The response rebuilt from checked bytes, with only the headers that hold for the bytes.
async function Checked(response, name) {
  if (!response || !response.ok) return null;
  const bytes = await response.arrayBuffer();
  if ((await Hash(bytes)) !== FILES[name]) return null;
  const headers = new Headers();
  for (const header of ['Content-Type', 'Content-Security-Policy', 'X-Content-Type-Options']) {
    const value = response.headers.get(header);
    if (value !== null) headers.set(header, value);
  }
  return new Response(bytes, { status: 200, headers });
}

// From the network, first as the HTTP cache allows, then past it: a short answer the HTTP cache
// kept must not come back on the next try.
async function Downloaded(name, modes) {
  for (const cache of modes) {
    try {
      const checked = await Checked(await fetch(Key(name), { cache, redirect: 'error' }), name);
      if (checked) return checked;
    } catch {
      // Offline, or cut: the next try, if any, goes past the HTTP cache.
    }
  }
  return null;
}

// A file that another version cached with the same bytes needs no download.
async function FromOtherVersions(name) {
  for (const other of await caches.keys()) {
    if (other === CACHE || !other.startsWith('ampacity-')) continue;
    const checked = await Checked(await (await caches.open(other)).match(Key(name)), name);
    if (checked) return checked;
  }
  return null;
}

// What the page that registered this version has just loaded is in the HTTP cache, the page
// itself under the address it was opened at: taken from there, checked, it costs no request.
// Bytes of another version fail the check and are asked for again.
async function FromHttpCache(name) {
  const addresses = [Key(name)];
  if (name === 'index.html') {
    const pages = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
    addresses.unshift(...pages.map((page) => page.url).filter((url) => FileOf(new Request(url)) === name));
  }
  for (const address of addresses) {
    try {
      const checked = await Checked(await fetch(address, { cache: 'only-if-cached', mode: 'same-origin', redirect: 'error' }), name);
      if (checked) return checked;
    } catch {
      // Not in the HTTP cache.
    }
  }
  return null;
}

async function Install() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(Object.keys(FILES).map(async (name) => {
      if (await Checked(await cache.match(Key(name)), name)) return;
      const checked = (await FromOtherVersions(name)) ?? (await FromHttpCache(name)) ??
        (await Downloaded(name, ['no-cache', 'reload', 'reload']));
      if (!checked) throw new Error(`${name} does not match this version`);
      await cache.put(Key(name), checked);
    }));
  } catch (error) {
    // Not installed: the version in charge stays, and the next update check starts afresh.
    await caches.delete(CACHE);
    throw error;
  }
}

self.addEventListener('install', (event) => event.waitUntil(Install()));

// Each page a version answers gets an entry in that version's cache, under an address no file
// has, so that whichever worker is in charge later hands the page that version's files. Kept in
// the cache rather than in a worker's memory: the browser may send a page's requests to a new
// worker before its activation has run, and stops an idle worker.
const PAGES = Key('pages/');

function PagesIn(keys) {
  return keys.filter((key) => key.url.startsWith(PAGES)).map((key) => key.url.slice(PAGES.length));
}

// The cache of the version a page began with; a page no version answered came from the network
// on the first visit, and is this version's.
async function BeganWith(page) {
  if (!page) return CACHE;
  for (const name of await caches.keys()) {
    if (name.startsWith('ampacity-') && (await (await caches.open(name)).match(PAGES + page))) return name;
  }
  return CACHE;
}

async function OpenPages() {
  return new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((client) => client.id));
}

// A version's files go once no page that began with it is open. Only versions made before this
// one are looked at (caches.keys() lists caches in the order they were made): a newer one may be
// installing or waiting, with no page yet, and an old worker may still be answering a request as
// this one takes over.
async function Prune() {
  const names = await caches.keys();
  const older = names.slice(0, Math.max(0, names.indexOf(CACHE))).filter((name) => name.startsWith('ampacity-'));
  if (older.length === 0) return;
  const open = await OpenPages();
  await Promise.all(older.map(async (name) => {
    if (!PagesIn(await (await caches.open(name)).keys()).some((page) => open.has(page))) await caches.delete(name);
  }));
}

// Until the page just answered is among the clients, or for ten seconds: while this answer is
// not finished the browser puts no newer version in charge, which would not yet see the page
// open. Then the entries of pages since closed go; one answered in the last minute may not be
// listed yet.
async function Settle(page) {
  let open = await OpenPages();
  for (const until = Date.now() + 10000; page && !open.has(page) && Date.now() < until; open = await OpenPages()) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const cache = await caches.open(CACHE);
  await Promise.all(PagesIn(await cache.keys()).filter((other) => !open.has(other)).map(async (other) => {
    const answered = Date.parse((await cache.match(PAGES + other))?.headers.get('Date') ?? '');
    if (!(Date.now() - answered < 60000)) await cache.delete(PAGES + other);
  }));
  await Prune();
}

self.addEventListener('activate', (event) => {
  // On the first visit the page was loaded from the network by this same version.
  event.waitUntil(self.clients.claim().then(Prune));
});

// The page's notice, or the page between two versions: it reloads as soon as this version is in
// charge.
self.addEventListener('message', (event) => {
  if (event.data === 'activate') self.skipWaiting();
});

function Page(lang, title, body, policy = "default-src 'none'") {
  const html = `<!doctype html><html lang="${lang}"><meta charset="utf-8">` +
    `<meta name="viewport" content="width=device-width, initial-scale=1"><title>${title}</title>${body}</html>`;
  return new Response(html, {
    status: 503,
    headers: { 'Content-Type': 'text/html; charset=utf-8', 'Content-Security-Policy': policy },
  });
}

// Without the core no language is chosen: the page says it in both, English then French.
function FailurePage() {
  const { en, fr } = FAILURE;
  return Page(en.lang, en.title, `<main><h1>${en.title}</h1><p role="alert"><span lang="${en.lang}">${en.message}</span>` +
    `<br><span lang="${fr.lang}">${fr.message}</span></p><p><a href="">${en.reload} / ${fr.reload}</a></p></main>`);
}

// Between two versions: once this document has loaded, it puts the newer one in charge, and only
// then asks again, of it. A request sent sooner would reach the old version while it is being
// retired, and never be answered; the old version's own answers must not ask for the change,
// since a fetch it is still answering holds the change back.
const HANDOVER = `const workers = navigator.serviceWorker;
let asked = false;
const again = () => { if (!asked) { asked = true; location.reload(); } };
workers.addEventListener('controllerchange', again);
workers.getRegistration().then((registration) => {
  if (registration && registration.waiting) registration.waiting.postMessage('activate');
  else again();
}, again);`;

async function HandoverPage() {
  const script = `sha256-${await Hash(new TextEncoder().encode(HANDOVER))}`;
  const { lang, title } = FAILURE.en;
  return Page(lang, title, `<script>${HANDOVER}</script>`, `default-src 'none'; script-src '${script}'`);
}

// The newer version the server has moved on to, once it is installed; null offline or when
// there is none.
async function Newer() {
  try {
    await self.registration.update();
  } catch {
    return null;
  }
  const worker = self.registration.installing ?? self.registration.waiting;
  if (!worker) return null;
  const installed = new Promise((resolve) => {
    const settled = () => worker.state !== 'installing' && resolve(null);
    worker.addEventListener('statechange', settled);
    settled();
  });
  await Promise.race([installed, new Promise((resolve) => setTimeout(() => resolve(null), 30000))]);
  return worker.state === 'installed' ? worker : null;
}

// A file that is missing or does not match is fetched again and put back; the network is asked
// only for this version's bytes, never for another version's.
async function Healed(cache, name) {
  const cached = await Checked(await cache.match(Key(name)), name);
  if (cached) return cached;
  const downloaded = await Downloaded(name, ['reload']);
  if (downloaded) await cache.put(Key(name), downloaded.clone());
  return downloaded;
}

async function Answer(event, name) {
  const { request } = event;
  if (request.mode !== 'navigate') {
    const began = await BeganWith(event.clientId);
    // The network has only the newest version: another's file is handed out as it was cached.
    if (began !== CACHE) return (await (await caches.open(began)).match(Key(name))) ?? Response.error();
    const healed = await Healed(await caches.open(CACHE), name);
    if (healed) return healed;
    self.registration.update().catch(() => {});
    return Response.error();
  }
  // A navigation starts a new page, whichever page asked for it: it gets this version, and only
  // with every file of it at hand, so that it never starts blank.
  const cache = await caches.open(CACHE);
  const whole = await Promise.all(Object.keys(FILES).map((file) => Healed(cache, file)));
  if (whole.every(Boolean)) {
    // A record that cannot be stored (the storage full) costs the page only its hand-over, not
    // its start.
    if (event.resultingClientId) {
      await cache.put(PAGES + event.resultingClientId, new Response(null, { headers: { Date: new Date().toUTCString() } }))
        .catch(() => {});
    }
    return whole[Object.keys(FILES).indexOf(name)] ?? Response.error();
  }
  // The server has moved on: once it is installed, the page in between hands over to it.
  return (await Newer()) ? HandoverPage() : FailurePage();
}

self.addEventListener('fetch', (event) => {
  const name = FileOf(event.request);
  if (!name) return;
  event.respondWith(Answer(event, name));
  event.waitUntil(event.request.mode === 'navigate' ? Settle(event.resultingClientId) : Prune());
});
