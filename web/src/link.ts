// The lookup in force as the page's query: material, installation, insulation (the state's
// codes), the ambient and conductor-count steps, and the size's row. A link is read strictly:
// anything else than exactly these six whole numbers, each once, is not a lookup.
export interface LinkState {
  material: number;
  installation: number;
  insulation: number;
  ambient: number;
  conductors: number;
  size: number;
}

const kKeys = ['material', 'installation', 'insulation', 'ambient', 'conductors', 'size'] as const;
const kWholeNumber = /^(0|[1-9][0-9]{0,2})$/;

export function LinkQuery(state: LinkState): string {
  return '?' + kKeys.map((key) => `${key}=${state[key]}`).join('&');
}

// Null for no lookup at all; the caller checks the ranges against the core.
export function ParseLink(search: string): LinkState | null {
  if (!search.startsWith('?')) return null;
  const parts = search.slice(1).split('&');
  if (parts.length !== kKeys.length) return null;
  const found = new Map<string, number>();
  for (const part of parts) {
    const match = /^([a-z]+)=([0-9]+)$/.exec(part);
    if (!match || !match[1] || !match[2]) return null;
    const [, key, value] = match;
    if (!(kKeys as readonly string[]).includes(key) || found.has(key) || !kWholeNumber.test(value)) {
      return null;
    }
    found.set(key, Number(value));
  }
  const value = (key: (typeof kKeys)[number]) => found.get(key) ?? -1;
  return {
    material: value('material'),
    installation: value('installation'),
    insulation: value('insulation'),
    ambient: value('ambient'),
    conductors: value('conductors'),
    size: value('size'),
  };
}
