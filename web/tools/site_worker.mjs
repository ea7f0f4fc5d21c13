// The service worker of a built site: every file's hash and the texts shown when the page
// cannot start, written into web/sw.js. The tests use it too, for versions of their own.
import { createHash } from 'node:crypto';
import { readFile, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';

// What the page says when it cannot start, in both languages: the core that gives every other
// text may be the very file that failed.
export function StartFailureTexts(texts, french) {
  const tr = (english) => french[english] ?? english;
  const inLanguage = (lang, tr) => ({
    lang,
    title: tr(texts.appName),
    message: tr(texts.startFailure),
    reload: tr(texts.startFailureReload),
  });
  return { en: inLanguage('en', (english) => english), fr: inLanguage('fr-CA', tr) };
}

export function EscapedHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// A worker as it is served: its comments are for its readers here, not for every visit.
export function WithoutComments(script) {
  return script.replace(/^\s*\/\/.*\n/gm, '');
}

// Writes sw.js into the site folder from the template; returns the cache name, which changes
// with any byte of any file.
export async function WriteWorker(site, template, failureTexts) {
  // The way out of a broken release is no part of any version.
  const names = (await readdir(site)).filter((name) => name !== 'sw.js' && name !== 'sw-unregister.js').sort();
  const files = {};
  const version = createHash('sha256');
  for (const name of names) {
    const bytes = await readFile(path.join(site, name));
    files[name] = createHash('sha256').update(bytes).digest('base64');
    version.update(name).update('\0').update(files[name]);
  }
  const escaped = Object.fromEntries(Object.entries(failureTexts).map(([language, texts]) =>
    [language, Object.fromEntries(Object.entries(texts).map(([key, text]) => [key, EscapedHtml(text)]))]));
  const cache = `ampacity-${version.digest('hex').slice(0, 16)}`;
  const worker = WithoutComments(template)
    .replace('@CACHE@', () => cache)
    .replace('@FILES@', () => JSON.stringify(files))
    .replace('@FAILURE@', () => JSON.stringify(escaped));
  await writeFile(path.join(site, 'sw.js'), worker);
  return cache;
}
