// Versions of the built site that tell on themselves: every script, the style sheet and the page
// carry a tag, so that a test sees which version each file of one load came from.
import { cp, mkdtemp, readFile, readdir, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { StartFailureTexts, WriteWorker } from '../../tools/site_worker.mjs';
import { siteDir } from './browser.mjs';
import { loadCore, repoRoot } from '../../tools/core.mjs';

// The page's own scripts, not the workers.
const PageScript = (name) => /\.m?js$/.test(name) && !/^sw(-|\.)/.test(name);

export async function MakeVersion(dir, tag) {
  await cp(siteDir, dir, { recursive: true });
  for (const name of await readdir(dir)) {
    const file = path.join(dir, name);
    if (PageScript(name)) {
      await writeFile(file, `${await readFile(file, 'utf8')}\n;(self.ampacityVersions ??= []).push(${JSON.stringify(`${name} ${tag}`)});\n`);
    } else if (name === 'style.css') {
      await writeFile(file, `${await readFile(file, 'utf8')}\n:root { --ampacity-version: "${tag}"; }\n`);
    } else if (name === 'index.html') {
      const html = await readFile(file, 'utf8');
      await writeFile(file, html.replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="ampacity-version" content="${tag}">`));
    }
  }
  const core = await loadCore();
  const french = JSON.parse(await readFile(path.join(dir, 'fr.json'), 'utf8'));
  const template = await readFile(path.join(repoRoot, 'web/sw.js'), 'utf8');
  return WriteWorker(dir, template, StartFailureTexts(core.windowTexts(), french));
}

// The tags of every tagged file the page in the tab has loaded.
export function LoadedVersions(page) {
  return page.evaluate(() => ({
    page: document.querySelector('meta[name="ampacity-version"]')?.getAttribute('content') ?? null,
    style: getComputedStyle(document.documentElement).getPropertyValue('--ampacity-version').trim().replace(/"/g, '') || null,
    scripts: [...(self.ampacityVersions ?? [])].sort(),
  }));
}

// The one version of a whole load, or a description of the mix.
export function OneVersion({ page, style, scripts }, scriptCount) {
  const tags = new Set([page, style, ...scripts.map((entry) => entry.split(' ')[1])]);
  if (tags.size === 1 && scripts.length === scriptCount) return page;
  return `mixed: page ${page}, style ${style}, scripts ${scripts.join(', ')}`;
}

export async function ScriptCount(dir) {
  return (await readdir(dir)).filter(PageScript).length;
}

// The file names and hashes a built site's worker checks.
export async function WorkerFiles(dir) {
  const worker = await readFile(path.join(dir, 'sw.js'), 'utf8');
  return JSON.parse(/const FILES = (\{[\s\S]*?\});/.exec(worker)[1]);
}

// Goes to the address and waits for the page's outcome: the lookup started, or the words
// that say why it cannot start (from the page, or from the worker in its place).
export async function Visit(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  return Outcome(page);
}

// Asked again on each document, since the worker may answer with one that reloads at once.
export async function Outcome(page) {
  const deadline = Date.now() + 20000;
  for (;;) {
    // A page whose document never comes would keep the question waiting past any deadline.
    const asked = page.evaluate(() => {
      const failure = document.querySelector('main:not([hidden]) p[role="alert"]');
      const ready = document.body?.classList.contains('ready') ?? false;
      return ready || failure ? { ready, failure: failure?.textContent ?? '' } : null;
    }).catch(() => null);
    const outcome = await Promise.race([asked, new Promise((resolve) => setTimeout(resolve, 2000, null))]);
    if (outcome) return outcome;
    if (Date.now() > deadline) throw new Error(`${page.url()}: neither started nor said why`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Until the worker in charge has every file of its version cached, checked.
export function Installed(page, files) {
  return page.waitForFunction(async (files) => {
    const controller = navigator.serviceWorker.controller;
    if (!controller) return false;
    const hash = async (response) => btoa(String.fromCharCode(...new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()))));
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      let whole = true;
      for (const [file, expected] of Object.entries(files)) {
        const response = await cache.match(new URL(file, controller.scriptURL).href);
        if (!response || (await hash(response)) !== expected) whole = false;
      }
      if (whole) return true;
    }
    return false;
  }, { timeout: 20000, polling: 200 }, files);
}

// Versions A and B of the site, built side by side in a new temporary folder: each one's folder,
// its cache's name and its files' hashes, and how many scripts a page of them loads.
export async function TwoVersions(name) {
  const work = await mkdtemp(path.join(os.tmpdir(), `ampacity-${name}-`));
  const sites = {};
  for (const tag of ['A', 'B']) {
    sites[tag] = path.join(work, tag);
    sites[`${tag}cache`] = await MakeVersion(sites[tag], tag);
    sites[`${tag}files`] = await WorkerFiles(sites[tag]);
  }
  return { work, sites, scripts: await ScriptCount(sites.A) };
}
