// The web page's figures: the site's files, gzipped; click to display update; and Lighthouse's
// scores on mobile. The first visit and the first paint have benchmarks of their own.
//   node bench/web/web_bench.mjs   (after scripts/open-web or run-web-tests built build/site)
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { LaunchBrowser, OpenPage, StartServer, siteDir } from '../../web/tests/support/browser.mjs';
import { Lighthouse, range } from './support.mjs';


async function Sizes() {
  let total = 0;
  console.log('file, bytes, gzipped (-9)');
  for (const file of (await readdir(siteDir)).sort()) {
    const bytes = await readFile(path.join(siteDir, file));
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    total += gzipped;
    console.log(`  ${file.padEnd(24)} ${String(bytes.length).padStart(7)} ${String(gzipped).padStart(7)}`);
  }
  console.log(`total gzipped: ${total} bytes (${(total / 1024).toFixed(1)} KiB)`);
}

// From the click event to the display's new text, and whether that text is there before the
// next frame is drawn.
async function ClickToDisplay(browser, url) {
  const { page } = await OpenPage(browser, url);
  await page.evaluate(() => {
    window.samples = [];
    const display = document.getElementById('CorectAmpacity');
    let clicked = 0;
    let changed = 0;
    new MutationObserver(() => (changed = performance.now())).observe(display, { childList: true, characterData: true, subtree: true });
    document.getElementById('AmbCmnd').addEventListener('click', (event) => {
      clicked = event.timeStamp;
      changed = 0;
      requestAnimationFrame(() => window.samples.push({ latency: changed - clicked, sameFrame: changed > 0 }));
    }, { capture: true });
  });
  for (let i = 0; i < 100; i++) {
    await page.click('#AmbCmnd');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }
  const samples = await page.evaluate(() => window.samples);
  // The handler's own work, the core's call and the redraw, without the input's way in.
  const handler = await page.evaluate(() => {
    const button = document.getElementById('AmbCmnd');
    const times = [];
    for (let i = 0; i < 1000; i++) {
      const start = performance.now();
      button.click();
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b)[500];
  });
  console.log(`click handler, core call and redraw: median ${(handler * 1000).toFixed(0)} µs over 1000 clicks`);
  const latencies = samples.map((s) => s.latency);
  console.log(`click to display update: ${range(latencies, 1)} ms over ${samples.length} clicks; ` +
    `${samples.filter((s) => s.sameFrame).length} of ${samples.length} updated before the next frame`);
  await page.close();
}

async function LighthouseScores(url) {
  const result = await Lighthouse(url, 'performance,accessibility,best-practices');
  const scores = Object.values(result.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(', ');
  console.log(`lighthouse ${result.lighthouseVersion}, mobile: ${scores}; ` +
    `FCP ${result.audits['first-contentful-paint'].displayValue}, LCP ${result.audits['largest-contentful-paint'].displayValue}, ` +
    `TBT ${result.audits['total-blocking-time'].displayValue}, CLS ${result.audits['cumulative-layout-shift'].displayValue}`);
  for (const category of Object.values(result.categories)) {
    for (const ref of category.auditRefs) {
      const audit = result.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  ${category.title}: ${audit.id} ${audit.score}`);
    }
  }
}

const { server, url } = await StartServer();
try {
  await Sizes();
  const { browser, close } = await LaunchBrowser();
  try {
    await ClickToDisplay(browser, url);
  } finally {
    await close();
  }
  await LighthouseScores(url);
} finally {
  server.close();
}
