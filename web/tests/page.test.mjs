// The page in Debian's chromium: what it shows and what each control does, against the core.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Choose, OpenPage, SharedBrowser, Shown } from './support/browser.mjs';
import { DrawnContrast } from './support/pixels.mjs';

const kCopper = 'rgb(128, 0, 0)';
const kAluminum = 'rgb(0, 0, 192)';
const kStartQuery = '?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=0';

const shared = SharedBrowser();

function Open(options = {}, query = '') {
  return OpenPage(shared.browser, shared.url + query, options);
}

async function Clicks(page, ...ids) {
  for (const id of ids) await page.click(`#${id}`);
}

function CoreLists(steps) {
  const session = new shared.core.Session('.');
  try {
    steps(session);
    const view = session.view();
    return { sizes: view.sizeLabels, amps: view.ampacityLabels, caption: view.windowCaption };
  } finally {
    session.delete();
  }
}

describe('the start state', () => {
  test('shows the window as it loads, with the core\'s lists', async () => {
    const { page, errors, foreign } = await Open();
    const shown = await Shown(page);
    const start = CoreLists(() => {});
    assert.equal(shown.title, 'CEC Ampacity Table 2');
    assert.equal(shown.caption, 'CEC Ampacity Table 2');
    assert.equal(shown.frame1, 'For 30\u00B0C Ambient Temp.');
    assert.equal(shown.frame2, 'Correction factors');
    assert.deepEqual([shown.MaterCmnd, shown.CondCmnd, shown.TempCmnd, shown.AmbCmnd, shown.NoOfWCmd],
      ['CU', 'Raceway or\u00A0Cable', 'Insulation 60\u00B0C', 'Ambient 30\u00B0C ', 'Wires\u00A0# 1-3']);
    assert.deepEqual(shown.ComWS, { labels: start.sizes, row: 0 });
    assert.deepEqual(shown.ComAM, { labels: start.amps, row: 0 });
    assert.equal(shown.ComWS.labels[0], '     14 AWG');
    assert.equal(shown.ComAM.labels[0], '     15 A');
    assert.equal(shown.display, '=15 A  (I \u00D7 1 \u00D7 1)');
    assert.equal(shown.displayShown, false);
    assert.equal(shown.metal, kCopper);
    assert.equal(shown.focused, 'ComWS');
    assert.equal(shown.search, kStartQuery);
    const names = await page.evaluate(() =>
      Object.fromEntries([...document.querySelectorAll('[aria-label]')].map((e) => [e.id, e.getAttribute('aria-label')])));
    assert.deepEqual(names, {
      MaterCmnd: 'Conductor material: CU',
      CondCmnd: 'Installation: Raceway or Cable',
      TempCmnd: 'Insulation rating: Insulation 60 °C',
      AmbCmnd: 'Ambient temperature: Ambient 30 °C',
      NoOfWCmd: 'Number of conductors: Wires # 1-3',
      ExitCmd: 'Exit',
      AboutCmd: 'About',
      ComWS: 'Conductor size',
      ComAM: 'Allowable ampacity',
      CorectAmpacity: 'Corrected ampacity',
    });
    assert.equal(await page.$eval('#CorectAmpacity', (e) => e.getAttribute('aria-live')), 'polite');
    // A page in a browser's tab cannot close itself.
    assert.equal(await page.$eval('button#ExitCmd', (e) => e.hidden), true);
    assert.deepEqual(errors, []);
    assert.deepEqual(foreign, []);
    await page.close();
  });
});

describe('Exit', () => {
  test('in the installed app\'s window, Exit shows, comes before About, and closes the page', async () => {
    const { page } = await Open({ standalone: true });
    assert.equal(await page.$eval('button#ExitCmd', (e) => [e.hidden, e.textContent, e.getAttribute('aria-label')].join('|')), 'false|Exit|Exit');
    await page.focus('#NoOfWCmd');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ExitCmd');
    await page.keyboard.press('Space');
    assert.equal(await page.evaluate(() => window.closedByPage), true);
    await page.close();
  });
});

describe('the buttons', () => {
  const cycles = [
    { button: 'AmbCmnd', captions: ['Ambient 40\u00B0C', 'Ambient 45\u00B0C', 'Ambient 50\u00B0C', 'Ambient 55\u00B0C', 'Ambient 30\u00B0C'] },
    { button: 'NoOfWCmd', captions: ['Wires\u00A0# 4-6', 'Wires\u00A0# 7-24', 'Wires\u00A0# 25-42', 'Wires\u00A0# over 43', 'Wires\u00A0# 1-3'] },
    { button: 'CondCmnd', captions: ['Free Air', 'Raceway or\u00A0Cable'] },
    { button: 'TempCmnd', captions: ['Insulation 75\u00B0C', 'Insulation 90\u00B0C', 'Insulation 60\u00B0C'] },
    { button: 'MaterCmnd', captions: ['AL', 'CU'] },
    { button: 'NoOfWCmd', before: ['CondCmnd'], captions: ['2 Wires', '3 Wires ', '4 Wires', '1 Wire'] },
    { button: 'AmbCmnd', before: ['TempCmnd', 'TempCmnd'], captions: ['Ambient 40\u00B0C', 'Ambient 45\u00B0C',
      'Ambient 50\u00B0C', 'Ambient 55\u00B0C', 'Ambient 60\u00B0C', 'Ambient 70\u00B0C', 'Ambient 75\u00B0C',
      'Ambient 80\u00B0C', 'Ambient 30\u00B0C'] },
  ];
  for (const { button, before: first = [], captions } of cycles) {
    test(`${[...first, button].join(', ')}: ${captions.length} clicks come round`, async () => {
      const { page } = await Open();
      await Clicks(page, ...first);
      for (const caption of captions) {
        await page.click(`#${button}`);
        const shown = await Shown(page);
        assert.equal(shown[button], caption);
        assert.equal(shown.focused, 'ComWS', 'the size list leads after every button');
      }
      await page.close();
    });
  }

  test('the sequence from the start, with the mends of installation and insulation', async () => {
    const { page } = await Open();
    const steps = [
      ['AmbCmnd', { AmbCmnd: 'Ambient 40\u00B0C', frame2: 'Table 5A applied', displayShown: true, display: '=12.3 A  (I \u00D7 0.82 \u00D7 1)' }],
      ['NoOfWCmd', { NoOfWCmd: 'Wires\u00A0# 4-6', frame2: 'Tables 5A and 5C applied', display: '=9.84 A  (I \u00D7 0.82 \u00D7 0.8)' }],
      ['CondCmnd', { CondCmnd: 'Free Air', NoOfWCmd: '1 Wire', caption: 'CEC Ampacity Table 1', frame2: 'Table 5A applied', displayShown: true, display: '=16.4 A  (I \u00D7 0.82 \u00D7 1)' }],
      // The insulation button resets the ambient factor: no table is in force any more, so
      // the display goes and the group box says so.
      ['TempCmnd', { TempCmnd: 'Insulation 75\u00B0C', AmbCmnd: 'Ambient 30\u00B0C', caption: 'CEC Ampacity Table 1', frame2: 'Correction Factors', displayShown: false, display: '=20 A  (I \u00D7 1 \u00D7 1)' }],
      ['NoOfWCmd', { NoOfWCmd: '2 Wires', frame2: 'Table 5B applied', displayShown: true, display: '=18 A  (I \u00D7 1 \u00D7 0.9)' }],
      ['CondCmnd', { NoOfWCmd: 'Wires\u00A0# 1-3', frame2: 'Correction Factors', displayShown: false, caption: 'CEC Ampacity Table 2' }],
    ];
    for (const [button, expected] of steps) {
      await page.click(`#${button}`);
      const shown = await Shown(page);
      for (const [key, value] of Object.entries(expected)) assert.equal(shown[key], value, `${button}: ${key}`);
    }
    await page.close();
  });

  test('the material keeps the size where it exists, and colours the fields', async () => {
    const { page } = await Open();
    await Choose(page, 'ComWS', 12);
    await page.click('#MaterCmnd');
    let shown = await Shown(page);
    assert.equal(shown.MaterCmnd, 'AL');
    assert.equal(shown.ComWS.labels.length, 24);
    assert.equal(shown.ComWS.labels[shown.ComWS.row].trim(), '4/0 AWG');
    assert.equal(shown.ComAM.row, shown.ComWS.row);
    assert.equal(shown.caption, 'CEC Ampacity Table 4');
    assert.equal(shown.metal, kAluminum);
    assert.equal(await page.$eval('#CorectAmpacity', (e) => getComputedStyle(e).color), kAluminum);

    await Choose(page, 'ComWS', -1 + 1);
    await page.click('#MaterCmnd');
    shown = await Shown(page);
    assert.equal(shown.ComWS.labels[0], '  14 AWG', 'back from aluminum, the two-blank label');
    assert.equal(shown.ComWS.labels[shown.ComWS.row].trim(), '12 AWG');
    assert.equal(shown.metal, kCopper);

    // 14 AWG, which aluminum lacks, becomes 12 AWG.
    await Choose(page, 'ComWS', 0);
    await page.click('#MaterCmnd');
    shown = await Shown(page);
    assert.deepEqual([shown.ComWS.row, shown.ComWS.labels[0].trim()], [0, '12 AWG']);
    await page.close();
  });
});

describe('the lists', () => {
  test('follow each other both ways, on change', async () => {
    const { page } = await Open();
    await Choose(page, 'ComWS', 9);
    let shown = await Shown(page);
    assert.equal(shown.ComAM.labels[shown.ComAM.row], '   125 A');
    assert.equal(shown.display, '=125 A  (I \u00D7 1 \u00D7 1)');
    assert.equal(shown.displayShown, false);

    await page.click('#TempCmnd');
    const row230 = (await Shown(page)).ComAM.labels.indexOf('   230 A');
    await Choose(page, 'ComAM', row230);
    shown = await Shown(page);
    assert.equal(shown.ComWS.labels[shown.ComWS.row].trim(), '4/0 AWG');
    assert.match(shown.search, /size=12$/);

    // From the keyboard: the size list's next row brings its ampacity along.
    await page.focus('#ComWS');
    await page.keyboard.press('ArrowDown');
    shown = await Shown(page);
    assert.equal(shown.ComWS.row, 13);
    assert.equal(shown.ComAM.row, 13);
    await page.close();
  });
});

describe('About', () => {
  test('opens a modal message with the About text and one OK, then the size list leads', async () => {
    const { page } = await Open();
    await page.click('#AboutCmd');
    const dialog = await page.$eval('dialog#AboutMessage', (d) => ({
      open: d.open,
      modal: d.matches(':modal'),
      title: d.querySelector('h2').textContent,
      text: d.querySelector('#AboutText').textContent,
      buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
    }));
    const texts = shared.core.windowTexts();
    assert.equal(dialog.open && dialog.modal, true);
    assert.equal(dialog.title, 'About Kovrel');
    assert.equal(dialog.text.split('\n').length - 1, 7, 'seven line feeds');
    assert.ok(dialog.text.startsWith('The ampacities and correction factors shown here come from the 2002\u00A0Canadian'));
    assert.ok(dialog.text.includes(texts.website));
    assert.ok(dialog.text.endsWith('Kovrel Ampacity is made by Kovrel.\n'));
    assert.deepEqual(dialog.buttons, ['OK']);
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('dialog#AboutMessage', (d) => d.open), false);
    // The dialog's close event, which gives the list the focus, comes in a task of its own.
    await page.waitForFunction(() => document.activeElement?.id === 'ComWS', { timeout: 5000 }).catch(() => {});
    assert.equal((await Shown(page)).focused, 'ComWS');
    await page.close();
  });
});

describe('languages', () => {
  const cases = [
    { languages: ['fr-CA', 'en'], french: true },
    { languages: ['de-DE', 'fr'], french: true },
    { languages: ['fr_FR'], french: true },
    { languages: ['en-GB', 'fr-CA'], french: false },
    { languages: ['de-DE', 'es'], french: false },
    { languages: [], french: false },
  ];
  for (const { languages, french } of cases) {
    test(`${JSON.stringify(languages)}: ${french ? 'French' : 'English'}`, async () => {
      const { page, errors } = await Open({ languages });
      await page.click('#AmbCmnd');
      const shown = await Shown(page);
      const lang = await page.evaluate(() => document.documentElement.lang);
      if (french) {
        assert.equal(lang, 'fr-CA');
        assert.equal(shown.caption, 'Courant admissible, tableau 2 du CC\u00C9');
        assert.equal(shown.title, shown.caption);
        assert.equal(shown.frame1, 'Pour temp. ambiante de 30\u00A0\u00B0C');
        assert.equal(shown.display, '=12,3 A  (I \u00D7 0,82 \u00D7 1)');
        await page.click('#AboutCmd');
        const about = await page.$eval('dialog#AboutMessage', (d) => [d.querySelector('h2').textContent, d.querySelector('#AboutText').textContent]);
        assert.equal(about[0], '\u00C0 propos de Kovrel');
        assert.ok(about[1].endsWith('Kovrel Ampacity est con\u00E7u par Kovrel.\n'));
      } else {
        assert.equal(lang, 'en');
        assert.equal(shown.caption, 'CEC Ampacity Table 2');
        assert.equal(shown.display, '=12.3 A  (I \u00D7 0.82 \u00D7 1)');
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('phones and zoom', () => {
  // 320 to 414 px wide phones, and 640 px: a 1280 px screen at 200 %.
  for (const width of [320, 360, 414, 640]) {
    test(`${width} px: nothing sideways, targets of 44 px, text of 16 px`, async () => {
      const { page } = await Open({ width, height: 700, mobile: width < 640 });
      await Clicks(page, 'AmbCmnd', 'NoOfWCmd');
      await Choose(page, 'ComWS', 24);
      const fit = await page.evaluate(() => {
        const controls = [.../** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('button, select, output'))].filter((e) => !e.hidden && !e.closest('dialog'));
        const texts = [.../** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('h1, legend, button, select, output'))].filter((e) => !e.hidden && !e.closest('dialog'));
        return {
          overflow: document.documentElement.scrollWidth - window.innerWidth,
          small: controls.map((e) => /** @type {const} */ ([e.id, e.getBoundingClientRect()])).filter(([, r]) => r.width < 44 || r.height < 44).map(([id]) => id),
          outside: controls.map((e) => /** @type {const} */ ([e.id, e.getBoundingClientRect()])).filter(([, r]) => r.left < 0 || r.right > window.innerWidth).map(([id]) => id),
          tiny: texts.filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id),
          clipped: texts.filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.id),
        };
      });
      assert.deepEqual(fit, { overflow: 0, small: [], outside: [], tiny: [], clipped: [] });
      await page.close();
    });
  }
});

describe('contrast as drawn', () => {
  for (const dark of [false, true]) {
    for (const material of ['CU', 'AL']) {
      test(`${dark ? 'dark' : 'light'}, ${material}: every text at 4.5:1 or more`, async () => {
        const { page } = await Open({ dark });
        await page.click('#AmbCmnd');
        if (material === 'AL') await page.click('#MaterCmnd');
        await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).blur());
        const boxes = await page.evaluate(() =>
          [.../** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('h1, legend, button, select, output'))].filter((e) => !e.hidden && e.offsetParent)
            .map((e) => {
              const r = e.getBoundingClientRect();
              // Inside the border, which is not text.
              return { id: e.id || e.tagName, x: r.x + 3, y: r.y + 3, width: r.width - 6, height: r.height - 6 };
            }));
        for (const { id, ...clip } of boxes) {
          const png = await page.screenshot({ clip, type: 'png' });
          const ratio = await DrawnContrast(shared.browser, png);
          assert.ok(ratio >= 4.5, `${id}: ${ratio.toFixed(2)}:1`);
        }
        await page.close();
      });
    }
  }
});

describe('keyboard', () => {
  test('Tab reaches every control in the window\'s order, each with a visible focus', async () => {
    const { page } = await Open();
    await page.click('#AmbCmnd');
    const order = [];
    for (let i = 0; i < 7; i++) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e);
        return [e.id, style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2];
      }));
    }
    assert.deepEqual(order, [['ComAM', true], ['MaterCmnd', true], ['CondCmnd', true], ['TempCmnd', true],
      ['AmbCmnd', true], ['NoOfWCmd', true], ['AboutCmd', true]]);
    await page.close();
  });
});

describe('links', () => {
  test('the link carries the lookup, and opening it shows the same', async () => {
    const journeys = [
      [],
      ['MaterCmnd'],
      ['CondCmnd', 'NoOfWCmd', 'NoOfWCmd', 'AmbCmnd'],
      ['TempCmnd', 'TempCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd', 'AmbCmnd'],
      ['MaterCmnd', 'CondCmnd', 'TempCmnd', 'NoOfWCmd', 'NoOfWCmd', 'NoOfWCmd'],
    ];
    for (const [index, journey] of journeys.entries()) {
      const { page } = await Open();
      await Clicks(page, ...journey);
      await Choose(page, 'ComAM', 7 + index);
      const made = await Shown(page);
      await page.close();
      const { page: opened, errors } = await Open({}, made.search);
      const shown = await Shown(opened);
      for (const key of ['caption', 'MaterCmnd', 'CondCmnd', 'TempCmnd', 'NoOfWCmd', 'ComWS', 'ComAM', 'display', 'displayShown', 'metal', 'search', 'frame2']) {
        assert.deepEqual(shown[key], made[key], `${journey.join(',')}: ${key}`);
      }
      assert.deepEqual(errors, []);
      await opened.close();
    }
  });

  // The core's tests read every kind of bad link; here, that the page opens the start state
  // for one the parser refuses, one out of range and one hostile, and a lookup for a good one.
  // The address stays as it was until the lookup changes (tests/link_status.test.mjs).
  const good = 'material=0&installation=0&insulation=2&ambient=0&conductors=0&size=0';
  const bad = [
    '?material=0&installation=0&insulation=2&ambient=0&conductors=0&size=01',
    '?material=1&installation=0&insulation=2&ambient=0&conductors=0&size=24',
    '?<script>alert(1)</script>',
  ];
  test(`${bad.length} bad links open the start state, without an error`, async () => {
    for (const query of bad) {
      const { page, errors } = await Open({}, query);
      const shown = await Shown(page);
      assert.equal(shown.search, new URL(shared.url + query).search, query);
      assert.equal(shown.ComWS.row, 0, query);
      assert.equal(shown.AmbCmnd, 'Ambient 30\u00B0C ', query);
      assert.deepEqual(errors, [], query);
      await page.close();
    }
    // The same with every value good is a lookup: the table above tests the parser, not luck.
    const { page } = await Open({}, `?${good.replace('size=0', 'size=3')}`);
    assert.equal((await Shown(page)).ComWS.row, 3);
    await page.close();
  });
});

describe('a page of its own', () => {
  test('nothing stored, no other host, the policy sent, and installable', async () => {
    const { page, foreign } = await Open();
    await Clicks(page, 'AmbCmnd', 'MaterCmnd', 'AboutCmd');
    await page.keyboard.press('Escape');
    const stored = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0 });
    assert.deepEqual(foreign, []);
    const response = await fetch(shared.url);
    assert.match(response.headers.get('content-security-policy'), /script-src 'self' 'wasm-unsafe-eval';/);
    const manifest = await (await fetch(`${shared.url}manifest.webmanifest`)).json();
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.name, shared.core.windowTexts().appName);
    assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`), ['192x192 any', '512x512 any', '192x192 maskable']);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.close();
  });
});
