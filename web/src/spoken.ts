// A button as a screen reader names it, "Role: choice", the way the desktop names it: the
// no-break spaces read as blanks, a degree sign after a digit apart from it, and a caption
// that only spells out its role ("A b o u t") adding nothing.
export function SpokenName(role: string, caption: string): string {
  let spoken = '';
  for (const c of caption) {
    if (c === '\u00B0' && /[0-9]$/.test(spoken)) spoken += ' ';
    spoken += c === '\u00A0' ? ' ' : c;
  }
  spoken = spoken.trim();
  const letters = (text: string) => text.replace(/ /g, '').toLowerCase();
  if (spoken === '' || letters(spoken) === letters(role)) return role;
  return `${role}: ${spoken}`;
}
