// axe-core finds no violation in the start state, with the display shown, in the About
// message, in French and in dark mode.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { OpenPage, SharedBrowser } from './support/browser.mjs';

const shared = SharedBrowser();

const cases = [
  { name: 'the start state' },
  { name: 'the display shown', clicks: ['AmbCmnd', 'NoOfWCmd'] },
  { name: 'the About message', clicks: ['AboutCmd'] },
  { name: 'French, display shown', languages: ['fr-CA'], clicks: ['AmbCmnd'] },
  { name: 'dark, aluminum, display shown', dark: true, clicks: ['MaterCmnd', 'AmbCmnd'] },
  { name: 'a phone, dark, About', dark: true, width: 360, height: 740, mobile: true, clicks: ['AmbCmnd', 'AboutCmd'] },
];

for (const { name, clicks = [], ...options } of cases) {
  test(`axe: ${name}`, async () => {
    const { page } = await OpenPage(shared.browser, shared.url, options);
    for (const id of clicks) await page.click(`#${id}`);
    const results = await new AxePuppeteer(page).analyze();
    console.log(`axe: ${name}: ${results.violations.length} violations, ${results.passes.length} rules passed, ` +
      `${results.incomplete.length} to review (${results.incomplete.map((r) => r.id).join(', ') || 'none'})`);
    assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
    await page.close();
  });
}
