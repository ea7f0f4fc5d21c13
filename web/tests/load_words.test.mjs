// What the answer says of the load and of the size: the load with every digit typed, in the
// language's separator, and what the size carries exactly, never a rounding below the load;
// and a text longer than a field takes refused with words, never read after a cut. English and
// French, the page's words compared with the core under node.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { OpenPage, SharedBrowser, Shown } from './support/browser.mjs';
import { AfterClicks } from './support/core_session.mjs';

const shared = SharedBrowser();

function CoreMessage(language, clicks, typed) {
  const catalogue = shared.catalogues[language];
  return AfterClicks(shared.core, catalogue, clicks, (session) => session.sizeForLoad(typed, catalogue).message);
}

async function Answer(language, clicks, typed) {
  const { page, errors } = await OpenPage(shared.browser, shared.url, { languages: [language === 'fr' ? 'fr-CA' : 'en-CA'] });
  for (const id of clicks) await page.click(`#${id}`);
  const before = await Shown(page);
  await page.$eval('input#LoadEdit', (field, text) => { field.value = text; }, typed);
  await page.click('#FindSizeCmd');
  await page.waitForFunction(() => document.getElementById('SizeForLoad').textContent !== '', { timeout: 5000 });
  const said = await page.$eval('#SizeForLoad', (e) => e.textContent);
  const after = await Shown(page);
  const kept = await page.$eval('input#LoadEdit', (e) => e.value);
  assert.deepEqual(errors, []);
  await page.close();
  return { said, before, after, kept };
}

// A number as an answer writes it, read back: no grouping, the point for the comma.
function Amperes(text) {
  return Number(text.replace(/[\s\u00A0,]/g, (c) => (c === ',' ? '.' : '')));
}

// 75 °C in raceway, Ambient 40 °C, 4 to 6 wires: 230 A x 0.88 x 0.8 = 161.92 A exactly, which
// the display writes 161.9; Ambient 50 °C with 7 to 24 wires: 15 A x 0.75 x 0.7 = 7.875 A.
const kAt40With4To6 = ['TempCmnd', 'AmbCmnd', 'NoOfWCmd'];
const kAt50With7To24 = ['TempCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd', 'NoOfWCmd', 'NoOfWCmd'];

describe('the answer states the load as typed and what the size carries exactly', () => {
  const cases = [
    { language: 'en', clicks: kAt40With4To6, typed: '161.92', load: '161.92' },
    { language: 'fr', clicks: kAt40With4To6, typed: '161,92', load: '161,92' },
    { language: 'en', clicks: kAt50With7To24, typed: '7.875', load: '7.875' },
    { language: 'fr', clicks: kAt50With7To24, typed: '7,875', load: '7,875' },
    { language: 'en', clicks: [], typed: '64.9999999999', load: '64.9999999999' },
    { language: 'fr', clicks: [], typed: '12,3000000001', load: '12,3000000001' },
  ];
  for (const { language, clicks, typed, load } of cases) {
    test(`${language}: ${typed}`, async () => {
      const { said } = await Answer(language, clicks, typed);
      assert.equal(said, CoreMessage(language, clicks, typed));
      const words = language === 'fr' ? /pour (.+?)\u00A0A\u00A0: .+, qui admet (.+?)\u00A0A$/ : /for (.+?) A: .+, which carries (.+?) A$/;
      const [, stated, carried] = said.match(words) ?? [];
      assert.equal(stated, load, said);
      assert.ok(Amperes(carried) >= Amperes(load), `${said}: carries less than the load`);
    });
  }
});

describe('a text longer than the field takes is refused, the lookup as it was', () => {
  for (const language of ['en', 'fr']) {
    test(language, async () => {
      const typed = `70${language === 'fr' ? ',' : '.'}${'0'.repeat(32770)}1`;
      const { said, before, after, kept } = await Answer(language, [], typed);
      assert.equal(said, CoreMessage(language, [], typed));
      assert.match(said, language === 'fr' ? /trop longue/ : /too long/);
      // The focus goes to the field at fault; nothing else changes.
      const { focused: focusAfter, ...shownAfter } = after;
      const { focused: focusBefore, ...shownBefore } = before;
      assert.deepEqual(shownAfter, shownBefore);
      assert.equal(focusAfter, 'LoadEdit', `focus was ${focusBefore}`);
      assert.equal(kept, typed);
    });
  }
});
