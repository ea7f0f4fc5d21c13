// A random walk through the page, the load field among its controls, checked against the core
// after every action: a fixed seed and a fresh one (AMPACITY_WALK_SEED replays one), both
// printed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { OpenPage, SharedBrowser } from './support/browser.mjs';
import { ClickCommand, ClickedSession } from './support/core_session.mjs';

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

// What the page must show after each action: the view of a session of the core's own, given
// the same events.
class Expected {
  constructor(core) {
    this.core = core;
    this.session = ClickedSession(core, {});
  }
  /** @param {[string, string, number?] | (string | number)[]} action */
  act([kind, id, row]) {
    const s = this.session;
    if (kind === 'load') return s.sizeForLoad(id, {});
    if (kind === 'choose') return id === 'ComWS' ? s.chooseSize(row) : s.chooseAmpacity(row);
    ClickCommand(this.core, s, id);
  }
  shown() {
    const v = this.session.view();
    const { red, green, blue } = v.textColour;
    return {
      title: v.windowCaption,
      caption: v.windowCaption,
      frame1: v.frame1Caption,
      frame2: v.frame2Caption,
      MaterCmnd: v.materCaption,
      CondCmnd: v.condCaption,
      TempCmnd: v.tempCaption,
      AmbCmnd: v.ambCaption,
      NoOfWCmd: v.noOfWCaption,
      ComWS: { labels: v.sizeLabels, row: v.sizeRow },
      ComAM: { labels: v.ampacityLabels, row: v.ampacityRow },
      display: v.displayText,
      displayShown: v.displayShown,
      metal: `rgb(${red}, ${green}, ${blue})`,
      search: this.session.link(),
      // Every button gives the size list the focus, and choosing a row keeps it where it is.
      focused: 'ComWS',
    };
  }
}

// Loads some size carries, some none does, and some that are not loads.
const kLoads = ['62.5', '15', '100 A', '250', '999', '3000', 'abc', '0', '1,5', ''];

function Actions(random, count, sizeCount) {
  const buttons = ['MaterCmnd', 'CondCmnd', 'TempCmnd', 'AmbCmnd', 'NoOfWCmd'];
  const actions = [];
  for (let i = 0; i < count; i++) {
    const pick = random();
    if (pick < 0.6) actions.push(['click', buttons[Math.floor(random() * buttons.length)]]);
    else if (pick >= 0.9) actions.push(['load', kLoads[Math.floor(random() * kLoads.length)]]);
    // The row is drawn over the longer list; the walk keeps it inside the list in force.
    else actions.push(['choose', pick < 0.8 ? 'ComWS' : 'ComAM', Math.floor(random() * sizeCount)]);
  }
  return actions;
}

// Runs actions in the page and reads back what it shows after each.
function RunInPage(page, actions) {
  return page.evaluate((list) => list.map(([kind, id, row]) => {
    if (kind === 'load') {
      /** @type {HTMLInputElement} */ (document.getElementById('LoadEdit')).value = id;
      /** @type {HTMLFormElement} */ (document.getElementById('LoadForm')).requestSubmit();
      return { shown: window.ampacityShown() };
    }
    const element = /** @type {HTMLSelectElement} */ (document.getElementById(id));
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
      expected.session.delete();
      await page.close();
    }
  });
}
