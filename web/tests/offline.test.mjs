// After the first visit the page works with the server gone, a schedule sized among the rest,
// and a new version's cache replaces the old one once the page's notice is pressed.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { Serve } from '../tools/serve.mjs';
import { loadCore } from '../tools/core.mjs';
import { LaunchBrowser, OpenPage, Shown, siteDir } from './support/browser.mjs';
import { CoreSchedule, MixedSchedule } from './support/schedules.mjs';

function Stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

const CacheNames = (page) => page.evaluate(() => caches.keys());

test('offline with the server stopped, and a new version replacing the cache', async () => {
  const site = await mkdtemp(path.join(os.tmpdir(), 'ampacity-site-'));
  await cp(siteDir, site, { recursive: true });
  const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
  const cacheName = /const CACHE = '([^']+)'/.exec(worker)[1];
  const { browser, close } = await LaunchBrowser();
  let { server, url } = await Serve(site, 0);
  const port = new URL(url).port;
  try {
    const { page, errors } = await OpenPage(browser, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.deepEqual(await CacheNames(page), [cacheName]);

    await Stop(server);
    const link = '?material=1&installation=0&insulation=0&ambient=2&conductors=1&size=4';
    await page.goto(url + link, { waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    let shown = await Shown(page);
    assert.equal(shown.caption, 'CEC Ampacity Table 4');
    assert.equal(shown.ComWS.labels[shown.ComWS.row].trim(), '4 AWG');
    assert.equal(shown.display, '=42.64 A  (I \u00D7 0.82 \u00D7 0.8)');
    await page.click('#AmbCmnd');
    shown = await Shown(page);
    assert.equal(shown.display, '=39 A  (I \u00D7 0.75 \u00D7 0.8)');
    const schedule = path.join(site, 'circuits.csv');
    await writeFile(schedule, MixedSchedule(20, { errorEvery: 6 }));
    await (await page.$('input#ScheduleFile')).uploadFile(schedule);
    await page.waitForFunction(() => document.getElementById('ScheduleStatus').textContent !== '');
    assert.equal(await page.$eval('#ScheduleStatus', (e) => e.textContent),
      CoreSchedule(await loadCore(), {}, await readFile(schedule)).summary);
    assert.deepEqual(errors, []);

    // The next version: other content, so another cache name.
    const next = 'ampacity-next-version';
    await writeFile(path.join(site, 'sw.js'), worker.replace(cacheName, next));
    ({ server } = await Serve(site, Number(port)));
    await page.goto(url, { waitUntil: 'load' });
    // It waits beside the old one until the page's notice puts it in charge.
    await page.waitForSelector('#UpdateReload', { timeout: 20000 });
    await page.click('#UpdateReload');
    await page.waitForFunction(async (name) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === name;
    }, { timeout: 20000 }, next);
    await page.close();
  } finally {
    await Stop(server);
    await close();
    await rm(site, { recursive: true, force: true });
  }
});
