// French on a French browser, as the desktop decides: the first French or English entry of the
// browser's languages wins, and a browser that names neither gets English.
export type Language = 'en' | 'fr';

export function LanguageFor(languages: readonly string[]): Language {
  for (const language of languages) {
    const primary = (language.split(/[-_]/)[0] ?? '').toLowerCase();
    if (primary === 'fr') return 'fr';
    if (primary === 'en') return 'en';
  }
  return 'en';
}

// English texts are the keys; fr.json is made from the desktop's translation file.
export type Translations = Readonly<Record<string, string>>;

export function Translator(translations: Translations): (english: string) => string {
  return (english) => translations[english] ?? english;
}
