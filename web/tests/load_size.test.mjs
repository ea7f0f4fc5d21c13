// The load field: Enter or Find size moves both lists to the size the core finds, and on a load
// no size carries or one it cannot read the page stays as it was, the field keeping what was
// typed; English and French, what the page says compared with the core under node.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Choose, OpenPage, SharedBrowser, Shown } from './support/browser.mjs';
import { AfterClicks, Tr } from './support/core_session.mjs';

const shared = SharedBrowser();

// The core's answer for the same clicks and load, and the view it leaves.
function CoreAnswer(language, clicks, typed) {
  const catalogue = shared.catalogues[language];
  const { core } = shared;
  return AfterClicks(core, catalogue, clicks, (session) => {
    const { outcome, message } = session.sizeForLoad(typed, catalogue);
    const outcomeName = Object.keys(core.LoadOutcome).find((name) => core.LoadOutcome[name] === outcome);
    const view = session.view();
    return {
      outcome: outcomeName,
      message,
      ComWS: { labels: view.sizeLabels, row: view.sizeRow },
      ComAM: { labels: view.ampacityLabels, row: view.ampacityRow },
      display: view.displayText,
      displayShown: view.displayShown,
      search: session.link(),
    };
  });
}

async function Open(language, clicks) {
  const { page, errors } = await OpenPage(shared.browser, shared.url, { languages: [language === 'fr' ? 'fr-CA' : 'en-CA'] });
  for (const id of clicks) await page.click(`#${id}`);
  return { page, errors };
}

// Types the load over what the field held and submits it the way asked.
async function Submit(page, typed, how) {
  await page.$eval('#LoadEdit', (field) => (field.value = ''));
  await page.type('#LoadEdit', typed);
  if (how === 'Enter') await page.keyboard.press('Enter');
  else await page.click('#FindSizeCmd');
}

function Said(page, message) {
  return page.waitForFunction((text) => document.getElementById('SizeForLoad').textContent === text, { timeout: 5000 }, message)
    .then(() => true, () => page.$eval('#SizeForLoad', (e) => e.textContent));
}

function Moved(shown) {
  const { ComWS, ComAM, display, displayShown, search } = shown;
  return { ComWS, ComAM, display, displayShown, search };
}

describe('a load that a size carries', () => {
  const cases = [
    { language: 'en', clicks: [], typed: '62.5', how: 'Enter' },
    { language: 'en', clicks: ['AmbCmnd', 'NoOfWCmd'], typed: '40 A', how: 'button' },
    // Aluminum's list starts a row later: the row is the list's, not the table's.
    { language: 'en', clicks: ['MaterCmnd', 'CondCmnd', 'AmbCmnd'], typed: '250', how: 'Enter' },
    { language: 'fr', clicks: ['AmbCmnd', 'NoOfWCmd'], typed: '62,5', how: 'Enter' },
    { language: 'fr', clicks: ['TempCmnd'], typed: '600 A', how: 'button' },
  ];
  for (const { language, clicks, typed, how } of cases) {
    test(`${language}, ${clicks.join(' ') || 'the start'}: ${typed} by ${how}`, async () => {
      const expected = CoreAnswer(language, clicks, typed);
      assert.equal(expected.outcome, 'Found');
      const { page, errors } = await Open(language, clicks);
      const before = await Shown(page);
      await Submit(page, typed, how);
      assert.equal(await Said(page, expected.message), true);
      const { message, outcome, ...view } = expected;
      const after = await Shown(page);
      assert.deepEqual(Moved(after), view);
      assert.notEqual(after.ComWS.row, before.ComWS.row, 'the case moves the lists');
      assert.equal(await page.$eval('input#LoadEdit', (e) => e.value), typed);
      assert.equal(await page.$eval('#LoadEdit', (e) => e.getAttribute('aria-invalid')), null);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('a load the page cannot answer changes nothing', () => {
  const cases = [
    { language: 'en', clicks: ['AmbCmnd', 'AmbCmnd', 'NoOfWCmd'], typed: '3000', outcome: 'NoSize' },
    { language: 'en', clicks: ['MaterCmnd'], typed: '10000 A', outcome: 'NoSize' },
    { language: 'fr', clicks: ['AmbCmnd', 'NoOfWCmd'], typed: '3000', outcome: 'NoSize' },
    ...['', '   ', 'abc', '62.5.1', '0', '-5', '10001', '12 A A'].map((typed) => ({ language: 'en', clicks: ['AmbCmnd'], typed, outcome: 'BadInput' })),
    // Grouped by blanks, as the French message writes it.
    { language: 'fr', clicks: ['AmbCmnd'], typed: '3 000', outcome: 'NoSize' },
    ...['abc', '1.000', '0,0', '10000,5', '3 00'].map((typed) => ({ language: 'fr', clicks: ['AmbCmnd'], typed, outcome: 'BadInput' })),
  ];
  for (const language of ['en', 'fr']) {
    test(`${language}: no size, or a load that is not one`, async () => {
      for (const clicks of new Set(cases.filter((c) => c.language === language).map((c) => c.clicks.join(' ')))) {
        const { page, errors } = await Open(language, clicks ? clicks.split(' ') : []);
        // A size chosen first: nothing may move it.
        await Choose(page, 'ComWS', 3);
        const before = await Shown(page);
        for (const { typed, outcome, how = 'Enter' } of cases.filter((c) => c.language === language && c.clicks.join(' ') === clicks)) {
          const expected = CoreAnswer(language, clicks ? clicks.split(' ') : [], typed);
          const step = `${JSON.stringify(typed)} after ${clicks}`;
          assert.equal(expected.outcome, outcome, step);
          await Submit(page, typed, how);
          assert.equal(await Said(page, expected.message), true, step);
          const after = await Shown(page);
          assert.deepEqual({ ...after, focused: '' }, { ...before, focused: '' }, step);
          assert.equal(await page.$eval('input#LoadEdit', (e) => e.value), typed, step);
          assert.equal(await page.$eval('#LoadEdit', (e) => e.getAttribute('aria-invalid')), outcome === 'BadInput' ? 'true' : null, step);
        }
        assert.deepEqual(errors, []);
        await page.close();
      }
    });
  }
});

describe('the field and its status', () => {
  for (const language of ['en', 'fr']) {
    test(`${language}: named as the core names them, heard by a screen reader`, async () => {
      const tr = (english) => Tr(shared.catalogues[language], english);
      const texts = shared.core.windowTexts();
      const { page } = await Open(language, []);
      const field = await page.$(`::-p-aria([name="${tr(texts.loadFieldName)}"][role="textbox"])`);
      assert.equal(await field?.evaluate((e) => e.id), 'LoadEdit');
      const button = await page.$(`::-p-aria([name="${tr(texts.findSizeCaption)}"][role="button"])`);
      assert.equal(await button?.evaluate((e) => e.id), 'FindSizeCmd');
      const status = await page.$(`::-p-aria([name="${tr(texts.sizeForLoadStatusName)}"][role="status"])`);
      assert.equal(await status?.evaluate((e) => e.id), 'SizeForLoad');
      await page.close();
    });
  }

  test('what was said of the lookup goes when a condition changes it, and the same message is said again', async () => {
    const { page } = await Open('en', []);
    const found = CoreAnswer('en', [], '62.5').message;
    await Submit(page, '62.5', 'Enter');
    assert.equal(await Said(page, found), true);
    await page.click('#AmbCmnd');
    assert.equal(await page.$eval('#SizeForLoad', (e) => e.textContent), '');
    const bad = CoreAnswer('en', [], 'abc').message;
    await Submit(page, 'abc', 'Enter');
    assert.equal(await Said(page, bad), true);
    // Said twice: the status empties and fills again, which a screen reader hears as news.
    const heard = page.evaluate(() => new Promise((resolve) => {
      const texts = [];
      new MutationObserver(() => {
        texts.push(document.getElementById('SizeForLoad').textContent);
        if (texts.length === 2) resolve(texts);
      }).observe(document.getElementById('SizeForLoad'), { childList: true, characterData: true, subtree: true });
    }));
    await page.click('#FindSizeCmd');
    assert.deepEqual(await heard, ['', bad]);
    await page.close();
  });

  test('a message about to be said again stays unsaid once a condition changes the lookup', async () => {
    const { page, errors } = await Open('en', []);
    const found = CoreAnswer('en', [], '62.5').message;
    await Submit(page, '62.5', 'Enter');
    assert.equal(await Said(page, found), true);
    // In one go, well inside the pause before the same message is said again.
    const status = await page.evaluate(() => new Promise((resolve) => {
      document.getElementById('FindSizeCmd').click();
      document.getElementById('AmbCmnd').click();
      setTimeout(() => resolve(document.getElementById('SizeForLoad').textContent), 400);
    }));
    assert.equal(status, '');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
