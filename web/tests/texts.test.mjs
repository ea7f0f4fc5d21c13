// The page's fixed texts: the bindings give exactly the ones the page's declarations name, and
// each has its entry in the catalogue the site's French is made from.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { before, test } from 'node:test';
import ts from 'typescript';
import { loadCore, repoRoot } from '../tools/core.mjs';
import { siteDir } from './support/browser.mjs';

// What windowTexts() gives beside the texts: the site's address, the release and what the
// limit's field holds at the start.
const kNotTexts = ['website', 'version', 'usualDropLimit'];

// The names of an interface's members, as the declarations file writes them.
function DeclaredMembers(source, name) {
  const file = ts.createSourceFile('ampacity_core.d.mts', source, ts.ScriptTarget.Latest);
  const declared = file.statements.filter(ts.isInterfaceDeclaration).find((s) => s.name.text === name);
  assert.ok(declared, `no interface ${name}`);
  return declared.members.map((member) => member.name.getText(file));
}

let texts;
before(async () => {
  texts = (await loadCore()).windowTexts();
});

test('windowTexts() gives the members WindowTexts declares, no more and no fewer', async () => {
  const declarations = await readFile(path.join(repoRoot, 'web/src/ampacity_core.d.mts'), 'utf8');
  assert.deepEqual(Object.keys(texts).sort(), DeclaredMembers(declarations, 'WindowTexts').sort());
});

test('every text windowTexts() gives has its French', async () => {
  const french = JSON.parse(await readFile(path.join(siteDir, 'fr.json'), 'utf8'));
  for (const key of kNotTexts) assert.ok(key in texts, key);
  const untranslated = Object.entries(texts).filter(([key, text]) => !kNotTexts.includes(key) && !(text in french));
  assert.deepEqual(untranslated, []);
});
