// The static server as HTTP: only GET and HEAD, HEAD with GET's headers, and each file's
// compressed copy made once and named by an ETag that follows the file.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { Serve } from '../tools/serve.mjs';
import { siteDir } from './support/browser.mjs';

function Ask(url, { method = 'GET', path: rawPath = '/', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    request({ hostname, port, path: rawPath, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

// Headers that differ between any two answers.
const Lasting = ({ date, connection, 'keep-alive': _, ...headers }) => headers;

let site;
let server;
let url;
before(async () => {
  // A copy of its own: one test changes a file.
  site = await mkdtemp(path.join(os.tmpdir(), 'ampacity-serve-'));
  await cp(siteDir, site, { recursive: true });
  ({ server, url } = await Serve(site, 0));
});
after(async () => {
  server.close();
  await rm(site, { recursive: true, force: true });
});

test('methods other than GET and HEAD: 405, with the ones allowed', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS', 'PATCH']) {
    for (const rawPath of ['/', '/ampacity_core.mjs', '/missing.js']) {
      const answer = await Ask(url, { method, path: rawPath });
      assert.equal(answer.status, 405, `${method} ${rawPath}`);
      assert.equal(answer.headers.allow, 'GET, HEAD');
      assert.equal(answer.body.length, 0);
    }
  }
});

test('HEAD answers with the headers of GET and no body', async () => {
  for (const rawPath of ['/', '/index.html', '/ampacity_core.wasm', '/icon-192.png', '/missing.js']) {
    for (const headers of [{}, { 'Accept-Encoding': 'gzip, deflate, br' }]) {
      const got = await Ask(url, { path: rawPath, headers });
      const head = await Ask(url, { method: 'HEAD', path: rawPath, headers });
      assert.deepEqual(Lasting(head.headers), Lasting(got.headers), rawPath);
      assert.equal(head.body.length, 0);
      assert.equal(Number(got.headers['content-length']), got.body.length, rawPath);
    }
  }
});

test('gzip where it is taken, the file itself elsewhere, each with its own ETag', async () => {
  const file = await readFile(path.join(site, 'ampacity_core.mjs'));
  const plain = await Ask(url, { path: '/ampacity_core.mjs' });
  const refused = await Ask(url, { path: '/ampacity_core.mjs', headers: { 'Accept-Encoding': 'gzip;q=0, identity' } });
  const gzipped = await Ask(url, { path: '/ampacity_core.mjs', headers: { 'Accept-Encoding': 'gzip' } });
  assert.deepEqual(plain.body, file);
  assert.deepEqual(refused.body, file);
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(gzipped.headers['content-encoding'], 'gzip');
  assert.deepEqual(gunzipSync(gzipped.body), file);
  assert.notEqual(gzipped.headers.etag, plain.headers.etag);
  // The PNGs are compressed already.
  const icon = await Ask(url, { path: '/icon-192.png', headers: { 'Accept-Encoding': 'gzip' } });
  assert.equal(icon.headers['content-encoding'], undefined);
  assert.deepEqual(icon.body, await readFile(path.join(site, 'icon-192.png')));
});

test('a known ETag gets 304, and a changed file a new body and a new ETag', async () => {
  const headers = { 'Accept-Encoding': 'gzip' };
  const first = await Ask(url, { path: '/style.css', headers });
  const again = await Ask(url, { path: '/style.css', headers: { ...headers, 'If-None-Match': first.headers.etag } });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  assert.equal(again.headers.etag, first.headers.etag);
  const other = await Ask(url, { path: '/style.css', headers: { ...headers, 'If-None-Match': '"something else"' } });
  assert.equal(other.status, 200);

  const changed = `${await readFile(path.join(site, 'style.css'), 'utf8')}\n/* changed */\n`;
  await writeFile(path.join(site, 'style.css'), changed);
  const after = await Ask(url, { path: '/style.css', headers: { ...headers, 'If-None-Match': first.headers.etag } });
  assert.equal(after.status, 200);
  assert.notEqual(after.headers.etag, first.headers.etag);
  assert.equal(gunzipSync(after.body).toString(), changed);
});
