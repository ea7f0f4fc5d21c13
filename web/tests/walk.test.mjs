// A random walk through the page, checked against the core after every action: a fixed seed
// and a fresh one (AMPACITY_WALK_SEED replays one), both printed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { OpenPage, SharedBrowser } from './support/browser.mjs';

const kActions = Number(process.env.AMPACITY_WALK_ACTIONS ?? 1500);
const kBatch = 100;

// mulberry32: small, and the same numbers for a seed everywhere.
function Random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// What the page must show after each action, from the core alone.
class Expected {
  constructor(core) {
    this.lookup = new core.Lookup();
    const texts = core.windowTexts();
    this.AmbCmnd = texts.startUpAmbientCaption;
    this.NoOfWCmd = this.lookup.firstConductorCaption();
    this.frame1 = texts.baseConditionCaption;
    this.frame2 = texts.startUpCorrectionCaption;
    this.displayShown = false;
  }
  tiCom3() {
    const caption = this.lookup.appliedTablesCaption();
    if (caption) this.frame2 = caption;
  }
  rule() {
    this.displayShown = this.lookup.showsCorrectedAmpacity();
  }
  act([kind, id, row]) {
    const l = this.lookup;
    if (kind === 'choose') return l.selectSize(row);
    if (id === 'MaterCmnd') l.toggleMaterial();
    if (id === 'CondCmnd') {
      l.toggleInstallation();
      this.NoOfWCmd = l.firstConductorCaption();
    }
    if (id === 'TempCmnd') {
      l.cycleInsulation();
      this.AmbCmnd = l.firstAmbientCaption();
    }
    if (id === 'AmbCmnd') this.AmbCmnd = l.nextAmbStep();
    if (id === 'NoOfWCmd') this.NoOfWCmd = l.nextNoOfWStep();
    if (id !== 'MaterCmnd') {
      this.rule();
      this.tiCom3();
    }
  }
  shown() {
    const l = this.lookup;
    const rows = (labels) => ({ labels, row: l.wsIndex() });
    return {
      title: l.windowCaption(),
      caption: l.windowCaption(),
      frame1: this.frame1,
      frame2: this.frame2,
      MaterCmnd: l.materialCaption(),
      CondCmnd: l.installationCaption(),
      TempCmnd: l.insulationCaption(),
      AmbCmnd: this.AmbCmnd,
      NoOfWCmd: this.NoOfWCmd,
      ComWS: rows(l.sizeLabels()),
      ComAM: rows(l.ampacityLabels()),
      display: l.correctedText('.'),
      displayShown: this.displayShown,
      metal: l.materCode() === 0 ? 'rgb(128, 0, 0)' : 'rgb(0, 0, 192)',
      search: `?material=${l.materCode()}&installation=${l.condCode()}&insulation=${l.tempCode()}` +
        `&ambient=${l.ambientStep()}&conductors=${l.conductorStep()}&size=${l.wsIndex()}`,
      // Every button gives the size list the focus, and choosing a row keeps it where it is.
      focused: 'ComWS',
    };
  }
}

function Actions(random, count, sizeCount) {
  const buttons = ['MaterCmnd', 'CondCmnd', 'TempCmnd', 'AmbCmnd', 'NoOfWCmd'];
  const actions = [];
  for (let i = 0; i < count; i++) {
    const pick = random();
    if (pick < 0.6) actions.push(['click', buttons[Math.floor(random() * buttons.length)]]);
    // The row is drawn over the longer list; the walk keeps it inside the list in force.
    else actions.push(['choose', pick < 0.8 ? 'ComWS' : 'ComAM', Math.floor(random() * sizeCount)]);
  }
  return actions;
}

// Runs actions in the page and reads back what it shows after each.
function RunInPage(page, actions) {
  return page.evaluate((list) => list.map(([kind, id, row]) => {
    const element = document.getElementById(id);
    if (kind === 'click') {
      element.click();
    } else {
      element.selectedIndex = Math.min(row, element.options.length - 1);
      element.dispatchEvent(new Event('change', { bubbles: true }));
    }
    return { row: kind === 'choose' ? element.selectedIndex : undefined, shown: window.ampacityShown() };
  }), actions);
}

const shared = SharedBrowser();

const fresh = Number(process.env.AMPACITY_WALK_SEED ?? Math.floor(Math.random() * 2 ** 31));
for (const seed of [1802, fresh]) {
  test(`random walk of ${kActions} actions, seed ${seed}`, async () => {
    console.log(`walk: seed ${seed}, ${kActions} actions (AMPACITY_WALK_SEED=${seed} replays it)`);
    const random = Random(seed);
    const { page, errors } = await OpenPage(shared.browser, shared.url);
    const expected = new Expected(shared.core);
    const actions = Actions(random, kActions, 25);
    try {
      for (let start = 0; start < actions.length; start += kBatch) {
        const batch = actions.slice(start, start + kBatch);
        const results = await RunInPage(page, batch);
        results.forEach((result, i) => {
          const action = batch[i];
          const step = `action ${start + i + 1} ${JSON.stringify(action)}, seed ${seed}`;
          expected.act(action[0] === 'choose' ? ['choose', action[1], result.row] : action);
          assert.deepEqual(result.shown, expected.shown(), step);
        });
      }
      assert.deepEqual(errors, []);
    } finally {
      expected.lookup.delete();
      await page.close();
    }
  });
}
