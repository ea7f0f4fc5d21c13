// axe-core finds no violation in the start state, with the display shown, in the About
// message, in French and in dark mode, with a load answered or refused, with a run sized or
// refused, the lookup copied and the help open, with a link opened short of what it names, and
// with a schedule's table shown or its file refused.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { OpenPage, SharedBrowser } from './support/browser.mjs';
import { FillRun } from './support/run_fields.mjs';
import { MixedSchedule } from './support/schedules.mjs';

const shared = SharedBrowser();
let scratch;
before(async () => {
  scratch = await mkdtemp(path.join(os.tmpdir(), 'ampacity-axe-'));
});
after(() => rm(scratch, { recursive: true, force: true }));

const cases = [
  { name: 'the start state' },
  { name: 'the display shown', clicks: ['AmbCmnd', 'NoOfWCmd'] },
  { name: 'the About message', clicks: ['AboutCmd'] },
  { name: 'French, display shown', languages: ['fr-CA'], clicks: ['AmbCmnd'] },
  { name: 'dark, aluminum, display shown', dark: true, clicks: ['MaterCmnd', 'AmbCmnd'] },
  { name: 'a phone, dark, About', dark: true, width: 360, height: 740, mobile: true, clicks: ['AmbCmnd', 'AboutCmd'] },
  { name: 'a size found, copied, the help open', clicks: ['AmbCmnd', 'NoOfWCmd'], load: '62.5', then: ['CopyLookupCmd', 'HelpCaption'] },
  { name: 'French, dark, a load refused, the help open', languages: ['fr-CA'], dark: true, load: 'abc', then: ['HelpCaption'] },
  { name: 'a phone, no size carries the load, Share shown', width: 360, height: 740, mobile: true, share: true, clicks: ['AmbCmnd', 'AmbCmnd'], load: '3000' },
  { name: 'a run sized, the drop governing, copied', clicks: ['AmbCmnd'], run: { load: '40', length: '60', voltage: '240' }, then: ['CopyLookupCmd'] },
  { name: 'a phone, dark, French, a run refused at its voltage', languages: ['fr-CA'], dark: true, width: 360, height: 740, mobile: true,
    run: { load: '62,5', length: '30,5 m', voltage: '0', circuit: 'ThreePhase' } },
  { name: 'dark, a run in feet that no size keeps within the limit, the help open', dark: true,
    run: { load: '15', length: '9999', unit: 'Feet', voltage: '12', limit: '1' }, then: ['HelpCaption'] },
  { name: 'a link that names no lookup, said', query: '?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=0&' },
  { name: 'a phone, dark, French, a link whose run cannot be read, said', languages: ['fr-CA'], dark: true, width: 360, height: 740, mobile: true,
    query: '?material=1&installation=0&insulation=1&ambient=1&conductors=0&size=8&load=40&length=abc&unit=m&voltage=240&circuit=1&limit=3' },
  { name: 'a schedule sized, its table shown', schedule: MixedSchedule(30, { errorEvery: 7 }) },
  { name: 'a phone, dark, French, a schedule with errors shown', languages: ['fr-CA'], dark: true, width: 360, height: 740, mobile: true,
    schedule: MixedSchedule(30, { french: true, errorEvery: 4 }) },
  { name: 'dark, a file that is no schedule, said', dark: true, schedule: 'Circuit,Load\nA,40\n' },
];

for (const { name, query = '', clicks = [], load, run, then = [], schedule, ...options } of cases) {
  test(`axe: ${name}`, async () => {
    // Copying needs the clipboard, which a page under test is not given unasked.
    if (then.includes('CopyLookupCmd')) {
      await shared.browser.defaultBrowserContext().overridePermissions(new URL(shared.url).origin, ['clipboard-sanitized-write']);
    }
    const { page } = await OpenPage(shared.browser, shared.url + query, options);
    if (query) await page.waitForFunction(() => document.getElementById('LinkStatus').textContent !== '', { timeout: 5000 });
    for (const id of clicks) await page.click(`#${id}`);
    if (load !== undefined) {
      await page.type('#LoadEdit', load);
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('SizeForLoad').textContent !== '');
    }
    if (run) {
      const french = options.languages?.[0].startsWith('fr');
      await FillRun(page, shared.core, shared.catalogues[french ? 'fr' : 'en'], run);
      await page.waitForFunction(() => document.getElementById('SizeForLoad').textContent !== '');
    }
    for (const id of then) await page.click(`#${id}`);
    if (schedule !== undefined) {
      const file = path.join(scratch, `${name}.csv`);
      await writeFile(file, schedule);
      await (await page.$('input#ScheduleFile')).uploadFile(file);
      await page.waitForFunction(() => ['ScheduleStatus', 'ScheduleProblem'].some((id) => document.getElementById(id).textContent !== ''));
    }
    if (then.includes('CopyLookupCmd')) await page.waitForFunction(() => document.getElementById('RecordStatus').textContent !== '');
    const results = await new AxePuppeteer(page).analyze();
    console.log(`axe: ${name}: ${results.violations.length} violations, ${results.passes.length} rules passed, ` +
      `${results.incomplete.length} to review (${results.incomplete.map((r) => r.id).join(', ') || 'none'})`);
    assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
    await page.close();
  });
}
