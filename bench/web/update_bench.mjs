// After a deploy: how long a returning user's page takes to start on the version it had, and
// from the load until the notice of the new version appears (which waits for the new version's
// files, downloaded and checked). On localhost, so the figures are the browser's own work.
//   node bench/web/update_bench.mjs [ROUNDS]   (after the site is built)
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { LaunchBrowser } from '../../web/tests/support/browser.mjs';
import { SiteServer } from '../../web/tests/support/site_server.mjs';
import { Installed, MakeVersion, Outcome, WorkerFiles } from '../../web/tests/support/versions.mjs';
import { range } from './support.mjs';

const rounds = Number(process.argv[2] ?? 7);

const work = await mkdtemp(path.join(os.tmpdir(), 'ampacity-update-bench-'));
const [A, B] = [path.join(work, 'A'), path.join(work, 'B')];
await MakeVersion(A, 'A');
await MakeVersion(B, 'B');
const { browser, close } = await LaunchBrowser();
const started = [];
const noticed = [];
for (let i = 0; i < rounds; i++) {
  const server = await SiteServer(A);
  const page = await browser.newPage();
  await page.goto(server.url, { waitUntil: 'load' });
  await Outcome(page);
  await Installed(page, await WorkerFiles(A));
  await server.serve(B);
  const from = Date.now();
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  started.push(Date.now() - from);
  await page.waitForSelector('#UpdateReload', { timeout: 30000 });
  noticed.push(Date.now() - from);
  await page.close();
  await server.stop();
}
await close();
await rm(work, { recursive: true, force: true });
console.log(`after a deploy, the page started on the version it had: ${range(started, 0, ' ms')}; ` +
  `the notice of the new version, from the reload: ${range(noticed, 0, ' ms')} (median of ${rounds})`);
