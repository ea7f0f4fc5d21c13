// First contentful paint on a phone, beside its floor: the same page and style sheet with no
// scripts (no script, no hint), each from an empty cache; the files asked for before that paint;
// the layout shift when the core arrives, and when the page can be used. Lighthouse's mobile run
// (its simulated slow network and 4x slower CPU), then the throttling applied by chromium itself
// through puppeteer: a slow 4G line (150 ms round trip, 1.6 Mbit/s each way) and DevTools' own
// "Slow 4G" (the same line with 3.75x its round trip), the CPU 4x slower. The pages take turns.
//   node bench/web/first_paint_bench.mjs [ROUNDS [SITE_DIR [EARLIER_SITE_DIR]]]
// EARLIER_SITE_DIR, another commit's site (from a worktree of it), is measured in the same run
// beside the same floor, made from SITE_DIR's page.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { Serve } from '../../web/tools/serve.mjs';
import { LaunchBrowser, PredefinedNetworkConditions, siteDir } from '../../web/tests/support/browser.mjs';
import { Lighthouse, median, range } from './support.mjs';

const rounds = Number(process.argv[2] ?? 5);
const site = path.resolve(process.argv[3] ?? siteDir);
const earlier = process.argv[4] ? path.resolve(process.argv[4]) : null;

// A slow 4G line as it is: the round trip and the bandwidth themselves, in bytes a second.
const kSlowLine = { latency: 150, download: 1.6e6 / 8, upload: 1.6e6 / 8 };
const kLines = [
  ['slow 4G line, 150 ms round trip, 1.6 Mbit/s', kSlowLine],
  ['DevTools\' Slow 4G, 562.5 ms, 1.44 Mbit/s', PredefinedNetworkConditions['Slow 4G']],
];

export function WithoutScripts(html) {
  return html.replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, '')
    .replace(/<template id="PageFiles">[\s\S]*?<\/template>\n?/g, '')
    .replace(/<link rel="(module)?preload"[^>]*>\n?/g, '');
}

async function FloorSite(work) {
  const floor = path.join(work, 'floor');
  await cp(site, floor, { recursive: true });
  const page = path.join(floor, 'index.html');
  await writeFile(page, WithoutScripts(await readFile(page, 'utf8')));
  return floor;
}

// One load on the emulated phone: its first contentful paint, the files asked for before it,
// and, once the core has drawn (or at once with no scripts), the layout shifts since the start
// and when the page was ready.
async function PhoneLoad(url, scripted, line) {
  const { browser, close } = await LaunchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await page.emulateCPUThrottling(4);
    await page.emulateNetworkConditions(line);
    await page.evaluateOnNewDocument(() => document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver(() => {
        if (document.body.classList.contains('ready')) self.ampacityReady ??= performance.now();
      }).observe(document.body, { attributes: true });
    }));
    await page.goto(url, { waitUntil: 'load' });
    if (scripted) await page.waitForSelector('body.ready', { timeout: 60000 });
    return await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
      let shift = 0;
      new PerformanceObserver((list) => {
        for (const entry of /** @type {LayoutShift[]} */ (list.getEntries())) if (!entry.hadRecentInput) shift += entry.value;
      }).observe({ type: 'layout-shift', buffered: true });
      // The paint's entry comes once the frame is presented.
      new PerformanceObserver((list) => {
        const paint = list.getEntriesByName('first-contentful-paint')[0];
        if (!paint) return;
        const before = performance.getEntriesByType('resource').filter((e) => e.startTime < paint.startTime)
          .map((e) => new URL(e.name).pathname.split('/').pop()).sort();
        resolve({ paint: paint.startTime, before, shift, ready: self.ampacityReady ?? null });
      }).observe({ type: 'paint', buffered: true });
    }))));
  } finally {
    await close();
  }
}

async function LighthouseLoad(url) {
  const result = await Lighthouse(url, 'performance');
  return {
    version: result.lighthouseVersion,
    paint: result.audits['first-contentful-paint'].numericValue,
    shift: result.audits['cumulative-layout-shift'].numericValue,
  };
}

const Ratio = (loads, floor) => (median(loads.map((r) => r.paint)) / median(floor.map((r) => r.paint))).toFixed(3);

// The files asked for before the paint, in every load alike or with how many loads asked; the
// manifest and the tab's icon, which the browser asks for itself, apart.
const kBrowsersOwn = /^(manifest\.webmanifest|icon-.*\.png)$/;
function AskedBefore(loads) {
  const counts = new Map();
  for (const load of loads) for (const file of new Set(load.before)) counts.set(file, (counts.get(file) ?? 0) + 1);
  const named = (files) => files.map(([file, n]) => (n === loads.length ? file : `${file} (${n} of ${loads.length})`)).join(', ') || 'nothing';
  const all = [...counts].sort();
  return `${named(all.filter(([file]) => !kBrowsersOwn.test(file)))} (the browser's own: ${named(all.filter(([file]) => kBrowsersOwn.test(file)))})`;
}

const work = await mkdtemp(path.join(os.tmpdir(), 'ampacity-paint-bench-'));
const served = [];
try {
  const Served = async (dir) => {
    const { server, url } = await Serve(dir, 0);
    served.push(server);
    return url;
  };
  const name = (dir) => path.relative(process.cwd(), dir) || '.';
  const pages = [[name(site), await Served(site)]];
  if (earlier) pages.push([name(earlier), await Served(earlier)]);
  const floor = await Served(await FloorSite(work));
  console.log(`${pages.map(([label]) => label).join(' and ')} beside the floor, ${name(site)}'s page and style sheet with no scripts`);

  const lighthouse = { floor: [] };
  for (let i = 0; i < rounds; i++) {
    for (const [label, url] of pages) (lighthouse[label] ??= []).push(await LighthouseLoad(url));
    lighthouse.floor.push(await LighthouseLoad(floor));
  }
  for (const [label] of pages) {
    const loads = lighthouse[label];
    console.log(`${label}: lighthouse ${loads[0].version} mobile, simulated, FCP (median of ${rounds}): ` +
      `${range(loads.map((r) => r.paint))} ms, floor ${range(lighthouse.floor.map((r) => r.paint))} ms = ` +
      `${Ratio(loads, lighthouse.floor)}x (goal 1.05x); CLS ${range(loads.map((r) => r.shift), 3)}`);
  }

  for (const [line, conditions] of kLines) {
    const phone = { floor: [] };
    for (let i = 0; i < rounds; i++) {
      for (const [label, url] of pages) (phone[label] ??= []).push(await PhoneLoad(url, true, conditions));
      phone.floor.push(await PhoneLoad(floor, false, conditions));
    }
    console.log(`FCP, 360 px phone, 4x slower CPU, ${line}, applied by chromium, empty cache (median of ${rounds}); ` +
      `floor ${range(phone.floor.map((r) => r.paint))} ms, asked for before it: ${AskedBefore(phone.floor)}`);
    for (const [label] of pages) {
      const loads = phone[label];
      console.log(`  ${label}: ${range(loads.map((r) => r.paint))} ms = ${Ratio(loads, phone.floor)}x the floor (goal 1.05x); ` +
        `asked for before it: ${AskedBefore(loads)}; ready ${range(loads.map((r) => r.ready))} ms; ` +
        `layout shift until the core has drawn: ${range(loads.map((r) => r.shift), 3)}`);
    }
  }
} finally {
  for (const server of served) {
    server.closeAllConnections();
    server.close();
  }
  await rm(work, { recursive: true, force: true });
}
