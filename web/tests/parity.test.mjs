// The wasm session through its bindings against the native session: every state of the lookup
// with its captions and spoken names, every row chosen in either list with the display text in
// both separators, the link and the record, the smallest size for a set of loads, then random
// numbers.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { loadCore, repoRoot } from '../tools/core.mjs';

const nativeDump =
  process.env.AMPACITY_NATIVE_DUMP ?? path.join(repoRoot, 'build/core/tests/web/web_native_dump');

// The same clicks as the native dump's, from the start.
function Reached(core, separator, mater, cond, clicks, ambient, conductors) {
  const session = new core.Session(separator);
  const { Command } = core;
  if (cond === 1) session.click(Command.Installation);
  for (let i = 0; i < clicks; i++) session.click(Command.Insulation);
  if (mater === 1) session.click(Command.Material);
  for (let i = 0; i < ambient; i++) session.click(Command.Ambient);
  for (let i = 0; i < conductors; i++) session.click(Command.Conductors);
  return session;
}

const kPageAddress = 'https://example.org/ampacity/';
function RecordLine(row, point, comma) {
  const oneLine = (text) => text.replaceAll('\n', '|');
  return ['record', row, oneLine(point.record(kPageAddress, {})), oneLine(comma.record(kPageAddress, {}))].join('\t');
}

// The answers leave the sessions as they were, as the native dump's copies do: a session
// made anew for each.
function LoadLines(core, loads, separator, mater, cond, clicks, ambient, conductors, lastRow) {
  return loads.map((typed) => {
    const answers = [separator, ','].map((sep) => {
      const session = Reached(core, sep, mater, cond, clicks, ambient, conductors);
      try {
        session.chooseSize(lastRow);
        session.chooseAmpacity(lastRow);
        const { outcome, message } = session.sizeForLoad(typed, {});
        const v = session.view();
        return { outcome: outcome.value, sizeRow: v.sizeRow, ampacityRow: v.ampacityRow, message };
      } finally {
        session.delete();
      }
    });
    const [p, c] = answers;
    return ['load', `[${typed}]`, p.outcome, p.sizeRow, p.ampacityRow, p.message, c.outcome, c.sizeRow, c.message].join('\t');
  });
}

function ViewLine(kind, row, point, comma) {
  const v = point.view();
  return [kind, row, v.sizeRow, v.ampacityRow, `[${v.sizeLabels[v.sizeRow] ?? ''}]`,
    `[${v.ampacityLabels[v.ampacityRow] ?? ''}]`, v.displayText, comma.view().displayText, point.link()].join('\t');
}

// The loads the native dump types into every state, in its order: those of its first state's
// run of load lines, each written in brackets.
function TypedLoads(states) {
  const first = states.findIndex((line) => line.startsWith('load\t'));
  const loads = [];
  for (let i = first; i >= 0 && states[i]?.startsWith('load\t'); i++) loads.push(states[i].split('\t')[1].slice(1, -1));
  return loads;
}

// The wasm session driven as the native dump drives its own; how many steps each button has
// is read from the native dump's base lines, and the loads from its load lines.
function wasmStates(core, bases, loads) {
  const texts = core.windowTexts();
  const lines = [];
  for (const [mater, cond, clicks, ambientCount, conductorCount] of bases) {
    lines.push(['base', mater, cond, clicks, ambientCount, conductorCount].join('\t'));
    for (let a = 0; a < ambientCount; a++) {
      for (let w = 0; w < conductorCount; w++) {
        const point = Reached(core, '.', mater, cond, clicks, a, w);
        const comma = Reached(core, ',', mater, cond, clicks, a, w);
        try {
          const v = point.view();
          const { red, green, blue } = v.textColour;
          lines.push(['state', a, w, v.windowCaption, v.frame1Caption, v.frame2Caption,
            core.spokenName(texts.materialRole, v.materCaption), core.spokenName(texts.installationRole, v.condCaption),
            core.spokenName(texts.insulationRole, v.tempCaption), core.spokenName(texts.ambientRole, v.ambCaption),
            core.spokenName(texts.conductorsRole, v.noOfWCaption), core.spokenName(texts.exitRole, v.exitCaption),
            core.spokenName(texts.aboutRole, v.aboutCaption), v.displayShown ? 1 : 0, `${red},${green},${blue}`,
            v.sizeLabels.length, v.ampacityLabels.length].join('\t'));
          for (let row = -1; row < v.sizeLabels.length; row++) {
            point.chooseSize(row);
            comma.chooseSize(row);
            lines.push(ViewLine('size', row, point, comma));
            lines.push(RecordLine(row, point, comma));
            point.chooseAmpacity(row);
            comma.chooseAmpacity(row);
            lines.push(ViewLine('ampacity', row, point, comma));
          }
          lines.push(...LoadLines(core, loads, '.', mater, cond, clicks, a, w, v.sizeLabels.length - 1));
        } finally {
          point.delete();
          comma.delete();
        }
      }
    }
  }
  return lines;
}

test('the wasm core writes what the native core writes', async () => {
  const core = await loadCore();
  const run = spawnSync(nativeDump, [], { encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.equal(run.status, 0, `${nativeDump} failed: ${run.error ?? run.stderr}`);
  const native = run.stdout.trimEnd().split('\n');
  const states = native.filter((line) => !line.startsWith('number\t'));
  const numbers = native.filter((line) => line.startsWith('number\t'));

  const bases = states.filter((line) => line.startsWith('base\t')).map((line) => line.split('\t').slice(1).map(Number));
  assert.equal(bases.length, 12, 'every material, installation and insulation');
  const loads = TypedLoads(states);
  assert.ok(loads.length > 0, 'the native dump typed loads');
  const wasm = wasmStates(core, bases, loads);
  assert.equal(wasm.length, states.length, 'as many lines of states');
  for (let i = 0; i < wasm.length; i++) assert.equal(wasm[i], states[i], `line ${i + 1}`);

  let differing = 0;
  for (const line of numbers) {
    const [, written] = line.split('\t');
    const value = Number(written);
    const mine = ['number', written, core.formatNumber(value, '.'), core.formatNumber(value, ',')].join('\t');
    if (mine !== line) {
      differing++;
      assert.equal(mine, line);
    }
  }
  assert.ok(numbers.length >= 200000, 'the random numbers were dumped');
  console.log(`parity: ${wasm.length + numbers.length} lines identical ` +
    `(${wasm.length} of states, ${numbers.length} random numbers), ${differing} differing`);
});
