// Debian's chromium under puppeteer-core, on a fresh profile, with the machine's network closed
// to it; the sandbox is left on except as root, where chromium cannot start with it.
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { Serve } from '../../tools/serve.mjs';
import { loadCore, repoRoot } from '../../tools/core.mjs';
// For the benches, which have no puppeteer of their own: the same one the tests drive.
export { PredefinedNetworkConditions } from 'puppeteer-core';

export const siteDir = process.env.AMPACITY_SITE_DIR ?? path.join(repoRoot, 'build/site');

// Also the flags the benchmarks start Lighthouse's chromium with.
export function ChromiumFlags(profile) {
  const flags = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

export async function LaunchBrowser({ language = 'en-CA' } = {}) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'ampacity-chromium-'));
  const args = [...ChromiumFlags(profile), `--lang=${language}`];
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
    headless: true,
    args,
    env: { ...process.env, LANGUAGE: language.replace('-', '_'), LANG: `${language.replace('-', '_')}.UTF-8` },
  });
  const close = async () => {
    try {
      await browser.close();
    } finally {
      await rm(profile, { recursive: true, force: true });
    }
  };
  return { browser, close };
}

export async function StartServer() {
  return Serve(siteDir, 0);
}

// Generous for a loaded two-core machine, where chromium starts in a few seconds.
const kHookMs = 120000;

// One server and one browser for a whole test file, with the wasm core under node beside
// them and the site's catalogues by language; the fields are there once the file's first test
// runs. The server is closed whatever became of the browser, or the file's process would never
// end.
export function SharedBrowser() {
  const shared = {};
  let close;
  before(async () => {
    shared.core = await loadCore();
    shared.catalogues = { en: {}, fr: JSON.parse(await readFile(path.join(siteDir, 'fr.json'), 'utf8')) };
    ({ server: shared.server, url: shared.url } = await StartServer());
    ({ browser: shared.browser, close } = await LaunchBrowser());
  }, { timeout: kHookMs });
  after(async () => {
    try {
      await close?.();
    } finally {
      shared.server?.closeAllConnections();
      shared.server?.close();
    }
  }, { timeout: kHookMs });
  return shared;
}

// A page at the lookup, its core started; every request to another host is recorded.
/**
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} url
 * @param {{ width?: number, height?: number, mobile?: boolean, languages?: string[], dark?: boolean,
 *           standalone?: boolean, share?: boolean }} [options]
 */
export async function OpenPage(browser, url, { width = 1280, height = 800, mobile = false, languages, dark = false, standalone = false, share } = {}) {
  const page = await browser.newPage();
  const foreign = [];
  const errors = [];
  page.on('request', (request) => {
    const host = new URL(request.url()).host;
    if (!request.url().startsWith('data:') && host !== new URL(url).host) foreign.push(request.url());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setViewport({ width, height, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: 1 });
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
  }
  // Chromium cannot emulate the installed app's window: the page is told it is in one, and
  // its closing is recorded instead of done.
  if (standalone) {
    await page.evaluateOnNewDocument(() => {
      const matchMedia = window.matchMedia.bind(window);
      window.matchMedia = (query) => query === '(display-mode: standalone)'
        ? Object.assign(new EventTarget(), { matches: true, media: query })
        : matchMedia(query);
      window.close = () => { window.closedByPage = true; };
    });
  }
  // Chromium on Linux has no share sheet: a page can be given one that records what it is
  // handed (share: true), or made sure to have none (share: false).
  if (share !== undefined) {
    await page.evaluateOnNewDocument((give) => {
      if (!give) {
        delete Navigator.prototype.share;
        return;
      }
      window.sharedData = [];
      Navigator.prototype.share = async function share(data) {
        window.sharedData.push(data);
      };
    }, share);
  }
  // On every document the page loads, the offline test's reloads among them.
  await page.evaluateOnNewDocument(InstallReader);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  return { page, foreign, errors };
}

// What the page shows, read the same way by every test; installed in the page so that a walk
// can read it after each of many actions within one evaluation.
export function InstallReader() {
  window.ampacityShown = () => {
    const text = (id) => document.getElementById(id).textContent;
    const list = (id) => {
      const select = /** @type {HTMLSelectElement} */ (document.getElementById(id));
      return { labels: [...select.options].map((o) => o.textContent), row: select.selectedIndex };
    };
    const display = /** @type {HTMLOutputElement} */ (document.getElementById('CorectAmpacity'));
    return {
      title: document.title,
      caption: text('Caption'),
      frame1: text('Frame1Caption'),
      frame2: text('Frame2Caption'),
      MaterCmnd: text('MaterCmnd'),
      CondCmnd: text('CondCmnd'),
      TempCmnd: text('TempCmnd'),
      AmbCmnd: text('AmbCmnd'),
      NoOfWCmd: text('NoOfWCmd'),
      ComWS: list('ComWS'),
      ComAM: list('ComAM'),
      display: display.value,
      displayShown: !display.hidden,
      metal: getComputedStyle(document.getElementById('ComWS')).color,
      search: location.search,
      focused: document.activeElement?.id ?? '',
    };
  };
}

export function Shown(page) {
  return page.evaluate(() => window.ampacityShown());
}

// A list's row as a user takes it: by its position ('last' for the list's last), then the
// change a choice raises.
export function Choose(page, id, row) {
  return page.evaluate((listId, index) => {
    const list = /** @type {HTMLSelectElement} */ (document.getElementById(listId));
    list.selectedIndex = index === 'last' ? list.options.length - 1 : index;
    list.dispatchEvent(new Event('change', { bubbles: true }));
  }, id, row);
}
