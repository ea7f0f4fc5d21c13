// The page as people see it: 1280 and 360 px wide, light and dark, English and French, with a
// correction in force.   node web/tools/screenshots.mjs [OUT_DIR]
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { LaunchBrowser, OpenPage, StartServer } from '../tests/support/browser.mjs';
import { repoRoot } from './core.mjs';

const out = path.resolve(process.argv[2] ?? path.join(repoRoot, 'build/screenshots'));
await mkdir(out, { recursive: true });
const { server, url } = await StartServer();
const { browser, close } = await LaunchBrowser();
try {
  for (const width of [1280, 360]) {
    for (const dark of [false, true]) {
      for (const languages of [['en-CA'], ['fr-CA']]) {
        const mobile = width < 640;
        const { page } = await OpenPage(browser, url, { width, height: mobile ? 740 : 400, mobile, dark, languages });
        for (const id of ['AmbCmnd', 'NoOfWCmd']) await page.click(`#${id}`);
        const name = `web-${width}-${dark ? 'dark' : 'light'}-${languages[0].slice(0, 2)}.png`;
        await page.screenshot({ path: path.join(out, name), fullPage: true });
        console.log(path.join(out, name));
        await page.close();
      }
    }
  }
} finally {
  await close();
  server.close();
}
