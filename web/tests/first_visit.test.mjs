// The first visit: each file comes from the server once, the page and the worker's cache alike;
// the start state is on screen from the page and its style sheet alone, not pressable and not
// told to a screen reader until the core is there, and nothing moves when it comes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { InstallReader, LaunchBrowser, Shown, siteDir } from './support/browser.mjs';
import { SiteServer } from './support/site_server.mjs';
import { Installed, Outcome, Visit, WorkerFiles } from './support/versions.mjs';

let files;
before(async () => {
  files = await WorkerFiles(siteDir);
});

// A fresh browser profile, so that nothing of an earlier visit is in its caches.
async function FirstVisit(use) {
  const server = await SiteServer(siteDir);
  const { browser, close } = await LaunchBrowser();
  try {
    await use(server, await browser.newPage());
  } finally {
    await close();
    await server.stop();
  }
}

function Counts(asked) {
  const counts = {};
  for (const name of asked) counts[name || 'index.html'] = (counts[name || 'index.html'] ?? 0) + 1;
  return counts;
}

describe('the first visit', () => {
  test('every file of the site is asked for once, the worker\'s cache filled with them all', () => FirstVisit(async (server, page) => {
    assert.deepEqual(await Visit(page, `${server.url}?material=1&size=3`), { ready: true, failure: '' });
    await Installed(page, files);
    // The browser's own later looks at the manifest and the icons.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const once = Object.fromEntries(['sw.js', ...Object.keys(files)].sort().map((name) => [name, 1]));
    assert.deepEqual(Counts(server.asked), once);
  }));

  test('before the first paint only the page, its style sheet and start.js are asked for; the rest after it', () => FirstVisit(async (server, page) => {
    // The browser's own looks at the manifest and the tab's icon are not the page's.
    const pageAsked = () => server.asked.filter((name) => !/^(manifest\.webmanifest|icon-.*\.png)$/.test(name)).sort();
    // Held, the style sheet keeps the page from painting for as long as the test needs.
    server.fault('style.css', 'hold', Infinity);
    try {
      const loaded = page.goto(server.url, { waitUntil: 'load' });
      for (const deadline = Date.now() + 20000; !server.asked.includes('style.css');) {
        assert.ok(Date.now() < deadline, 'the style sheet was never asked for');
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      // Long enough for the browser to ask for whatever the page names in its head.
      await new Promise((resolve) => setTimeout(resolve, 1000));
      assert.equal(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint').length), 0);
      assert.deepEqual(pageAsked(), ['', 'start.js', 'style.css']);
      server.release();
      await loaded;
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      assert.ok(pageAsked().includes('main.js') && pageAsked().includes('ampacity_core.wasm'));
    } finally {
      server.release();
    }
  }));

  test('a file cut short for the page is not taken into the cache: the worker asks for it again', () => FirstVisit(async (server, page) => {
    // Cut for the page's load and for the core's own second try.
    server.fault('ampacity_core.wasm', 'truncate', 2);
    assert.equal((await Visit(page, server.url)).ready, false);
    await Installed(page, files);
    assert.equal(Counts(server.asked)['ampacity_core.wasm'], 3);
    await server.stop();
    assert.deepEqual(await Visit(page, server.url), { ready: true, failure: '' });
  }));
});

// Where each of the lookup's elements is on screen.
const Boxes = (page) => page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Ampacity [id]')].map((e) => {
  const { x, y, width, height } = e.getBoundingClientRect();
  return [e.id, [x, y, width, height]];
})));

// What a screen reader is told: the names of the lookup's controls in the accessibility tree.
async function Spoken(page) {
  const names = [];
  const walk = (node) => {
    if (['button', 'combobox', 'heading', 'status'].includes(node.role) && node.name) names.push(`${node.role} ${node.name}`);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  return names;
}

// The page's texts and the names a screen reader gets, with the parts that follow the address.
async function Drawn(page) {
  await page.evaluate(InstallReader);
  const { title, search, focused, ...shown } = await Shown(page);
  const names = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Ampacity [aria-label]')]
    .map((e) => [e.id, e.getAttribute('aria-label')])));
  return { ...shown, names };
}

describe('the start state before the core', () => {
  let server;
  let browser;
  let close;
  before(async () => {
    server = await SiteServer(siteDir);
    ({ browser, close } = await LaunchBrowser());
  });
  after(async () => {
    await close();
    await server.stop();
  });

  test('with no script at all the page shows what the core draws at the start, and nothing of it is pressable', async () => {
    const ready = await browser.newPage();
    await ready.setViewport({ width: 1280, height: 800 });
    await Visit(ready, server.url);
    const drawn = await Drawn(ready);
    await ready.close();

    const bare = await browser.newPage();
    await bare.setViewport({ width: 1280, height: 800 });
    await bare.setJavaScriptEnabled(false);
    await bare.goto(server.url, { waitUntil: 'load' });
    assert.deepEqual(await Drawn(bare), drawn);
    assert.equal(drawn.MaterCmnd, 'CU');
    assert.equal(drawn.ComWS.labels.length, 25);
    // Tab reaches none of the controls.
    await bare.keyboard.press('Tab');
    assert.equal(await bare.evaluate(() => document.activeElement.closest('#Ampacity')), null);
    await bare.close();
  });

  test('until the core is there its controls are inert and unspoken; then they work, and nothing has moved', () => FirstVisit(async (server, page) => {
    await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    server.fault('ampacity_core.wasm', 'hold', Infinity);
    try {
      await page.goto(server.url, { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
      const before = await Boxes(page);
      assert.equal(await page.$eval('#Ampacity', (e) => e.inert), true);
      assert.deepEqual((await Spoken(page)).filter((name) => !name.startsWith('heading')), []);
      await page.click('#MaterCmnd').catch(() => {});
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.closest('#Ampacity')), null);
      server.release();
      assert.deepEqual(await Outcome(page), { ready: true, failure: '' });
      await page.evaluate(InstallReader);
      // The click before the core did nothing.
      assert.equal((await Shown(page)).MaterCmnd, 'CU');
      assert.deepEqual(await Boxes(page), before);
      const shift = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list) => resolve(/** @type {LayoutShift[]} */ (list.getEntries()).map((e) => e.value)))
          .observe({ type: 'layout-shift', buffered: true });
        setTimeout(() => resolve([]), 500);
      }));
      assert.deepEqual(shift, []);
      assert.ok((await Spoken(page)).includes('button Conductor material: CU'));
      await page.click('#MaterCmnd');
      assert.equal((await Shown(page)).MaterCmnd, 'AL');
    } finally {
      server.release();
    }
  }));
});
