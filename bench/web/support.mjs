// What the web benchmarks share: the median and spread of their rounds, and a Lighthouse run on
// mobile in Debian's chromium, on a fresh profile.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { ChromiumFlags } from '../../web/tests/support/browser.mjs';

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The median, then the lowest and highest: "12.3 ms (11.0-15.2)" for (values, 1, ' ms').
export const range = (values, digits = 0, unit = '') =>
  `${median(values).toFixed(digits)}${unit} (${Math.min(...values).toFixed(digits)}-${Math.max(...values).toFixed(digits)})`;

// Lighthouse's report of the page, for the categories named ('performance,accessibility').
export async function Lighthouse(url, categories) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'ampacity-lighthouse-'));
  try {
    const report = path.join(profile, 'report.json');
    // Not a synchronous call: the server Lighthouse loads the page from runs in this process.
    await promisify(execFile)(process.execPath, [path.join(import.meta.dirname, 'node_modules/lighthouse/cli/index.js'), url,
      '--quiet', '--form-factor=mobile', `--only-categories=${categories}`, `--chrome-flags=${ChromiumFlags(profile).join(' ')}`,
      '--output=json', `--output-path=${report}`],
    { env: { ...process.env, CHROME_PATH: process.env.CHROME_PATH ?? '/usr/bin/chromium' } });
    return JSON.parse(await readFile(report, 'utf8'));
  } finally {
    await rm(profile, { recursive: true, force: true });
  }
}
