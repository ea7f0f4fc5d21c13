// The static server answers only from the site folder, and a malformed request stops nothing.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { test } from 'node:test';
import { StartServer } from './support/browser.mjs';

// A raw path, as a client may send it, that fetch would tidy up first.
function Status(url, rawPath) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    request({ hostname, port, path: rawPath }, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject).end();
  });
}

test('paths outside the site, malformed ones and missing files', async () => {
  const { server, url } = await StartServer();
  try {
    const cases = [
      ['/', 200], ['/index.html', 200], ['/ampacity_core.wasm', 200], ['/missing.js', 404],
      ['/%E0%A4%A', 400], ['/%', 400],
    ];
    for (const [rawPath, status] of /** @type {[string, number][]} */ (cases)) assert.equal(await Status(url, rawPath), status, rawPath);
    // The site lies in build/site: web/package.json is two folders up and must not be served.
    for (const rawPath of ['/../package.json', '/%2e%2e/package.json', '/%2e%2e%2fpackage.json',
      '/..%2f..%2fweb%2fpackage.json', '/%2e%2e%2f%2e%2e%2fweb/package.json', '/..%5cpackage.json', '/%2e%2e%2f%2e%2e%2f%2e%2e%2fetc/passwd']) {
      const status = await Status(url, rawPath);
      assert.ok(status === 403 || status === 404, `${rawPath}: ${status}`);
    }
    assert.equal(await Status(url, '/'), 200, 'still serving');
  } finally {
    server.close();
  }
});
