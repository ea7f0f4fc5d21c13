// The lookup's record, with a run or without: copied, it is the core's record with the page's
// own address, and its link opens the same lookup; Share hands the sheet the record and the link, where the browser
// has a sheet; printed, it is the record alone, on one page.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Choose, OpenPage, SharedBrowser, Shown } from './support/browser.mjs';
import { AfterClicks, Tr } from './support/core_session.mjs';
import { CoreSizing, FillRun } from './support/run_fields.mjs';

const shared = SharedBrowser();
let scratch;
before(async () => {
  scratch = await mkdtemp(path.join(os.tmpdir(), 'ampacity-print-'));
});
after(() => rm(scratch, { recursive: true, force: true }));

// Lookups with each factor applied or not, both metals and installations, the last the longest
// record, with the largest size.
/** @typedef {{ language: string, clicks: string[], row?: number | 'last', run?: Record<string, string> }} Lookup */
/** @type {Lookup[]} */
const kLookups = [
  { language: 'en', clicks: ['AmbCmnd', 'NoOfWCmd'], row: 8 },
  { language: 'fr', clicks: ['AmbCmnd', 'NoOfWCmd'], row: 8 },
  { language: 'en', clicks: ['MaterCmnd', 'CondCmnd', 'NoOfWCmd'], row: 0 },
  { language: 'fr', clicks: ['CondCmnd', 'TempCmnd', 'TempCmnd', 'MaterCmnd', 'AmbCmnd', 'AmbCmnd', 'NoOfWCmd', 'NoOfWCmd'], row: 'last' },
  // Sized for a run: the run's block, with the reactance's note above 4/0 AWG, and the longest
  // record in French.
  { language: 'en', clicks: ['TempCmnd'], run: { load: '250', length: '400', unit: 'Feet', voltage: '480', circuit: 'ThreePhase' } },
  { language: 'fr', clicks: ['CondCmnd', 'MaterCmnd', 'AmbCmnd', 'NoOfWCmd', 'NoOfWCmd'], run: { load: '62,5', length: '30,5 m', voltage: '120', limit: '2,5 %' } },
];

/** @param {Lookup} lookup */
function Name({ language, clicks, row, run }) {
  return `${language}, ${clicks.join(' ')}, ${run ? `run ${JSON.stringify(run)}` : `row ${row}`}`;
}

function PageAddress() {
  const url = new URL(shared.url);
  return url.origin + url.pathname;
}

// The core's record of the same lookup, with the address the page was opened at, and its link.
/** @param {Lookup} lookup */
function CoreRecord({ language, clicks, row, run }) {
  const catalogue = shared.catalogues[language];
  if (run) {
    const sized = CoreSizing(shared.core, catalogue, { clicks, run, pageAddress: PageAddress() });
    assert.equal(sized.outcome, 'Found');
    assert.match(sized.search, /&length=/);
    return { record: sized.record, search: sized.search };
  }
  return AfterClicks(shared.core, catalogue, clicks, (session) => {
    session.chooseSize(row === 'last' ? session.view().sizeLabels.length - 1 : row);
    const url = new URL(shared.url);
    return { record: session.record(url.origin + url.pathname, catalogue), search: session.link() };
  });
}

async function Open(lookup, options = {}) {
  const { page, errors } = await OpenPage(shared.browser, shared.url, { languages: [lookup.language === 'fr' ? 'fr-CA' : 'en-CA'], ...options });
  for (const id of lookup.clicks) await page.click(`#${id}`);
  if (lookup.run) {
    await FillRun(page, shared.core, shared.catalogues[lookup.language], lookup.run);
    await page.waitForFunction(() => document.getElementById('SizeForLoad').textContent !== '');
  } else {
    await Choose(page, 'ComWS', lookup.row);
  }
  return { page, errors };
}

describe('Copy lookup', () => {
  before(async () => {
    await shared.browser.defaultBrowserContext().overridePermissions(new URL(shared.url).origin, ['clipboard-read', 'clipboard-sanitized-write']);
  });

  for (const lookup of kLookups) {
    test(`${Name(lookup)}: the core's record on the clipboard, and a status says so`, async () => {
      const { page, errors } = await Open(lookup);
      const expected = CoreRecord(lookup);
      assert.equal((await Shown(page)).search, expected.search);
      await page.click('#CopyLookupCmd');
      const copied = Tr(shared.catalogues[lookup.language], shared.core.windowTexts().lookupCopied);
      await page.waitForFunction((text) => document.getElementById('RecordStatus').textContent === text, { timeout: 5000 }, copied);
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected.record);
      assert.ok(expected.record.includes(shared.url + expected.search), 'the record has the page\'s own link');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('the record\'s link opens the same lookup, and a new lookup takes back "copied"', async () => {
    const lookup = kLookups[3];
    const { page } = await Open(lookup);
    await page.click('#CopyLookupCmd');
    await page.waitForFunction(() => document.getElementById('RecordStatus').textContent !== '');
    const record = await page.evaluate(() => navigator.clipboard.readText());
    const link = record.match(/https?:\/\/\S+/)?.[0];
    assert.ok(link, record);
    const { page: opened } = await OpenPage(shared.browser, link, { languages: ['fr-CA'] });
    assert.deepEqual({ ...(await Shown(opened)), focused: '' }, { ...(await Shown(page)), focused: '' });
    await opened.close();
    await page.click('#AmbCmnd');
    assert.equal(await page.$eval('#RecordStatus', (e) => e.textContent), '');
    await page.close();
  });
});

test('a clipboard the browser refuses is said, never "copied"', async () => {
  const { page } = await Open(kLookups[0]);
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
  });
  await page.click('#CopyLookupCmd');
  const notCopied = Tr(shared.catalogues[kLookups[0].language], shared.core.windowTexts().lookupNotCopied);
  await page.waitForFunction((text) => document.getElementById('RecordStatus').textContent === text, { timeout: 5000 }, notCopied);
  await page.close();
});

test('a copy still under way when the lookup changes says nothing of the lookup shown since', async () => {
  const { page } = await Open(kLookups[0]);
  await page.evaluate(() => {
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (text) => new Promise((done) => setTimeout(() => done(write(text)), 300));
  });
  await page.click('#CopyLookupCmd');
  await page.click('#AmbCmnd');
  await new Promise((done) => setTimeout(done, 600));
  assert.equal(await page.$eval('#RecordStatus', (e) => e.textContent), '');
  await page.close();
});

describe('Share', () => {
  test('not shown where the browser has no share sheet', async () => {
    const { page } = await OpenPage(shared.browser, shared.url, { share: false });
    assert.equal(await page.$eval('button#ShareCmd', (e) => e.hidden && e.offsetParent === null), true);
    await page.close();
  });

  test('hands the sheet the core\'s record and the lookup\'s link', async () => {
    const lookup = kLookups[1];
    const { page } = await Open(lookup, { share: true });
    assert.equal(await page.$eval('button#ShareCmd', (e) => e.hidden), false);
    await page.click('#ShareCmd');
    const { record, search } = CoreRecord(lookup);
    assert.deepEqual(await page.evaluate(() => window.sharedData), [{ text: record, url: shared.url + search }]);
    await page.close();
  });
});

// Each run of blanks as one, the way a PDF's text comes back out of it; the link, which ends
// the record, wraps at the page's edge wherever it reaches it.
function Words(text) {
  const words = text.replace(/\s+/g, ' ').trim();
  const link = words.indexOf('http');
  return link < 0 ? words : words.slice(0, link) + words.slice(link).replace(/\s/g, '');
}

describe('Print', () => {
  test('the button opens the browser\'s printing', async () => {
    const page = await shared.browser.newPage();
    await page.evaluateOnNewDocument(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    await page.goto(shared.url, { waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    await page.click('#PrintCmd');
    assert.equal(await page.evaluate(() => window.printed), 1);
    await page.close();
  });

  for (const lookup of [kLookups[0], kLookups[3], kLookups[5]]) {
    for (const [format, width] of /** @type {const} */ ([['letter', 1280], ['a4', 360]])) {
      test(`${Name(lookup)}, ${format} from a page ${width} px wide: the record alone, on one page`, async () => {
        const { page } = await Open(lookup, { width, mobile: width < 640 });
        const expected = CoreRecord(lookup).record;
        const file = path.join(scratch, `${lookup.language}-${format}-${width}.pdf`);
        await writeFile(file, await page.pdf({ format }));
        const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
        assert.match(info, /^Pages:\s+1$/m);
        const text = execFileSync('pdftotext', ['-enc', 'UTF-8', file, '-'], { encoding: 'utf8' });
        assert.equal(Words(text), Words(expected));
        await page.close();
      });
    }
  }
});

// The browser's own printing while the core is still on its way, the wasm held back: the
// record's place says the lookup is still loading, in both languages since only the core can
// choose one, and never prints an empty sheet nor the start state for a link to another lookup.
describe('Print before the core has loaded', () => {
  const cases = [
    { language: 'en', query: '' },
    { language: 'fr', query: '?material=1&installation=0&insulation=0&ambient=2&conductors=1&size=4' },
  ];
  for (const { language, query } of cases) {
    test(`${language}${query ? ', a link' : ''}: a line that says the lookup is still loading`, async () => {
      const loading = shared.core.windowTexts().recordLoading;
      const french = Tr(shared.catalogues.fr, loading);
      assert.notEqual(french, loading, 'the text has its French');
      // A context of its own: no worker of another test answers for the server.
      const context = await shared.browser.createBrowserContext();
      const page = await context.newPage();
      const held = [];
      let asked;
      const coreAsked = new Promise((resolve) => { asked = resolve; });
      try {
        await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, 'languages', { get: () => list }),
          [language === 'fr' ? 'fr-CA' : 'en-CA']);
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (!request.url().includes('ampacity_core.')) return void request.continue();
          held.push(request);
          asked();
        });
        await page.goto(shared.url + query, { waitUntil: 'domcontentloaded' });
        await coreAsked;
        assert.equal(await page.evaluate(() => document.body.classList.contains('ready')), false);
        const file = path.join(scratch, `loading-${language}.pdf`);
        await writeFile(file, await page.pdf({ format: 'a4' }));
        assert.match(execFileSync('pdfinfo', [file], { encoding: 'utf8' }), /^Pages:\s+1$/m);
        const text = execFileSync('pdftotext', ['-enc', 'UTF-8', file, '-'], { encoding: 'utf8' });
        assert.equal(Words(text), Words(`${loading}\n${french}`));
      } finally {
        for (const request of held) await request.abort().catch(() => {});
        await context.close();
      }
    });
  }
});
