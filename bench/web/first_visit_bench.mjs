// What a first visit costs, counted at the server: every request (the page's, the browser's own
// and the service worker's while it fills its cache), the bytes of their bodies and the bytes
// on the wire, beside the floor: each file the visit needs, sent once as the server sends it.
//   node bench/web/first_visit_bench.mjs [ROUNDS [SITE_DIR]]   (after the site is built)
import { createServer } from 'node:http';
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { SiteHandler } from '../../web/tools/serve.mjs';
import { LaunchBrowser, siteDir } from '../../web/tests/support/browser.mjs';
import { Installed, WorkerFiles } from '../../web/tests/support/versions.mjs';
import { median } from './support.mjs';

const rounds = Number(process.argv[2] ?? 3);
const site = path.resolve(process.argv[3] ?? siteDir);

// The way out of a broken release is never part of a visit.
const Visited = (name) => name !== 'sw-unregister.js';

// Each file as the server sends it: gzipped at level 9, the PNGs as they are.
async function Floor() {
  const files = {};
  for (const name of (await readdir(site)).filter(Visited)) {
    const bytes = await readFile(path.join(site, name));
    files[name] = name.endsWith('.png') ? bytes.length : gzipSync(bytes, { level: 9 }).length;
  }
  return files;
}

async function CountingServer() {
  const handler = SiteHandler(site);
  await handler.ready;
  const requests = [];
  const sockets = new Set();
  const server = createServer((request, response) => {
    const asked = { name: new URL(request.url, 'http://127.0.0.1').pathname.slice(1) || 'index.html', status: 0, body: 0 };
    requests.push(asked);
    const end = response.end.bind(response);
    response.end = (chunk, ...rest) => {
      asked.status = response.statusCode;
      if (chunk) asked.body += chunk.length;
      return end(chunk, ...rest);
    };
    handler(request, response);
  });
  server.on('connection', (socket) => sockets.add(socket));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(undefined)));
  return {
    url: `http://127.0.0.1:${/** @type {import('node:net').AddressInfo} */ (server.address()).port}/`,
    requests,
    wire: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
    close: () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

async function Round(files) {
  const server = await CountingServer();
  const { browser, close } = await LaunchBrowser();
  try {
    const page = await browser.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    await Installed(page, files);
    // The browser's own later look at the manifest and its icons, if it takes one.
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const counts = {};
    for (const { name } of server.requests) counts[name] = (counts[name] ?? 0) + 1;
    return {
      requests: server.requests.length,
      counts,
      notModified: server.requests.filter((r) => r.status === 304).length,
      body: server.requests.reduce((sum, r) => sum + r.body, 0),
      wire: server.wire(),
    };
  } finally {
    await close();
    await server.close();
  }
}

const floor = await Floor();
const floorBytes = Object.values(floor).reduce((a, b) => a + b, 0);
const files = await WorkerFiles(site);
const results = [];
for (let i = 0; i < rounds; i++) results.push(await Round(files));
const body = median(results.map((r) => r.body));
const wire = median(results.map((r) => r.wire));
const requests = median(results.map((r) => r.requests));
const repeated = {};
for (const r of results) {
  for (const [name, count] of Object.entries(r.counts)) if (count > 1) repeated[name] = Math.max(repeated[name] ?? 0, count);
}
console.log(`${path.relative(process.cwd(), site) || '.'}: the floor, each of its ${Object.keys(floor).length} files sent once: ${floorBytes} bytes`);
console.log(`first visit (median of ${rounds}, fresh profile, until the worker has every file): ` +
  `${requests} requests (${median(results.map((r) => r.notModified))} of them 304), ` +
  `bodies ${body} bytes = ${(body / floorBytes).toFixed(3)}x the floor, ` +
  `on the wire with headers ${wire} bytes = ${(wire / floorBytes).toFixed(3)}x`);
const extra = Object.entries(repeated).map(([name, count]) => `${name} ${count}x`).join(', ');
console.log(`  asked more than once: ${extra || 'none'}`);
