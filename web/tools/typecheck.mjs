// The type checks of the page's JavaScript that no build compiles: the service worker, with the
// worker's own settings, over a copy of web/sw.js in which the two values the build writes in
// are named (web/worker-types/), so that each line keeps its number; and the tools, tests and
// benches, with Node's types and the page's hooks (web/test-types/).
//   node web/tools/typecheck.mjs
import { execFileSync } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { repoRoot } from './core.mjs';

const web = path.join(repoRoot, 'web');

function Tsc(project) {
  execFileSync(process.execPath, [path.join(web, 'node_modules/typescript/bin/tsc'), '-p', project], { stdio: 'inherit' });
}

export async function Typecheck() {
  const copy = path.join(repoRoot, 'build/typecheck/sw.js');
  const template = await readFile(path.join(web, 'sw.js'), 'utf8');
  await mkdir(path.dirname(copy), { recursive: true });
  await writeFile(copy, template.replace('@FILES@', 'BUILD_FILES').replace('@FAILURE@', 'BUILD_FAILURE'));
  console.log('type check of web/sw.js (the lines of build/typecheck/sw.js are its own)');
  Tsc(path.join(web, 'worker-types/tsconfig.json'));
  console.log('type check of web/tools, web/tests and bench/web');
  Tsc(path.join(web, 'test-types/tsconfig.json'));
}

if (import.meta.url === `file://${process.argv[1]}`) await Typecheck();
