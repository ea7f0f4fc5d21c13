// The wasm core through its bindings against the native core: every state of the lookup with
// its captions and every row's display text, both separators, then random numbers.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { loadCore, repoRoot } from '../tools/core.mjs';

const nativeDump =
  process.env.AMPACITY_NATIVE_DUMP ?? path.join(repoRoot, 'build/core/tests/web/web_native_dump');

function withLookup(core, steps, use) {
  const lookup = new core.Lookup();
  try {
    steps(lookup);
    return use(lookup);
  } finally {
    lookup.delete();
  }
}

function conditions(lookup, mater, cond, clicks) {
  for (let i = 0; i < clicks; i++) lookup.cycleInsulation();
  if (cond === 1) lookup.toggleInstallation();
  if (mater === 1) lookup.toggleMaterial();
}

function wasmStates(core) {
  const lines = [];
  for (let mater = 0; mater < 2; mater++) {
    for (let cond = 0; cond < 2; cond++) {
      for (let clicks = 0; clicks < 3; clicks++) {
        const [ambientCount, conductorCount] = withLookup(core, (l) => conditions(l, mater, cond, clicks),
          (l) => [l.ambientStepCount(), l.conductorStepCount()]);
        for (let a = 0; a < ambientCount; a++) {
          for (let w = 0; w < conductorCount; w++) {
            withLookup(core, (l) => conditions(l, mater, cond, clicks), (l) => {
              let ambientCaption = l.firstAmbientCaption();
              let conductorCaption = l.firstConductorCaption();
              for (let i = 0; i < a; i++) ambientCaption = l.nextAmbStep();
              for (let i = 0; i < w; i++) conductorCaption = l.nextNoOfWStep();
              assert.equal(l.ambientStep(), a);
              assert.equal(l.conductorStep(), w);
              lines.push(['state', mater, cond, clicks, a, w, l.windowCaption(), l.materialCaption(),
                l.installationCaption(), l.insulationCaption(), ambientCaption, conductorCaption,
                l.appliedTablesCaption(), l.showsCorrectedAmpacity() ? 1 : 0].join('\t'));
              const sizes = l.sizeLabels();
              const amps = l.ampacityLabels();
              assert.equal(sizes.length, amps.length);
              for (let row = -1; row < sizes.length; row++) {
                l.selectSize(row);
                lines.push(['row', row, `[${sizes[row] ?? ''}]`, `[${amps[row] ?? ''}]`,
                  l.correctedText('.'), l.correctedText(',')].join('\t'));
              }
            });
          }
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

  const wasm = wasmStates(core);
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
