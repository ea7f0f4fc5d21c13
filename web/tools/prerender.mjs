// The start state written into the page by the build, in the native core's English, so that the
// first paint needs only the page and its style sheet; the page's script draws the same over it
// once the core is there, or another language, or a link's lookup.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { repoRoot } from './core.mjs';
import { EscapedHtml } from './site_worker.mjs';

// The French of the desktop's translation file, English text to French text: the few texts
// shown before the core can choose a language are written in both.
function French() {
  const ts = readFileSync(path.join(repoRoot, 'ui/translations/kovrel-ampacity_fr.ts'), 'utf8');
  const unescaped = (xml) => xml.replace(/&(#x[0-9a-f]+|#[0-9]+|quot|apos|lt|gt|amp);/gi, (_, name) =>
    ({ quot: '"', apos: "'", lt: '<', gt: '>', amp: '&' })[name] ??
      String.fromCodePoint(Number(name.slice(1).replace(/^x/i, '0x'))));
  const french = {};
  for (const [, message] of ts.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const [source, translation] = ['source', 'translation'].map((tag) => new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`).exec(message)?.[1]);
    if (source !== undefined && translation !== undefined) french[unescaped(source)] = unescaped(translation);
  }
  return french;
}

// What the page shows at the start, as the page's load draws it: the start state, and the
// load's one poll that brings the size list's row to the ampacity list.
export function StartState(core) {
  const session = new core.Session('.');
  session.chooseSize(session.view().sizeRow);
  const view = session.view();
  session.delete();
  return { core, view, texts: core.windowTexts(), french: French() };
}

const Button = (caption, role) => ({ core, view, texts }) =>
  ({ text: view[caption], attributes: { 'aria-label': core.spokenName(texts[role], view[caption]) } });
const Text = (key) => ({ texts }) => ({ text: texts[key] });
// A choice of fixed captions, the first chosen.
const Choice = (captions) => ({ texts }) => ({ options: [captions.map((key) => texts[key]), 0] });
const List = (labels, row, name) => ({ view, texts }) =>
  ({ options: [view[labels], view[row]], attributes: { 'aria-label': texts[name] } });

// Element id, and what the build writes into that element, which the page's file leaves empty:
// its text, its options and selected row, its attributes (false leaves one out).
/** @type {[string, (state: any) => any][]} */
export const kPrerendered = [
  ['Caption', ({ view }) => ({ text: view.windowCaption })],
  ['Frame1Caption', ({ view }) => ({ text: view.frame1Caption })],
  ['Frame2Caption', ({ view }) => ({ text: view.frame2Caption })],
  ['ComWS', List('sizeLabels', 'sizeRow', 'sizeListName')],
  ['ComAM', List('ampacityLabels', 'ampacityRow', 'ampacityListName')],
  ['MaterCmnd', Button('materCaption', 'materialRole')],
  ['CondCmnd', Button('condCaption', 'installationRole')],
  ['TempCmnd', Button('tempCaption', 'insulationRole')],
  ['AmbCmnd', Button('ambCaption', 'ambientRole')],
  ['NoOfWCmd', Button('noOfWCaption', 'conductorsRole')],
  ['ExitCmd', Button('exitCaption', 'exitRole')],
  ['AboutCmd', Button('aboutCaption', 'aboutRole')],
  ['CorectAmpacity', ({ view, texts }) =>
    ({ text: view.displayText, attributes: { 'aria-label': texts.displayName, hidden: !view.displayShown } })],
  // The load field, the record's buttons, the help and the schedule; their statuses start
  // empty.
  ['LoadLabel', Text('loadFieldName')],
  ['RunLengthLabel', Text('runLengthFieldName')],
  ['RunUnitBox', Choice(['metresCaption', 'feetCaption'])],
  ['RunUnitName', Text('runUnitFieldName')],
  ['VoltageLabel', Text('voltageFieldName')],
  ['CircuitLabel', Text('circuitFieldName')],
  ['CircuitBox', Choice(['singlePhaseCaption', 'threePhaseCaption'])],
  ['DropLimitLabel', Text('dropLimitFieldName')],
  ['DropLimitEdit', ({ texts }) => ({ attributes: { value: texts.usualDropLimit } })],
  ['FindSizeCmd', Text('findSizeCaption')],
  ['SizeForLoadName', Text('sizeForLoadStatusName')],
  ['CopyLookupCmd', Text('copyLookupCaption')],
  ['ShareCmd', Text('shareCaption')],
  ['PrintCmd', Text('printCaption')],
  ['RecordStatusName', Text('recordStatusName')],
  ['HelpCaption', Text('helpCaption')],
  ['HelpText', Text('helpText')],
  ['ScheduleCaption', Text('scheduleCaption')],
  ['ScheduleHint', Text('scheduleHint')],
  ['OpenScheduleCmd', Text('openScheduleCaption')],
  ['DownloadResultsCmd', Text('downloadResultsCaption')],
  ['ScheduleStatusName', Text('scheduleStatusName')],
  ['ScheduleProblemName', Text('scheduleProblemName')],
  // The record's place holds, until the core writes the record, what a page printed before
  // then prints, in both languages: only the core can choose one.
  ['LookupRecord', ({ texts, french }) => ({ text: `${texts.recordLoading}\n${InFrench(french, texts.recordLoading)}` })],
];

function InFrench(french, english) {
  if (!(english in french)) throw new Error(`the translation file has no French for "${english}"`);
  return french[english];
}

function WithAttributes(attributes, added = {}) {
  let result = attributes;
  for (const [name, value] of Object.entries(added)) {
    result = result.replace(new RegExp(`\\s${name}(="[^"]*")?(?=[\\s>/]|$)`), '');
    if (value === true) result += ` ${name}`;
    else if (value !== false) result += ` ${name}="${EscapedHtml(String(value))}"`;
  }
  return result;
}

function Content({ text, options }) {
  if (options) {
    const [labels, row] = options;
    return labels.map((label, i) => `<option${i === row ? ' selected' : ''}>${EscapedHtml(label)}</option>`).join('');
  }
  return EscapedHtml(text ?? '');
}

// The page with every row of the table written in; an element the page lacks, or one that is
// not empty (a field with a value), stops the build.
export function Prerendered(html, state, table = kPrerendered) {
  let page = html;
  for (const [id, what] of table) {
    const element = new RegExp(`<([a-z][a-z0-9]*)(\\s[^>]*?\\bid="${id}"[^>]*)>\\s*</\\1>`);
    const field = new RegExp(`<(input)(\\s[^>]*?\\bid="${id}"[^>]*)>`);
    const found = element.exec(page) ?? field.exec(page);
    if (!found || (found[1] === 'input' && /\svalue=/.test(found[2]))) {
      throw new Error(`index.html has no empty element with the id ${id}`);
    }
    const [whole, tag, attributes] = found;
    const written = what(state);
    const opened = `<${tag}${WithAttributes(attributes, written.attributes)}>`;
    page = page.replace(whole, () => (tag === 'input' ? opened : `${opened}${Content(written)}</${tag}>`));
  }
  return page;
}

// The metal's colour at the start, for the style sheet: the page's policy allows no style in
// the page itself.
export function StartColour({ view }) {
  const { red, green, blue } = view.textColour;
  return `body { --metal: rgb(${red}, ${green}, ${blue}); }\n`;
}
