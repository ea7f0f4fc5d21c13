// Every text whole on a small screen: the About message at 320 px, and at 200 % text on a
// 360 px phone (the browser's text size, or its zoom, which leaves 180 px) no caption broken
// inside a word and every list wide enough for its labels, with the load's message and the
// help shown, and the run's fields filled in, in both languages.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Choose, OpenPage, SharedBrowser } from './support/browser.mjs';
import { FillRun } from './support/run_fields.mjs';

const shared = SharedBrowser();

// What does not fit: words of a caption on two lines, texts wider than their box, lists
// narrower than their longest label, and anything beyond the page's width.
function Unfit() {
  // A word wider than the whole line, as a web address may be, has to break.
  const LongerThanTheLine = (box, word) => {
    const probe = document.createElement('span');
    probe.textContent = word;
    probe.style.whiteSpace = 'nowrap';
    box.append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    const style = getComputedStyle(box);
    return width > box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  };
  /** @param {HTMLElement} e */
  const visible = (e) => e.offsetParent !== null && getComputedStyle(e).visibility !== 'hidden';
  const brokenWords = [];
  const captions = [.../** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('h1, legend, button, output, #AboutText, #AboutVersion, #AboutTitle, label, summary, .status, #HelpText'))].filter(visible);
  for (const caption of captions) {
    const walker = document.createTreeWalker(caption, NodeFilter.SHOW_TEXT);
    for (let node = /** @type {Text | null} */ (walker.nextNode()); node; node = /** @type {Text | null} */ (walker.nextNode())) {
      // Words as the line breaker sees them: no-break spaces join.
      for (const match of node.data.matchAll(/[^ \n\t]+/g)) {
        const range = document.createRange();
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        if (lines.size > 1 && !LongerThanTheLine(caption, match[0])) brokenWords.push(`${caption.id || caption.tagName}: ${match[0]}`);
      }
    }
  }
  const lists = [...document.querySelectorAll('select')].filter(visible).filter((select) => {
    const free = /** @type {HTMLSelectElement} */ (select.cloneNode(true));
    free.removeAttribute('id');
    Object.assign(free.style, { position: 'absolute', width: 'auto', minWidth: '0', flex: 'none' });
    document.body.append(free);
    const needed = free.getBoundingClientRect().width;
    free.remove();
    return select.getBoundingClientRect().width + 0.5 < needed;
  }).map((select) => select.id);
  const dialog = document.querySelector('dialog[open]');
  const outsideDialog = dialog
    ? [...dialog.querySelectorAll('*')].filter(visible).filter((e) => {
      const r = e.getBoundingClientRect();
      const d = dialog.getBoundingClientRect();
      return r.left < d.left - 0.5 || r.right > d.right + 0.5;
    }).map((e) => e.id || e.className || e.tagName)
    : [];
  return {
    sideways: document.documentElement.scrollWidth - window.innerWidth,
    dialogOutside: dialog ? dialog.getBoundingClientRect().right > window.innerWidth || dialog.getBoundingClientRect().left < 0 : false,
    outsideDialog,
    brokenWords,
    clipped: captions.filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.id || e.tagName),
    lists,
  };
}

const kFit = { sideways: 0, dialogOutside: false, outsideDialog: [], brokenWords: [], clipped: [], lists: [] };

// Text twice its size as the browser's text setting makes it: the page's rem follow it.
async function Open({ languages, width, textSize = 16 }) {
  // With the share sheet a phone has, Share takes its place beside Copy lookup and Print.
  const { page } = await OpenPage(shared.browser, shared.url, { width, height: 740, mobile: true, languages, share: true });
  if (textSize !== 16) {
    const session = await page.createCDPSession();
    await session.send('Page.setFontSizes', { fontSizes: { standard: textSize } });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize), `${textSize}px`);
  }
  return page;
}

const kLanguages = [['en-CA'], ['fr-CA']];
// Text at 200 % on a 360 px phone, by the browser's text size or by its zoom.
/** @type {[string, { width: number, textSize?: number }][]} */
const kTextAtTwiceItsSize = [['text size', { width: 360, textSize: 32 }], ['zoom', { width: 180 }]];

describe('the About message on a phone', () => {
  for (const languages of kLanguages) {
    for (const [how, options] of /** @type {[string, { width: number, textSize?: number }][]} */ ([['320 px', { width: 320 }], ['360 px, text at 200 %', { width: 360, textSize: 32 }], ['360 px, zoom at 200 %', { width: 180 }]])) {
      test(`${languages[0]}, ${how}: wraps inside the message`, async () => {
        const page = await Open({ languages, ...options });
        await page.click('#AboutCmd');
        assert.deepEqual(await page.evaluate(Unfit), kFit);
        await page.close();
      });
    }
  }
});

// The states with the longest captions in either language, the largest size selected.
const kStates = [
  [],
  ['AmbCmnd', 'NoOfWCmd'],
  ['CondCmnd', 'NoOfWCmd', 'NoOfWCmd', 'AmbCmnd'],
  ['MaterCmnd', 'TempCmnd', 'AmbCmnd', 'NoOfWCmd', 'NoOfWCmd', 'NoOfWCmd', 'NoOfWCmd'],
];

describe('text at 200 % on a 360 px phone', () => {
  for (const languages of kLanguages) {
    for (const [how, options] of kTextAtTwiceItsSize) {
      test(`${languages[0]}, by the ${how}: no caption broken inside a word, every label whole`, async () => {
        const page = await Open({ languages, ...options });
        for (const clicks of kStates) {
          await page.reload({ waitUntil: 'load' });
          await page.waitForSelector('body.ready');
          for (const id of clicks) await page.click(`#${id}`);
          await Choose(page, 'ComWS', 'last');
          // The longest message: no size carries the load, naming the table and both steps.
          await page.type('#LoadEdit', '3000');
          await page.keyboard.press('Enter');
          await page.click('#HelpCaption');
          assert.notEqual(await page.$eval('#SizeForLoad', (e) => e.textContent), '');
          assert.deepEqual(await page.evaluate(Unfit), kFit, clicks.join(' '));
        }
        await page.close();
      });
    }
  }
});

describe('the run\'s fields at 200 % on a 360 px phone', () => {
  for (const languages of kLanguages) {
    for (const [how, options] of kTextAtTwiceItsSize) {
      test(`${languages[0]}, by the ${how}: every field, label and choice whole, with the longest answer`, async () => {
        const page = await Open({ languages, ...options });
        const french = languages[0].startsWith('fr');
        await page.click('#MaterCmnd');
        // No size keeps the drop within the limit: the answer names the table, the run and the
        // largest size.
        await FillRun(page, shared.core, shared.catalogues[french ? 'fr' : 'en'],
          { load: '15', length: '9999', unit: 'Feet', voltage: '12', circuit: 'ThreePhase', limit: french ? '0,5' : '0.5' });
        await page.waitForFunction(() => document.getElementById('SizeForLoad').textContent !== '');
        assert.deepEqual(await page.evaluate(Unfit), kFit);
        await page.close();
      });
    }
  }
});
