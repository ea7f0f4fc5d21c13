// Two versions served one after the other on one origin: every load is one version whole, the
// new one is announced, and pressing the notice ends on it.
import assert from 'node:assert/strict';
import { copyFile, cp, readFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { LaunchBrowser } from './support/browser.mjs';
import { loadCore, repoRoot } from '../tools/core.mjs';
import { SiteServer } from './support/site_server.mjs';
import { Installed, LoadedVersions, OneVersion, Outcome, TwoVersions, Visit } from './support/versions.mjs';

let browser;
let close;
let work;
let scripts;
let texts;
let french;
let sites;
before(async () => {
  ({ work, sites, scripts } = await TwoVersions('versions'));
  texts = (await loadCore()).windowTexts();
  french = JSON.parse(await readFile(path.join(sites.A, 'fr.json'), 'utf8'));
  ({ browser, close } = await LaunchBrowser());
});
after(async () => {
  await close();
  await rm(work, { recursive: true, force: true });
});

/**
 * @param {{ url: string }} server
 * @param {{ width?: number, height?: number, languages?: string[] }} [options]
 */
async function OnA(server, { width = 1280, height = 800, languages } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, isMobile: width < 640, hasTouch: width < 640 });
  if (languages) {
    await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, 'languages', { get: () => list }), languages);
  }
  assert.deepEqual(await Visit(page, server.url), { ready: true, failure: '' });
  await Installed(page, sites.Afiles);
  return page;
}

async function PressNotice(page) {
  // A tab in the background draws no frames, and a click waits for one.
  await page.bringToFront();
  await Promise.all([page.waitForNavigation(), page.click('#UpdateReload')]);
  assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
}

// run(server, first, second): the server has moved on to version B and the first page, begun
// on A, shows its notice; the second page is not yet opened, or is on A (secondOnA). Both
// pages are closed after, and the server stopped.
async function OnNoticeOfB(run, { secondOnA = false } = {}) {
  const server = await SiteServer(sites.A);
  const first = await OnA(server);
  const second = await browser.newPage();
  try {
    if (secondOnA) assert.deepEqual(await Visit(second, server.url), { ready: true, failure: '' });
    await server.serve(sites.B);
    await first.reload({ waitUntil: 'load' });
    await first.waitForSelector('#UpdateReload', { timeout: 20000 });
    await run(server, first, second);
  } finally {
    await first.close();
    if (!second.isClosed()) await second.close();
    await server.stop().catch(() => {});
  }
}

describe('reloads over a deploy', () => {
  test('at many moments, the CPU slowed in some: each load is the old version whole until the notice is pressed', async () => {
    const server = await SiteServer(sites.A);
    const page = await OnA(server);
    const session = await page.createCDPSession();
    try {
      await server.serve(sites.B);
      const loads = [];
      // From at once to well after the new version has installed, with and without a slow CPU.
      for (const [i, wait] of [0, 0, 5, 20, 50, 100, 200, 400, 800, 1500, 0, 10, 30, 3000].entries()) {
        await session.send('Emulation.setCPUThrottlingRate', { rate: i % 2 ? 6 : 1 });
        await new Promise((resolve) => setTimeout(resolve, wait));
        await page.reload({ waitUntil: 'load' });
        assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
        loads.push(OneVersion(await LoadedVersions(page), scripts));
      }
      await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      assert.deepEqual(loads, loads.map(() => 'A'));

      await page.waitForSelector('#UpdateReload', { timeout: 20000 });
      const notice = await page.$eval('#UpdateNotice', (e) => ({ role: e.getAttribute('role'), text: e.querySelector('#UpdateReload').textContent }));
      assert.deepEqual(notice, { role: 'status', text: texts.updateNotice });
      assert.equal(texts.updateNotice, 'A new version is ready \u2014 Reload');
      await PressNotice(page);
      assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
      assert.equal(await page.$('#UpdateReload'), null);
      // The old version's files go once no page that began with it is open.
      await page.waitForFunction((name) => caches.keys().then((names) => names.length === 1 && names[0] === name), { timeout: 20000 }, sites.Bcache);
      // Nothing else waits: the next loads are the new version too, the last one offline.
      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
      await server.stop();
      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
    } finally {
      await page.close();
      await server.stop().catch(() => {});
    }
  });

  test('a second page loading as the first presses the notice: each is one version whole', async () => {
    await OnNoticeOfB(async (server, first, second) => {
      // The second page starts loading, on a slow network, as the first asks for the new version.
      await second.emulateNetworkConditions({ download: 50000, upload: 50000, latency: 300 });
      const loading = second.goto(server.url, { waitUntil: 'load' });
      await first.bringToFront();
      const reloaded = first.waitForNavigation({ timeout: 60000 });
      await first.click('#UpdateReload');
      await loading;
      assert.deepEqual(await Outcome(second), { ready: true, failure: '' });
      assert.match(OneVersion(await LoadedVersions(second), scripts), /^[AB]$/);
      await reloaded;
      assert.deepEqual(await Outcome(first), { ready: true, failure: '' });
      assert.equal(OneVersion(await LoadedVersions(first), scripts), 'B');
    });
  });

  test('a page that asks for its scripts just as another puts the new version in charge: the old version whole', async () => {
    await OnNoticeOfB(async (server, first, second) => {
      // The scripts wait for the first paint; its report is held back, as on a slow line, until
      // the moment the new version takes charge of the page, when the new worker may not yet
      // have run its activation.
      await second.evaluateOnNewDocument(() => {
        const taken = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
        const Observer = PerformanceObserver;
        self.PerformanceObserver = class extends Observer {
          constructor(report) {
            super((list, observer) => void taken.then(() => report(list, observer)));
          }
        };
      });
      await second.goto(server.url, { waitUntil: 'load' });
      // Painted before it goes behind the first: a page hidden first would paint only when shown.
      await second.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, { timeout: 20000 });
      assert.equal(await second.evaluate(() => (self.ampacityVersions ?? []).join()), 'start.js A');
      await first.bringToFront();
      await Promise.all([first.waitForNavigation({ timeout: 60000 }), first.click('#UpdateReload')]);
      assert.deepEqual(await Outcome(second), { ready: true, failure: '' });
      assert.equal(OneVersion(await LoadedVersions(second), scripts), 'A');
      assert.deepEqual(await Outcome(first), { ready: true, failure: '' });
      assert.equal(OneVersion(await LoadedVersions(first), scripts), 'B');
    });
  });

  test('a page begun on the old version keeps getting its files after another puts the new one in charge', async () => {
    const TagOf = (page, file) => page.evaluate((file) => fetch(file).then((r) => r.text()).then((text) => /"([AB])"|\b([AB])"\);\s*$/.exec(text)?.slice(1).find(Boolean)), file);
    await OnNoticeOfB(async (server, first, second) => {
      await PressNotice(first);
      assert.equal(OneVersion(await LoadedVersions(first), scripts), 'B');
      // As a page still loading would ask: the version it began with, even offline, and even
      // once the browser has stopped the workers, as it does one left idle.
      await server.stop();
      assert.deepEqual([await TagOf(second, 'style.css'), await TagOf(second, 'main.js')], ['A', 'A']);
      const workers = await second.createCDPSession();
      await workers.send('ServiceWorker.enable');
      await workers.send('ServiceWorker.stopAllWorkers');
      assert.deepEqual([await TagOf(second, 'style.css'), await TagOf(second, 'main.js')], ['A', 'A']);
      assert.deepEqual([await TagOf(first, 'style.css'), await TagOf(first, 'main.js')], ['B', 'B']);
      // Told, it may reload onto the new version.
      await second.bringToFront();
      await second.waitForSelector('#UpdateReload', { timeout: 20000 });
      await second.close();
      await first.bringToFront();
      await first.evaluate(() => fetch('style.css'));
      await first.waitForFunction((name) => caches.keys().then((names) => names.length === 1 && names[0] === name), { timeout: 20000 }, sites.Bcache);
    }, { secondOnA: true });
  });

  test('closed and opened again after the deploy: the new version, whole', async () => {
    const server = await SiteServer(sites.A);
    let page = await OnA(server);
    try {
      await server.serve(sites.B);
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('#UpdateReload', { timeout: 20000 });
      // The new version takes over once no page of the old one is open; the browser may need a
      // moment, longer on a loaded machine, so the visits go on for some seconds, not a count.
      // A page opened too soon is the old version, whole, and holds it in charge while it stays
      // open: each visit is a page closed and opened again.
      let version;
      for (const until = Date.now() + 30000; version !== 'B' && Date.now() < until;) {
        await page.close();
        if (version) await new Promise((done) => setTimeout(done, 250));
        page = await browser.newPage();
        assert.deepEqual(await Visit(page, server.url), { ready: true, failure: '' });
        version = OneVersion(await LoadedVersions(page), scripts);
        assert.match(version, /^[AB]$/);
      }
      assert.equal(version, 'B');
    } finally {
      await page.close();
      await server.stop().catch(() => {});
    }
  });
});

describe('the notice', () => {
  test('in French, dismissed, and clear of the lookup on a 320 px phone', async () => {
    const server = await SiteServer(sites.A);
    const page = await OnA(server, { width: 320, height: 640, languages: ['fr-CA'] });
    try {
      await server.serve(sites.B);
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('#UpdateReload', { timeout: 20000 });
      const shown = await page.evaluate(() => {
        const box = (e) => e.getBoundingClientRect();
        const notice = box(document.getElementById('UpdateNotice'));
        const controls = [.../** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('#Ampacity .window :is(button, select, output, legend), #Caption'))].filter((e) => e.offsetParent);
        return {
          reload: document.getElementById('UpdateReload').textContent,
          dismiss: [document.getElementById('UpdateDismiss').textContent, document.getElementById('UpdateDismiss').getAttribute('aria-label')],
          covered: controls.filter((e) => box(e).bottom > notice.top && box(e).top < notice.bottom).map((e) => e.id || e.tagName),
          sideways: document.documentElement.scrollWidth - window.innerWidth,
          clipped: [...document.querySelectorAll('#UpdateNotice button')].filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.id),
          focused: document.activeElement.id,
        };
      });
      assert.deepEqual(shown, {
        reload: french[texts.updateNotice],
        dismiss: [french[texts.updateDismissCaption], french[texts.updateDismissName]],
        covered: [],
        sideways: 0,
        clipped: [],
        // Coming, it takes no focus from the lookup.
        focused: 'ComWS',
      });
      assert.equal(french[texts.updateNotice], 'Une nouvelle version est pr\u00EAte \u2014 Recharger');
      const axe = await new AxePuppeteer(page).analyze();
      assert.deepEqual(axe.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
      await page.click('#UpdateDismiss');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('UpdateNotice').childElementCount, document.activeElement.id]), [0, 'ComWS']);
      // Dismissed, the old version stays for this page.
      assert.equal(OneVersion(await LoadedVersions(page), scripts), 'A');
    } finally {
      await page.close();
      await server.stop().catch(() => {});
    }
  });
});

describe('the version', () => {
  test('beside the About message, the project\'s version, in both languages', async () => {
    const cmake = await readFile(path.join(repoRoot, 'CMakeLists.txt'), 'utf8');
    const version = /project\(\s*\S+\s+VERSION\s+([0-9.]+)/.exec(cmake)[1];
    const server = await SiteServer(sites.A);
    try {
      for (const [languages, line] of [[['en-CA'], `Version ${version}`], [['fr-CA'], french['Version %1'].replace('%1', version)]]) {
        const page = await OnA(server, { languages });
        await page.click('#AboutCmd');
        assert.equal(await page.$eval('#AboutVersion', (e) => e.textContent), line);
        assert.match(await page.$eval('#AboutMessage', (e) => e.getAttribute('aria-describedby')), /AboutVersion/);
        await page.close();
      }
    } finally {
      await server.stop();
    }
  });
});

describe('the way out of a broken release', () => {
  test('served as sw.js, it clears every cache and unregisters; the page works from the network, and a later release installs again', async () => {
    const retired = path.join(work, 'retired');
    await cp(sites.A, retired, { recursive: true });
    await copyFile(path.join(repoRoot, 'web/sw-unregister.js'), path.join(retired, 'sw.js'));
    const server = await SiteServer(sites.A);
    const page = await OnA(server);
    try {
      await server.serve(retired);
      // The open page is reloaded by the retiring worker itself.
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(async () => !(await navigator.serviceWorker.getRegistration()) && (await caches.keys()).length === 0, { timeout: 20000, polling: 200 });
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);

      await server.serve(sites.B);
      await page.reload({ waitUntil: 'load' });
      await Installed(page, sites.Bfiles);
      await server.stop();
      await page.reload({ waitUntil: 'load' });
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      assert.equal(OneVersion(await LoadedVersions(page), scripts), 'B');
    } finally {
      await page.close();
      await server.stop().catch(() => {});
    }
  });
});
