// The page under faults: a cached file cut short or gone, a new version whose first answers are
// cut short, the server gone at each step. Every case ends with a working page online, and
// offline once it has been online; offline without its files the page says so, in words.
import assert from 'node:assert/strict';
import { readFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { LaunchBrowser } from './support/browser.mjs';
import { loadCore } from '../tools/core.mjs';
import { SiteServer } from './support/site_server.mjs';
import { Installed, LoadedVersions, OneVersion, TwoVersions, Visit } from './support/versions.mjs';

let browser;
let close;
let work;
// The page's words when it cannot start, English then French: without its core it cannot tell
// which the browser prefers.
let failureText;
// The same as printed: the product's name, then each language on a line of its own.
let failurePrinted;
let failureReload;
let scripts;
let sites;
before(async () => {
  ({ work, sites, scripts } = await TwoVersions('faults'));
  const texts = (await loadCore()).windowTexts();
  const french = JSON.parse(await readFile(path.join(sites.A, 'fr.json'), 'utf8'));
  failureText = texts.startFailure + french[texts.startFailure];
  failurePrinted = [texts.appName, texts.startFailure, french[texts.startFailure]];
  failureReload = `${texts.startFailureReload} / ${french[texts.startFailureReload]}`;
  ({ browser, close } = await LaunchBrowser());
});
after(async () => {
  await close();
  await rm(work, { recursive: true, force: true });
});

// Cuts the cached copy of a file to half, or deletes it.
function Damage(page, file, kind) {
  return page.evaluate(async (file, kind) => {
    const key = new URL(file, navigator.serviceWorker.controller.scriptURL).href;
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const cached = await cache.match(key);
      if (!cached) continue;
      if (kind === 'delete') {
        await cache.delete(key);
      } else {
        const bytes = await cached.arrayBuffer();
        await cache.put(key, new Response(bytes.slice(0, bytes.byteLength / 2), { headers: cached.headers }));
      }
    }
  }, file, kind);
}

// A page and a server of its own for a test, both closed whatever the test does.
async function OnSite(site, use) {
  const server = await SiteServer(site);
  const page = await browser.newPage();
  try {
    await use(server, page);
  } finally {
    await page.close();
    await server.stop().catch(() => {});
  }
}

async function Working(page, url, tag) {
  const outcome = await Visit(page, url);
  assert.deepEqual(outcome, { ready: true, failure: '' });
  assert.equal(OneVersion(await LoadedVersions(page), scripts), tag);
}

describe('a cached file cut short or deleted', () => {
  for (const file of ['ampacity_core.wasm', 'main.js', 'index.html', 'style.css']) {
    for (const kind of ['truncate', 'delete']) {
      test(`${file}, ${kind}: put back online; offline, the page says why`, () => OnSite(sites.A, async (server, page) => {
        const link = `${server.url}index.html?material=1&installation=0&insulation=0&ambient=2&conductors=1&size=4`;
        await Working(page, server.url, 'A');
        await Installed(page, sites.Afiles);

        await Damage(page, file, kind);
        await Working(page, link, 'A');
        await Installed(page, sites.Afiles);

        await Damage(page, file, kind);
        await server.stop();
        assert.deepEqual(await Visit(page, server.url), { ready: false, failure: failureText });
        if (file === 'index.html') {
          const axe = await new AxePuppeteer(page).analyze();
          assert.deepEqual(axe.violations.map((v) => v.id), []);
        }
        await server.start();
        await Working(page, server.url, 'A');
        await server.stop();
        await Working(page, link, 'A');
        await Working(page, server.url, 'A');
      }));
    }
  }
});

describe('a new version whose first answers are cut short', () => {
  test('cut twice: the install asks again past the HTTP cache, and completes', () => OnSite(sites.A, async (server, page) => {
    await Working(page, server.url, 'A');
    await Installed(page, sites.Afiles);
    await server.serve(sites.B);
    server.fault('main.js', 'truncate', 2);
    server.fault('ampacity_core.mjs', 'truncate', 1);
    await Working(page, server.url, 'A');
    await page.waitForSelector('#UpdateReload', { timeout: 20000 });
    await Promise.all([page.waitForNavigation(), page.click('#UpdateReload')]);
    await page.waitForSelector('body.ready');
    assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
    await Installed(page, sites.Bfiles);
    await server.stop();
    await Working(page, server.url, 'B');
  }));

  test('cut at every try: not installed, the old version stays whole; once mended, it installs', () => OnSite(sites.A, async (server, page) => {
    await Working(page, server.url, 'A');
    await Installed(page, sites.Afiles);
    const asked = () => server.asked.filter((name) => name === 'main.js').length;
    const before = asked();
    await server.serve(sites.B);
    server.fault('main.js', 'truncate', Infinity);
    await Working(page, server.url, 'A');
    // One install's three tries, then the new version is dropped.
    for (const deadline = Date.now() + 20000; asked() < before + 3;) {
      assert.ok(Date.now() < deadline, 'the new version was not tried three times');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && !registration.installing && (await caches.keys()).length === 1;
    }, { timeout: 20000 });
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting), null);
    assert.equal(await page.$('#UpdateReload'), null);
    await server.stop();
    await Working(page, server.url, 'A');
    await server.start();
    server.mend();
    await Working(page, server.url, 'A');
    await page.waitForSelector('#UpdateReload', { timeout: 20000 });
    await Promise.all([page.waitForNavigation(), page.click('#UpdateReload')]);
    await page.waitForSelector('body.ready');
    assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
  }));
});

describe('the server gone at each step', () => {
  test('during the first install: nothing kept; installed on the next visit, then offline', () => OnSite(sites.A, async (server, page) => {
    // Never answered, to the worker or to the browser's own look at the manifest's icons.
    server.fault('icon-512.png', 'hang', Infinity);
    await Working(page, server.url, 'A');
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => r?.installing), { timeout: 20000 });
    await server.stop();
    await page.waitForFunction(async () => !(await navigator.serviceWorker.getRegistration())?.installing, { timeout: 20000 });
    assert.deepEqual(await page.evaluate(() => caches.keys()), []);
    server.mend();
    await server.start();
    await Working(page, server.url, 'A');
    await Installed(page, sites.Afiles);
    await server.stop();
    await Working(page, server.url, 'A');
  }));

  // Through the page between two versions, which asks again only once the newer one is in
  // charge: asked sooner, the old one could be retired while answering, and never answer.
  test('a cached file damaged and the server moved on to a new version: the new version, whole', () => OnSite(sites.A, async (server, page) => {
    await Working(page, server.url, 'A');
    await Installed(page, sites.Afiles);
    await server.stop();
    await Damage(page, 'ampacity_core.wasm', 'truncate');
    await Damage(page, 'main.js', 'truncate');
    await server.serve(sites.B);
    await server.start();
    assert.deepEqual(await Visit(page, server.url), { ready: true, failure: '' });
    assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
    await Installed(page, sites.Bfiles);
    await server.stop();
    await Working(page, server.url, 'B');
  }));
});

describe('a core that does not load, with no worker yet', () => {
  for (const language of ['en-CA', 'fr-CA']) {
    test(`${language}: the page says why in both languages, and its Reload starts it once the server is mended`, () => OnSite(sites.A, async (server, page) => {
      await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, 'languages', { get: () => list }), [language]);
      // The first visit: the core cut short for the page and for the worker's install alike.
      server.fault('ampacity_core.wasm', 'truncate', Infinity);
      assert.deepEqual(await Visit(page, server.url), { ready: false, failure: failureText });
      const shown = await page.evaluate(() => ({
        lang: [.../** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('#StartFailureText [lang]'))].map((e) => e.lang),
        role: document.getElementById('StartFailureText').getAttribute('role'),
        reload: document.getElementById('StartFailureReload').textContent,
        lookup: getComputedStyle(document.getElementById('Ampacity')).display,
      }));
      assert.deepEqual(shown, { lang: ['en', 'fr-CA'], role: 'alert', reload: failureReload, lookup: 'none' });
      // Printed, the page says the same, without its button.
      await page.emulateMediaType('print');
      assert.deepEqual(await page.evaluate(() => document.body.innerText.trim().split(/\n+/)), failurePrinted);
      await page.emulateMediaType(null);
      const axe = await new AxePuppeteer(page).analyze();
      assert.deepEqual(axe.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
      server.mend();
      await Promise.all([page.waitForNavigation(), page.click('#StartFailureReload')]);
      await Working(page, server.url, 'A');
      await Installed(page, sites.Afiles);
      await server.stop();
      await Working(page, server.url, 'A');
    }));
  }
});
