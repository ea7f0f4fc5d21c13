// The core, asked for only after the first paint: its module and its wasm are hinted beside the
// page's scripts, which start.js puts in force once the start state is on screen, so that on a
// slow line they never share it with the style sheet. The wasm's fetch takes its hint's answer.
import type { AmpacityCore } from './ampacity_core.mjs';

export async function LoadCore(): Promise<AmpacityCore> {
  const { default: createCore } = await import('./ampacity_core.mjs');
  return createCore();
}
