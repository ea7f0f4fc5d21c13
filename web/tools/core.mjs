// The wasm core under node, from the web preset's build (or AMPACITY_WASM_DIR): the site's
// build reads the core's texts through it, and the tests their expected values.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const wasmDir = process.env.AMPACITY_WASM_DIR ?? path.join(repoRoot, 'build/web/web/bindings');

export async function loadCore() {
  const { default: AmpacityCore } = await import(pathToFileURL(path.join(wasmDir, 'ampacity_core.mjs')).href);
  // Built for the web, the module would fetch its wasm; node hands the bytes in.
  return AmpacityCore({ wasmBinary: await readFile(path.join(wasmDir, 'ampacity_core.wasm')) });
}
