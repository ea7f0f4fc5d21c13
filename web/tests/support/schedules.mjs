// Schedules of mixed circuits, as a spreadsheet would save them, and what the wasm core under
// node writes for them: the page's results are checked against that, never against a table of
// the test's own.

const kEnglish = {
  header: ['Circuit', 'Material', 'Installation', 'Insulation', 'Ambient (°C)', 'Conductors', 'Load (A)', 'Length', 'Unit', 'Voltage',
    'Circuit type', 'Drop limit (%)', 'Note'],
  separator: ',',
  decimal: '.',
  installations: ['raceway or cable', 'free air'],
  circuits: ['single-phase', 'three-phase', 'DC'],
};

const kFrench = {
  header: ['Circuit', 'Matériau', 'Installation', 'Isolant', 'Température ambiante', 'Nombre de conducteurs', 'Charge (A)', 'Longueur',
    'Unité', 'Tension', 'Type de circuit', 'Chute maximale (%)', 'Remarque'],
  separator: ';',
  decimal: ',',
  installations: ['canalisation ou câble', 'air libre'],
  circuits: ['monophasé', 'triphasé', 'c.c.'],
};

function Field(text, separator) {
  return /["\r\n]/.test(text) || text.includes(separator) ? `"${text.replace(/"/g, '""')}"` : text;
}

// `count` circuits over both metals, installations and every insulation, ambients and counts
// between the tables' steps, loads with fractions, runs on most rows; every `errorEvery`th row
// has a load no number reads. `cells` puts given texts into the last column, by row index.
/**
 * @param {number} count
 * @param {{ french?: boolean, errorEvery?: number, cells?: Record<number, string> }} [options]
 */
export function MixedSchedule(count, { french = false, errorEvery = 0, cells = {} } = {}) {
  const words = french ? kFrench : kEnglish;
  const number = (value) => String(value).replace('.', words.decimal);
  const lines = [words.header.map((name) => Field(name, words.separator)).join(words.separator)];
  for (let i = 0; i < count; i++) {
    const run = i % 4 !== 0;
    const row = [
      `P${Math.floor(i / 42) + 1}-${(i % 42) + 1}`,
      i % 2 ? 'Al' : 'Cu',
      words.installations[Math.floor(i / 2) % 2],
      String([60, 75, 90][i % 3]),
      String(10 + (i * 7) % 45),
      // Free air's table covers up to four conductors.
      String(Math.floor(i / 2) % 2 ? 1 + i % 4 : 1 + (i * 5) % 30),
      errorEvery && i % errorEvery === errorEvery - 1 ? 'n/a' : number((i * 37) % 250 + 5 + (i % 10) / 4),
      run ? number(10 + (i * 13) % 90 + 0.5) : '',
      run ? (i % 3 ? 'm' : 'ft') : '',
      run ? String([120, 208, 240, 347, 600][i % 5]) : '',
      run ? words.circuits[i % 3] : '',
      run ? number([3, 2.5, 5][i % 3]) : '',
      cells[i] ?? `row ${i + 1}`,
    ];
    lines.push(row.map((field) => Field(field, words.separator)).join(words.separator));
  }
  return `${lines.join('\r\n')}\r\n`;
}

// The core's output for the bytes, in the catalogue's language, and what it says of them.
export function CoreSchedule(core, catalogue, bytes) {
  const schedule = new core.Schedule(catalogue, catalogue['.'] ?? '.');
  try {
    const pieces = [schedule.feed(bytes, 0).output, schedule.finish(0).output];
    return {
      output: Buffer.concat(pieces),
      summary: schedule.summary(),
      problem: schedule.problem(),
      sized: schedule.sized(),
      errors: schedule.errors(),
      rowsNote: schedule.rowsNote(),
    };
  } finally {
    schedule.delete();
  }
}
