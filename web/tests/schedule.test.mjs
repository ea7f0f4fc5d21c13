// The schedule on the page: a file opened or dropped is sized on the device, its table and
// summary are the core's, and the file downloaded is the core's output for the same bytes, in
// English and French; a file that cannot be read is said with its line; no cell of the file
// ever becomes markup; and nothing is sent anywhere.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { OpenPage, SharedBrowser } from './support/browser.mjs';
import { Tr } from './support/core_session.mjs';
import { CoreSchedule, MixedSchedule } from './support/schedules.mjs';

const shared = SharedBrowser();
let scratch;
before(async () => {
  scratch = await mkdtemp(path.join(os.tmpdir(), 'ampacity-schedule-'));
});
after(() => rm(scratch, { recursive: true, force: true }));

// A cell that would run a script if it ever became markup, and one a spreadsheet would run.
const kHostile = '<img src=x onerror="window.ranFromFile = true">';
const kFormula = '=HYPERLINK("http://example.com")';

async function Saved(name, contents) {
  const file = path.join(scratch, name);
  await writeFile(file, contents);
  return file;
}

// The core's lines of its own output, parsed by the core: what the table must show.
function CoreLines(core, catalogue, bytes) {
  const schedule = new core.Schedule(catalogue, catalogue['.'] ?? '.');
  try {
    const lines = [...schedule.feed(bytes, 1 << 30).lines, ...schedule.finish(1 << 30).lines];
    return lines;
  } finally {
    schedule.delete();
  }
}

function Expected(language, bytes) {
  const catalogue = shared.catalogues[language];
  return { ...CoreSchedule(shared.core, catalogue, bytes), lines: CoreLines(shared.core, catalogue, bytes) };
}

async function Open(language, options = {}) {
  const opened = await OpenPage(shared.browser, shared.url, { languages: [language === 'fr' ? 'fr-CA' : 'en-CA'], ...options });
  // Counts the section's changes, to tell when it has settled.
  await opened.page.evaluate(() => {
    window.schedulesShown = 0;
    new MutationObserver(() => { window.schedulesShown += 1; })
      .observe(document.getElementById('Schedule'), { subtree: true, childList: true, characterData: true });
  });
  // Every request from here on: opening a file must make none.
  opened.requests = [];
  opened.page.on('request', (request) => opened.requests.push(request.url()));
  return opened;
}

async function Choose(page, file) {
  const before = await page.evaluate(() => window.schedulesShown);
  await (await page.$('#ScheduleFile')).uploadFile(file);
  await Settled(page, before);
}

// Until the section has stopped changing.
async function Settled(page, before = 0) {
  await page.waitForFunction((n) => window.schedulesShown > n, { timeout: 20000 }, before);
  let last = -1;
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, 200));
    const now = await page.evaluate(() => window.schedulesShown);
    if (now === last) return;
    last = now;
  }
}

function Section(page) {
  return page.evaluate(() => {
    const table = /** @type {HTMLTableElement} */ (document.getElementById('ScheduleTable'));
    const results = document.getElementById('ScheduleResults');
    const text = (id) => document.getElementById(id).textContent;
    return {
      shown: !results.hidden,
      caption: table.caption?.textContent ?? '',
      head: [.../** @type {NodeListOf<HTMLTableCellElement>} */ (table.querySelectorAll('thead th'))].map((th) => [th.scope, th.textContent]),
      rows: [...(table.tBodies[0]?.rows ?? [])].map((row) => [...row.cells].map((cell) => cell.textContent)),
      headersOnlyInHead: table.querySelectorAll('tbody th').length === 0,
      status: text('ScheduleStatus'),
      problem: text('ScheduleProblem'),
      note: text('ScheduleRowsNote'),
      download: !document.getElementById('DownloadResultsCmd').hidden,
      markup: table.querySelectorAll('tbody *:not(tr):not(td)').length,
      ran: window.ranFromFile === true,
    };
  });
}

// Presses Download results and gives the file the browser saved, with its name.
async function Download(page) {
  const folder = await mkdtemp(path.join(scratch, 'download-'));
  const session = await page.createCDPSession();
  try {
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const done = new Promise((resolve, reject) => {
      session.on('Browser.downloadProgress', (event) => {
        if (event.state === 'completed') resolve();
        if (event.state === 'canceled') reject(new Error('the download was cancelled'));
      });
    });
    const named = new Promise((resolve) => session.on('Browser.downloadWillBegin', (event) => resolve(event.suggestedFilename)));
    await page.click('#DownloadResultsCmd');
    const [name] = await Promise.all([named, done]);
    const files = await readdir(folder);
    assert.deepEqual(files, [name]);
    return { name, bytes: await readFile(path.join(folder, name)) };
  } finally {
    await session.detach();
  }
}

function AssertShows(section, expected, caption) {
  assert.equal(section.shown, true);
  assert.equal(section.caption, caption);
  const [header, ...rows] = expected.lines;
  assert.deepEqual(section.head, header.map((name) => ['col', name]));
  assert.deepEqual(section.rows, rows);
  assert.equal(section.headersOnlyInHead, true);
  assert.equal(section.status, expected.summary);
  assert.equal(section.problem, expected.problem);
  assert.equal(section.download, true);
}

describe('a schedule opened', () => {
  for (const language of ['en', 'fr']) {
    const french = language === 'fr';
    test(`${language}: the table and summary are the core's, and the download is its output`, async () => {
      // Mixed circuits, a few with errors; one cell would be markup, one a formula.
      const contents = MixedSchedule(40, { french, errorEvery: 9, cells: { 3: kHostile, 5: kFormula } });
      const bytes = Buffer.from(contents);
      const file = await Saved(french ? 'circuits-mars.csv' : 'panel A.csv', bytes);
      const expected = Expected(language, bytes);
      assert.ok(expected.errors > 0 && expected.sized > 0, 'a mixed file');
      assert.ok(expected.output.includes(french ? ';' : ','));
      const { page, errors, requests, foreign } = await Open(language);
      await Choose(page, file);
      const tr = (english) => Tr(shared.catalogues[language], english);
      const texts = shared.core.windowTexts();
      const section = await Section(page);
      AssertShows(section, expected, shared.core.fillText(tr(texts.scheduleTableCaption), path.basename(file)));
      assert.equal(section.note, '');
      // Shown as text, never run.
      assert.ok(section.rows.some((row) => row.includes(kHostile)));
      assert.equal(section.markup, 0);
      assert.equal(section.ran, false);
      const downloaded = await Download(page);
      assert.equal(downloaded.name, shared.core.fillText(tr(texts.scheduleDownloadName), french ? 'circuits-mars' : 'panel A'));
      assert.ok(downloaded.bytes.equals(expected.output), 'the file downloaded is the core\'s output');
      assert.deepEqual(requests, []);
      assert.deepEqual(foreign, []);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a file dropped on the section is sized as one opened', async () => {
    const contents = MixedSchedule(12, { errorEvery: 5 });
    const expected = Expected('en', Buffer.from(contents));
    const { page, errors } = await Open('en');
    const navigated = await page.evaluate((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'dropped.csv', { type: 'text/csv' }));
      const hint = document.getElementById('ScheduleHint');
      const over = new DragEvent('dragover', { bubbles: true, cancelable: true, dataTransfer: transfer });
      hint.dispatchEvent(over);
      const drop = new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer });
      hint.dispatchEvent(drop);
      // Both taken by the page: the browser neither refuses the file nor opens it in the tab.
      return !over.defaultPrevented || !drop.defaultPrevented;
    }, contents);
    assert.equal(navigated, false);
    await Settled(page);
    const texts = shared.core.windowTexts();
    AssertShows(await Section(page), expected, shared.core.fillText(texts.scheduleTableCaption, 'dropped.csv'));
    assert.ok((await Download(page)).bytes.equals(expected.output));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a file longer than the table shows: its first rows, a note, and every row in the download', async () => {
    const rows = shared.core.scheduleRowsShown + 40;
    const contents = MixedSchedule(rows, { french: true, errorEvery: 30 });
    const bytes = Buffer.from(contents);
    const expected = Expected('fr', bytes);
    const { page } = await Open('fr');
    await Choose(page, await Saved('long.csv', bytes));
    const section = await Section(page);
    assert.equal(section.rows.length, shared.core.scheduleRowsShown);
    assert.deepEqual(section.rows, expected.lines.slice(1, shared.core.scheduleRowsShown + 1));
    assert.equal(section.status, expected.summary);
    assert.equal(section.note, expected.rowsNote);
    assert.notEqual(section.note, '');
    assert.ok((await Download(page)).bytes.equals(expected.output));
    await page.close();
  });

  test('a file opened while another is being sized replaces it; the same file opened again is sized again', async () => {
    const long = await Saved('long-en.csv', MixedSchedule(20000));
    const short = Buffer.from(MixedSchedule(3, { errorEvery: 2 }));
    const expected = Expected('en', short);
    const { page } = await Open('en');
    const input = await page.$('input#ScheduleFile');
    await input.uploadFile(long);
    await input.uploadFile(await Saved('short.csv', short));
    await Settled(page);
    // Past the time the long file would have taken.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    AssertShows(await Section(page), expected, shared.core.fillText(shared.core.windowTexts().scheduleTableCaption, 'short.csv'));
    // Emptied, then said again: a screen reader hears the same summary twice.
    await page.evaluate(() => {
      window.statusTexts = [];
      new MutationObserver(() => window.statusTexts.push(document.getElementById('ScheduleStatus').textContent))
        .observe(document.getElementById('ScheduleStatus'), { childList: true, characterData: true, subtree: true });
    });
    await Choose(page, path.join(scratch, 'short.csv'));
    assert.deepEqual(await page.evaluate(() => window.statusTexts.filter((text, i, all) => text !== all[i - 1])), ['', expected.summary]);
    await page.close();
  });
});

// Files that are no schedule, or stop being one: the core's problem, naming the line, and
// what could be sized before it.
describe('a file that cannot be read as a schedule', () => {
  const header = 'Circuit,Material,Installation,Insulation,Ambient,Conductors,Load\n';
  const cases = [
    { name: 'empty', bytes: Buffer.alloc(0), table: false },
    { name: 'blank lines only', bytes: Buffer.from('\r\n\r\n  \r\n'), table: false },
    { name: 'no load column', bytes: Buffer.from('Circuit,Material,Installation,Insulation,Ambient,Conductors\nA,Cu,raceway,75,30,3\n'), table: false },
    { name: 'French, no load column', language: 'fr', bytes: Buffer.from('Circuit;Matériau;Installation;Isolant;Ambiante;Conducteurs\nA;Cu;air libre;75;30;3\n'), table: false },
    { name: 'binary', bytes: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0xff, 0xfe]), table: false },
    { name: 'text that turns binary on its third row', bytes: Buffer.concat([Buffer.from(`${header}A,Cu,raceway,75,30,3,40\nB,Al,free air,90,37,2,55\n`), Buffer.from([0x43, 0x00, 0xc3, 0x28, 0x0a])]), table: true },
    { name: 'rows the file breaks: ragged, a field too long, an unclosed quote', bytes: Buffer.from(`${header}A,Cu,raceway,75,30,3\nB,Cu,raceway,75,30,3,${'9'.repeat(1200)}\nC,Cu,raceway,75,30,3,"40\n`), table: true },
  ];
  for (const { name, language = 'en', bytes, table } of cases) {
    test(`${language}: ${name}`, async () => {
      const expected = Expected(language, bytes);
      if (!table) assert.notEqual(expected.problem, '');
      if (expected.problem) assert.match(expected.problem, language === 'fr' ? /^Ligne \d+/ : /^Line \d+/);
      const { page, errors } = await Open(language);
      // An earlier file's results do not stay beside the problem.
      await Choose(page, await Saved('good.csv', MixedSchedule(2)));
      await Choose(page, await Saved(`${name}.csv`, bytes));
      const section = await Section(page);
      assert.equal(section.problem, expected.problem);
      if (table) {
        AssertShows(section, expected, shared.core.fillText(Tr(shared.catalogues[language], shared.core.windowTexts().scheduleTableCaption), `${name}.csv`));
        assert.ok((await Download(page)).bytes.equals(expected.output));
      } else {
        assert.deepEqual({ shown: section.shown, rows: section.rows, status: section.status, download: section.download },
          { shown: false, rows: [], status: '', download: false });
        assert.equal(expected.output.length, 0);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
