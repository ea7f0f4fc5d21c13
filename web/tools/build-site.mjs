// Builds the static site into one folder: the page's scripts (type-checked, and the service
// worker with them), the wasm core, the French texts made from the desktop's translation file,
// the page with its start state written in, the icons made from the desktop's icon, the
// manifest and the service worker with every file's hash.
//   node web/tools/build-site.mjs [OUT_DIR]   (the wasm core from build/web, or AMPACITY_WASM_DIR)
import { execFileSync } from 'node:child_process';
import { copyFile, mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { loadCore, repoRoot, wasmDir } from './core.mjs';
import { Prerendered, StartColour, StartState } from './prerender.mjs';
import { EscapedHtml, StartFailureTexts, WithoutComments, WriteWorker } from './site_worker.mjs';
import { Typecheck } from './typecheck.mjs';

const web = path.join(repoRoot, 'web');
const out = path.resolve(process.argv[2] ?? path.join(repoRoot, 'build/site'));
const scripts = path.join(repoRoot, 'build/site-js');

function Unescaped(xml) {
  return xml
    .replace(/&#x([0-9a-f]+);/gi, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#([0-9]+);/g, (_, dec) => String.fromCodePoint(Number(dec)))
    .replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>')
    .replace(/&amp;/g, '&');
}

// English text to French text, for every finished message of the translation file.
export function FrenchTexts(ts) {
  const texts = {};
  for (const [, message] of ts.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(message);
    const translation = /<translation>([\s\S]*?)<\/translation>/.exec(message);
    if (source && translation) texts[Unescaped(source[1])] = Unescaped(translation[1]);
  }
  return texts;
}

function Icons(svg) {
  const inner = svg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  // The maskable icon keeps its picture inside the safe circle, on a background to the edges.
  const maskable = `<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 32 32">` +
    `<rect width="32" height="32" fill="#23395b"/><g transform="translate(6.4 6.4) scale(0.6)">${inner}</g></svg>`;
  return { maskable };
}

// Each file the page asks for once it has painted has its hint in the page, put in force by
// start.js after that paint, so that they all come side by side; a module without one would come
// a round trip later, after the module that imports it.
function CheckStartHints(html, files) {
  const hints = /<template id="PageFiles">([\s\S]*?)<\/template>/.exec(html)?.[1] ?? '';
  const named = new Set([...hints.matchAll(/ href="([^"]+)"/g)].map((match) => match[1]));
  const missing = files.filter((file) => !named.has(file));
  if (missing.length) throw new Error(`index.html: no hint in PageFiles for ${missing.join(', ')}`);
}

async function Build() {
  await rm(out, { recursive: true, force: true });
  await rm(scripts, { recursive: true, force: true });
  await mkdir(out, { recursive: true });
  execFileSync(process.execPath, [path.join(web, 'node_modules/typescript/bin/tsc'), '-p', path.join(web, 'tsconfig.json')], { stdio: 'inherit' });
  await Typecheck();
  for (const file of await readdir(scripts)) {
    if (file.endsWith('.js')) await copyFile(path.join(scripts, file), path.join(out, file));
  }
  for (const file of ['ampacity_core.mjs', 'ampacity_core.wasm']) {
    await copyFile(path.join(wasmDir, file), path.join(out, file));
  }
  await writeFile(path.join(out, 'sw-unregister.js'), WithoutComments(await readFile(path.join(web, 'sw-unregister.js'), 'utf8')));

  const core = await loadCore();
  const texts = core.windowTexts();
  const french = FrenchTexts(await readFile(path.join(repoRoot, 'ui/translations/kovrel-ampacity_fr.ts'), 'utf8'));
  await writeFile(path.join(out, 'fr.json'), JSON.stringify(french));
  const failure = StartFailureTexts(texts, french);
  const start = StartState(core);
  await writeFile(path.join(out, 'style.css'), (await readFile(path.join(web, 'style.css'), 'utf8')) + StartColour(start));
  const template = (await readFile(path.join(web, 'index.html'), 'utf8'))
    .replace(/@([A-Z_]+)@/g, (_, name) => EscapedHtml({
      APP_NAME: texts.appName,
      START_FAILURE_EN: failure.en.message,
      START_FAILURE_FR: failure.fr.message,
      START_FAILURE_RELOAD_EN: failure.en.reload,
      START_FAILURE_RELOAD_FR: failure.fr.reload,
    }[name] ?? `@${name}@`));
  const pageScripts = (await readdir(scripts)).filter((file) => file.endsWith('.js') && file !== 'start.js');
  CheckStartHints(template, [...pageScripts, 'ampacity_core.mjs', 'ampacity_core.wasm']);
  await writeFile(path.join(out, 'index.html'), Prerendered(template, start));

  const svgPath = path.join(repoRoot, 'ui/icons/kovrel-ampacity.svg');
  const maskableSvg = path.join(out, 'icon-maskable.svg');
  await writeFile(maskableSvg, Icons(await readFile(svgPath, 'utf8')).maskable);
  for (const [name, size, svg] of /** @type {[string, number, string][]} */ ([['icon-192.png', 192, svgPath],
    ['icon-512.png', 512, svgPath], ['icon-maskable-192.png', 192, maskableSvg]])) {
    const png = path.join(out, name);
    execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-o', png, svg]);
    // A few flat colours: a palette keeps the icons a small part of the site.
    execFileSync('pngquant', ['--force', '--strip', '--speed', '1', '--quality', '60-90', '--output', png, png]);
  }
  await rm(maskableSvg);

  const manifest = {
    name: texts.appName,
    short_name: texts.appShortName,
    start_url: './',
    scope: './',
    id: './',
    display: 'standalone',
    background_color: '#f0f0f0',
    theme_color: '#800000',
    icons: [
      { src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
      { src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
      { src: 'icon-maskable-192.png', sizes: '192x192', type: 'image/png', purpose: 'maskable' },
    ],
  };
  await writeFile(path.join(out, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

  await WriteWorker(out, await readFile(path.join(web, 'sw.js'), 'utf8'), failure);
  console.log(`site: ${out}`);
}

await Build();
