// The run's fields: a load and a run reach the size the core finds, with the governing limit
// in the status, and bad input changes nothing but marks the field at fault and takes the
// focus there, in English and French; the page's link carries the run and reopens the whole
// sizing; a link whose run is bad, partial or hostile opens the lookup without it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Choose, OpenPage, SharedBrowser, Shown } from './support/browser.mjs';
import { ClickedSession, Tr } from './support/core_session.mjs';
import { CoreFields, CoreSizing, FillRun, RunShown, StartFields, kFieldIds } from './support/run_fields.mjs';

const shared = SharedBrowser();

function Languages(language) {
  return [language === 'fr' ? 'fr-CA' : 'en-CA'];
}

async function Open(language, clicks = [], query = '') {
  const { page, errors } = await OpenPage(shared.browser, shared.url + query, { languages: Languages(language) });
  for (const id of clicks) await page.click(`#${id}`);
  return { page, errors };
}

function Said(page, message) {
  return page.waitForFunction((text) => document.getElementById('SizeForLoad').textContent === text, { timeout: 5000 }, message)
    .then(() => true, () => page.$eval('#SizeForLoad', (e) => e.textContent));
}

function PageAddress() {
  const url = new URL(shared.url);
  return url.origin + url.pathname;
}

// Every field typed, so that a case never inherits the one before it.
function Run(run) {
  return { length: '', voltage: '', limit: '3', unit: 'Metres', circuit: 'SinglePhaseOrDc', ...run };
}

describe('a load and a run that a size carries', () => {
  const cases = [
    // The drop governs, then the load: the same load over a run half as long.
    { language: 'en', clicks: [], run: Run({ load: '40', length: '60', voltage: '240' }), how: 'Enter' },
    { language: 'en', clicks: [], run: Run({ load: '40', length: '30', voltage: '240', limit: '' }), how: 'button' },
    // Aluminum at 75 °C, above 4/0 AWG on three-phase, a trailing unit on every field.
    { language: 'en', clicks: ['MaterCmnd', 'TempCmnd'], run: Run({ load: '250 A', length: '150 ft', unit: 'Feet', voltage: '600 V', circuit: 'ThreePhase', limit: '2.5 %' }), how: 'Enter' },
    { language: 'fr', clicks: ['AmbCmnd', 'NoOfWCmd'], run: Run({ load: '62,5', length: '30,5 m', voltage: '208', circuit: 'ThreePhase' }), how: 'Enter' },
    { language: 'fr', clicks: ['TempCmnd', 'TempCmnd'], run: Run({ load: '100', length: '500', unit: 'Feet', voltage: '120', limit: '5' }), how: 'button' },
  ];
  for (const { language, clicks, run, how } of cases) {
    test(`${language}, ${clicks.join(' ') || 'the start'}: ${JSON.stringify(run)} by ${how}`, async () => {
      const catalogue = shared.catalogues[language];
      const expected = CoreSizing(shared.core, catalogue, { clicks, run, pageAddress: PageAddress() });
      assert.equal(expected.outcome, 'Found');
      const { page, errors } = await Open(language, clicks);
      const before = await Shown(page);
      await FillRun(page, shared.core, catalogue, run, how);
      assert.equal(await Said(page, expected.message), true);
      const after = await Shown(page);
      assert.deepEqual({ ComWS: after.ComWS, ComAM: after.ComAM, search: after.search }, { ...expected.lists, search: expected.search });
      assert.notEqual(after.ComWS.row, before.ComWS.row, 'the case moves the lists');
      assert.deepEqual(await RunShown(page, shared.core, catalogue), { ...run, invalid: [] }, 'every field keeps what was typed');
      assert.equal(await page.$eval('#LookupRecord', (e) => e.textContent), expected.record);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('a run the page cannot answer changes nothing', () => {
  const good = { load: '40', length: '60', voltage: '240' };
  const cases = {
    en: [
      Run({ ...good, length: 'abc' }),
      // Typed in feet with metres chosen.
      Run({ ...good, length: '100 ft' }),
      Run({ ...good, length: '0', unit: 'Feet' }),
      Run({ ...good, length: '10001' }),
      Run({ ...good, voltage: '' }),
      Run({ ...good, voltage: '1001', circuit: 'ThreePhase' }),
      Run({ ...good, limit: '0' }),
      Run({ ...good, limit: '20.5 %' }),
      Run({ ...good, load: '12 A A' }),
      // The load's problem comes first, and with a bad run too.
      Run({ ...good, load: '', voltage: 'abc' }),
      Run({ ...good, length: '60', voltage: '1' }),
      Run({ load: '3000', length: '10', voltage: '240' }),
    ],
    fr: [
      Run({ ...good, length: 'abc' }),
      Run({ ...good, length: '10 000,5 m' }),
      Run({ ...good, voltage: '120,5,5' }),
      Run({ ...good, limit: '20,5' }),
      Run({ ...good, load: '62.5.1' }),
      Run({ load: '15', length: '9999', voltage: '12', limit: '1' }),
    ],
  };
  for (const language of ['en', 'fr']) {
    test(`${language}: each field wrong in turn, and runs no size keeps within the limit`, async () => {
      const catalogue = shared.catalogues[language];
      const clicks = ['AmbCmnd'];
      const { page, errors } = await Open(language, clicks);
      // A size chosen first: nothing may move it.
      await Choose(page, 'ComWS', 3);
      const before = await Shown(page);
      const outcomes = new Set();
      for (const run of cases[language]) {
        const step = JSON.stringify(run);
        const expected = CoreSizing(shared.core, catalogue, { clicks, row: 3, run });
        assert.notEqual(expected.outcome, 'Found', step);
        outcomes.add(`${expected.outcome} ${expected.field}`);
        await FillRun(page, shared.core, catalogue, run, 'button');
        assert.equal(await Said(page, expected.message), true, step);
        const after = await Shown(page);
        const faulty = kFieldIds[expected.field];
        assert.deepEqual({ ...after, focused: '' }, { ...before, focused: '' }, step);
        assert.equal(after.focused, faulty ?? 'FindSizeCmd', `${step}: the focus goes to the field at fault`);
        assert.deepEqual(await RunShown(page, shared.core, catalogue), { ...run, invalid: faulty ? [faulty] : [] }, step);
      }
      assert.ok(outcomes.has('NoSize None') && outcomes.has('BadInput Length'), [...outcomes].join(', '));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a field marked wrong is cleared as it is typed in, or by an answer', async () => {
    const catalogue = {};
    const { page } = await Open('en');
    await FillRun(page, shared.core, catalogue, Run({ ...good, voltage: '0' }), 'Enter');
    await page.waitForFunction(() => document.getElementById('VoltageEdit').getAttribute('aria-invalid') === 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'VoltageEdit');
    await page.type('#VoltageEdit', '1');
    assert.deepEqual((await RunShown(page, shared.core, catalogue)).invalid, []);
    await FillRun(page, shared.core, catalogue, Run({ ...good, limit: '50' }), 'Enter');
    await page.waitForFunction(() => document.getElementById('DropLimitEdit').getAttribute('aria-invalid') === 'true');
    await FillRun(page, shared.core, catalogue, Run(good), 'Enter');
    assert.equal(await Said(page, CoreSizing(shared.core, catalogue, { run: Run(good) }).message), true);
    assert.deepEqual((await RunShown(page, shared.core, catalogue)).invalid, []);
    await page.close();
  });
});

describe('the link', () => {
  const made = [
    { language: 'en', clicks: ['CondCmnd', 'AmbCmnd'], run: Run({ load: '40', length: '60', voltage: '240' }) },
    { language: 'fr', clicks: ['MaterCmnd', 'TempCmnd'], run: Run({ load: '62,5', length: '300,5 pi', unit: 'Feet', voltage: '208', circuit: 'ThreePhase', limit: '2,5' }) },
  ];
  for (const { language, clicks, run } of made) {
    test(`${language}: carries the run, and reopens it in either language with the same fields and record`, async () => {
      const catalogue = shared.catalogues[language];
      const expected = CoreSizing(shared.core, catalogue, { clicks, run, pageAddress: PageAddress() });
      assert.equal(expected.outcome, 'Found');
      const { page } = await Open(language, clicks);
      await FillRun(page, shared.core, catalogue, run);
      assert.equal(await Said(page, expected.message), true);
      const sized = await Shown(page);
      assert.equal(sized.search, expected.search);
      assert.match(sized.search, /&length=/);
      const record = await page.$eval('#LookupRecord', (e) => e.textContent);
      await page.close();

      for (const opening of ['en', 'fr']) {
        const openingCatalogue = shared.catalogues[opening];
        const { page: opened, errors } = await Open(opening, [], sized.search);
        const shown = await Shown(opened);
        // In the other language only the lookup and its link are the same: the texts are its own.
        const keys = opening === language ? Object.keys(sized).filter((key) => key !== 'focused') : ['ComWS', 'ComAM', 'search', 'metal'];
        const pick = (from) => Object.fromEntries(keys.map((key) => [key, from[key]]));
        assert.deepEqual(pick(shown), pick(sized), opening);
        const core = shared.core.openLink(sized.search, Tr(openingCatalogue, '.'));
        try {
          assert.deepEqual(await RunShown(opened, shared.core, openingCatalogue), { ...CoreFields(shared.core, core), invalid: [] });
          assert.equal(await opened.$eval('#LookupRecord', (e) => e.textContent), core.record(PageAddress(), openingCatalogue));
        } finally {
          core.delete();
        }
        if (opening === language) {
          assert.equal(await opened.$eval('#LookupRecord', (e) => e.textContent), record, 'the same record');
          // Find size again with the refilled fields: the same answer, and the same link.
          await opened.click('#FindSizeCmd');
          assert.equal(await Said(opened, expected.message), true);
          assert.equal((await Shown(opened)).search, sized.search);
        }
        assert.deepEqual(errors, []);
        await opened.close();
      }
    });
  }

  // A good link with a run, then the same broken in each way a hand or a tool may break it.
  const lookup = '?material=0&installation=0&insulation=1&ambient=1&conductors=0&size=8';
  const run = '&load=40&length=60&unit=m&voltage=240&circuit=1&limit=3';
  const hostile = {
    'no voltage': run.replace('&voltage=240', ''),
    'no limit': run.replace('&limit=3', ''),
    'the load alone': '&load=40',
    'the length twice': `${run}&length=60`,
    'a length of letters': run.replace('length=60', 'length=abc'),
    'a length of 0': run.replace('length=60', 'length=0'),
    'a negative length': run.replace('length=60', 'length=-60'),
    'a length written another way': run.replace('length=60', 'length=60.0'),
    'a length with a comma': run.replace('length=60', 'length=60,5'),
    'a length beyond 10 km': run.replace('length=60', 'length=10001'),
    'a huge length': run.replace('length=60', `length=${'9'.repeat(19)}`),
    'a huger length': run.replace('length=60', `length=${'9'.repeat(400)}`),
    'a huge voltage': run.replace('voltage=240', 'voltage=1000000000'),
    'an exponent': run.replace('load=40', 'load=4e1'),
    'an escaped point': run.replace('length=60', 'length=60%2E5'),
    'an escaped unit': run.replace('unit=m', 'unit=%6D'),
    'an escaped key': run.replace('length=', 'l%65ngth='),
    'a unit of km': run.replace('unit=m', 'unit=km'),
    'two phases': run.replace('circuit=1', 'circuit=2'),
    'an empty limit': run.replace('limit=3', 'limit='),
    'a limit over 20': run.replace('limit=3', 'limit=25'),
    'a key without a value': `${run}&length`,
    'script': run.replace('unit=m', 'unit=<script>alert(1)</script>'),
  };

  test('opens the sizing when the run is sound, and the lookup alone for a bad, partial or hostile run', async () => {
    const opens = (query) => {
      const session = shared.core.openLink(query, '.');
      try {
        return session && { search: session.link(), fields: CoreFields(shared.core, session) };
      } finally {
        session?.delete();
      }
    };
    const sound = opens(lookup + run);
    assert.notDeepEqual(sound.fields, StartFields(shared.core), 'the good link carries its run');
    const { page } = await Open('en', [], lookup + run);
    assert.deepEqual({ search: (await Shown(page)).search, fields: await RunShown(page, shared.core, {}) }, { search: sound.search, fields: { ...sound.fields, invalid: [] } });
    await page.close();

    for (const [name, broken] of Object.entries(hostile)) {
      const query = lookup + broken;
      const expected = opens(query) ?? opens('');
      const start = ClickedSession(shared.core, {});
      const startSearch = start.link();
      start.delete();
      const { page: opened, errors } = await Open('en', [], query);
      const shown = await Shown(opened);
      const fields = await RunShown(opened, shared.core, {});
      assert.deepEqual(fields, { ...StartFields(shared.core), invalid: [] }, `${name}: the form at its start`);
      // The lookup opens without its run, or the start state where the lookup breaks too, as
      // the record's link says; the address stays as it was until the lookup changes.
      const record = await opened.$eval('#LookupRecord', (e) => e.textContent);
      assert.equal(record.match(/https?:\/\/\S+/)?.[0], PageAddress() + (expected?.search ?? startSearch), name);
      assert.doesNotMatch(record, /load=/, name);
      assert.equal(shown.search, new URL(shared.url + query).search, name);
      assert.deepEqual(errors, [], name);
      await opened.close();
    }
  });
});

describe('the fields', () => {
  for (const language of ['en', 'fr']) {
    test(`${language}: named as the core names them, in reading order from the keyboard`, async () => {
      const tr = (english) => Tr(shared.catalogues[language], english);
      const texts = shared.core.windowTexts();
      const { page } = await Open(language);
      const named = [
        ['loadFieldName', 'textbox', 'LoadEdit'],
        ['runLengthFieldName', 'textbox', 'RunLengthEdit'],
        ['runUnitFieldName', 'combobox', 'RunUnitBox'],
        ['voltageFieldName', 'textbox', 'VoltageEdit'],
        ['circuitFieldName', 'combobox', 'CircuitBox'],
        ['dropLimitFieldName', 'textbox', 'DropLimitEdit'],
        ['findSizeCaption', 'button', 'FindSizeCmd'],
      ];
      for (const [key, role, id] of named) {
        const found = await page.$(`::-p-aria([name="${tr(texts[key])}"][role="${role}"])`);
        assert.equal(await found?.evaluate((e) => e.id), id, key);
      }
      const choices = await page.evaluate(() => ['RunUnitBox', 'CircuitBox'].map((id) => [.../** @type {HTMLSelectElement} */ (document.getElementById(id)).options].map((o) => o.textContent)));
      assert.deepEqual(choices, [[tr(texts.metresCaption), tr(texts.feetCaption)], [tr(texts.singlePhaseCaption), tr(texts.threePhaseCaption)]]);
      await page.focus('#LoadEdit');
      const order = ['LoadEdit'];
      for (let i = 1; i < named.length; i++) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(order, named.map(([, , id]) => id));
      await page.close();
    });
  }
});
