// The page's schedule: from the file chosen to its summary and table on screen (the frame after
// the summary is drawn) for 10,000 mixed circuits (goal: under one second), and the longest task
// the page ran meanwhile, which is how long a click or a key could wait while it sizes; the
// table's first rows are laid out in the last one.
//   node bench/web/schedule_bench.mjs [ROUNDS]   (after build/site is built)
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { LaunchBrowser, OpenPage, StartServer } from '../../web/tests/support/browser.mjs';
import { MixedSchedule } from '../../web/tests/support/schedules.mjs';
import { range } from './support.mjs';

const kRows = 10000;
const rounds = Number(process.argv[2] ?? 5);

async function Rounds(browser, url, file, languages) {
  const { page } = await OpenPage(browser, url, { languages });
  await page.evaluate(() => {
    window.scheduleTimes = [];
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration)))
      .observe({ type: 'longtask' });
    const status = document.getElementById('ScheduleStatus');
    let chosen = 0;
    document.getElementById('ScheduleFile').addEventListener('change', () => {
      chosen = performance.now();
      window.longTasks = [];
    }, { capture: true });
    new MutationObserver(() => {
      if (!status.textContent) return;
      requestAnimationFrame(() => setTimeout(() => window.scheduleTimes.push(performance.now() - chosen), 0));
    }).observe(status, { childList: true, characterData: true, subtree: true });
  });
  const input = await page.$('input#ScheduleFile');
  const times = [];
  const longest = [];
  for (let i = 0; i < rounds; i++) {
    await input.uploadFile(file);
    await page.waitForFunction((n) => window.scheduleTimes.length > n, { timeout: 60000 }, i);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
    const round = await page.evaluate((n) => ({ time: window.scheduleTimes[n], longest: Math.max(0, ...window.longTasks) }), i);
    times.push(round.time);
    longest.push(round.longest);
  }
  const summary = await page.$eval('#ScheduleStatus', (e) => e.textContent);
  await page.close();
  return { times, longest, summary };
}

const scratch = await mkdtemp(path.join(os.tmpdir(), 'ampacity-schedule-bench-'));
const { server, url } = await StartServer();
const { browser, close } = await LaunchBrowser();
try {
  for (const french of [false, true]) {
    const file = path.join(scratch, french ? 'circuits-fr.csv' : 'circuits.csv');
    await writeFile(file, MixedSchedule(kRows, { french, errorEvery: 50 }));
    const bytes = (await readFile(file)).length;
    const { times, longest, summary } = await Rounds(browser, url, file, [french ? 'fr-CA' : 'en-CA']);
    console.log(`schedule of ${kRows} rows (${(bytes / 1024).toFixed(0)} KiB, ${french ? 'French' : 'English'}): ` +
      `chosen to table drawn ${range(times, 0, ' ms')} over ${rounds} rounds (goal under 1000 ms); ` +
      `longest task ${range(longest, 0, ' ms')}; "${summary}"`);
  }
} finally {
  await close();
  server.close();
  await rm(scratch, { recursive: true, force: true });
}
