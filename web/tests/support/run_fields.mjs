// The load's and the run's fields as a test fills them and reads them back, and the core's
// answer for the same fields. Units and circuits are named by the core's codes; the page's
// choices are found by their captions, as a person finds them.
import { AfterClicks, Tr } from './core_session.mjs';

const kUnitCaptions = { Metres: 'metresCaption', Feet: 'feetCaption' };
const kCircuitCaptions = { SinglePhaseOrDc: 'singlePhaseCaption', ThreePhase: 'threePhaseCaption' };
const kEdits = [['load', 'LoadEdit'], ['length', 'RunLengthEdit'], ['voltage', 'VoltageEdit'], ['limit', 'DropLimitEdit']];
// The fields that can be at fault, by the core's name for each.
export const kFieldIds = { Load: 'LoadEdit', Length: 'RunLengthEdit', Voltage: 'VoltageEdit', Limit: 'DropLimitEdit' };

function NameOf(codes, code) {
  return Object.keys(codes).find((name) => codes[name] === code);
}

// Types each field given over what it held (one left out keeps its text) and chooses the unit
// and the circuit named; then Enter in the last field typed, or Find size.
export async function FillRun(page, core, catalogue, run, how = 'Enter') {
  const texts = core.windowTexts();
  for (const [key, id] of kEdits) {
    if (run[key] === undefined) continue;
    await page.$eval(`#${id}`, (field) => (field.value = ''));
    await page.type(`#${id}`, run[key]);
  }
  for (const [id, captions, name] of [['RunUnitBox', kUnitCaptions, run.unit], ['CircuitBox', kCircuitCaptions, run.circuit]]) {
    if (name === undefined) continue;
    const caption = Tr(catalogue, texts[captions[name]]);
    const chosen = await page.$eval(`#${id}`, (box, text) => {
      const index = [...box.options].findIndex((option) => option.textContent === text);
      box.selectedIndex = index;
      box.dispatchEvent(new Event('change', { bubbles: true }));
      return index;
    }, caption);
    if (chosen < 0) throw new Error(`${id} has no choice ${caption}`);
  }
  if (how === 'Enter') {
    const last = [...kEdits].reverse().find(([key]) => run[key] !== undefined);
    await page.focus(`#${last ? last[1] : 'LoadEdit'}`);
    await page.keyboard.press('Enter');
  } else {
    await page.click('#FindSizeCmd');
  }
}

// What the fields hold, the unit and circuit by their codes' names, and which are marked wrong.
export async function RunShown(page, core, catalogue) {
  const texts = core.windowTexts();
  const shown = await page.evaluate((edits) => ({
    ...Object.fromEntries(edits.map(([key, id]) => [key, /** @type {HTMLInputElement} */ (document.getElementById(id)).value])),
    unit: /** @type {HTMLSelectElement} */ (document.getElementById('RunUnitBox')).selectedOptions[0]?.textContent,
    circuit: /** @type {HTMLSelectElement} */ (document.getElementById('CircuitBox')).selectedOptions[0]?.textContent,
    invalid: [...document.querySelectorAll('#LoadForm [aria-invalid="true"]')].map((e) => e.id),
  }), kEdits);
  const named = (captions, caption) => Object.keys(captions).find((name) => Tr(catalogue, texts[captions[name]]) === caption);
  return { ...shown, unit: named(kUnitCaptions, shown.unit), circuit: named(kCircuitCaptions, shown.circuit) };
}

// The fields as the page starts them: all empty but the usual limit, the first choices.
export function StartFields(core) {
  return { load: '', length: '', unit: 'Metres', voltage: '', circuit: 'SinglePhaseOrDc', limit: core.windowTexts().usualDropLimit };
}

// The fields a session's run gives back, in the same form, or the start's fields for none.
export function CoreFields(core, session) {
  const fields = session.sizingFields();
  if (!fields) return StartFields(core);
  return { ...fields, unit: NameOf(core.LengthUnit, fields.unit), circuit: NameOf(core.CircuitKind, fields.circuit) };
}

// The core's answer for the same clicks, size chosen and fields, the fields as the page holds
// them at the start where the test leaves one out: the lookup it leaves and the record at that
// address.
/**
 * @param {any} core
 * @param {any} catalogue
 * @param {{ clicks?: string[], row?: number, run?: Record<string, string>, pageAddress?: string }} lookup
 */
export function CoreSizing(core, catalogue, { clicks = [], row, run, pageAddress }) {
  const fields = { ...StartFields(core), ...run };
  return AfterClicks(core, catalogue, clicks, (session) => {
    if (row !== undefined) session.chooseSize(row);
    const answer = session.sizeForRun(fields.load, fields.length, core.LengthUnit[fields.unit], fields.voltage,
      core.CircuitKind[fields.circuit], fields.limit, catalogue);
    const view = session.view();
    return {
      outcome: NameOf(core.LoadOutcome, answer.outcome),
      field: NameOf(core.SizingField, answer.field),
      message: answer.message,
      lists: { ComWS: { labels: view.sizeLabels, row: view.sizeRow }, ComAM: { labels: view.ampacityLabels, row: view.ampacityRow } },
      search: session.link(),
      fields: CoreFields(core, session),
      record: pageAddress ? session.record(pageAddress, catalogue) : undefined,
    };
  });
}
