// The release beside the About message, the same version as the desktop program's.
import type { WindowTexts } from './ampacity_core.mjs';

export function ShowVersion(texts: WindowTexts, tr: (english: string) => string): void {
  const line = document.getElementById('AboutVersion');
  if (line) line.textContent = tr(texts.aboutVersion).replace('%1', texts.version);
}
