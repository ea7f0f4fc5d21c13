// The static server under many clients at once: N parallel GETs of the core's ES module with
// gzip, the wall time for all of them and the server's resident memory before and at its peak.
//   node bench/web/serve_bench.mjs [REQUESTS [SERVER_SCRIPT]]   (after the site is built)
import { spawn } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { Agent, request } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const requests = Number(process.argv[2] ?? 2000);
const script = path.resolve(process.argv[3] ?? path.join(root, 'web/tools/serve.mjs'));
const site = path.join(root, 'build/site');

async function Memory(pid) {
  const status = await readFile(`/proc/${pid}/status`, 'utf8');
  const kb = (field) => Number(new RegExp(`${field}:\\s+(\\d+)`).exec(status)[1]);
  return { rss: kb('VmRSS') / 1024, peak: kb('VmHWM') / 1024 };
}

function Get(port, agent) {
  return new Promise((resolve, reject) => {
    request({ host: '127.0.0.1', port, path: '/ampacity_core.mjs', agent, headers: { 'Accept-Encoding': 'gzip' } }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => (bytes += chunk.length));
      response.on('end', () => (response.statusCode === 200 ? resolve(bytes) : reject(new Error(`${response.statusCode}`))));
    }).on('error', reject).end();
  });
}

// Port 0: the server takes a free one and prints its address.
const server = spawn(process.execPath, [script, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const port = await new Promise((resolve, reject) => {
  server.stdout.once('data', (line) => resolve(Number(/:(\d+)\//.exec(String(line))[1])));
  server.once('exit', () => reject(new Error('the server did not start')));
});
const agent = new Agent({ keepAlive: false, maxSockets: Infinity });
await Get(port, agent);
const before = await Memory(server.pid);
const started = performance.now();
const sizes = await Promise.all(Array.from({ length: requests }, () => Get(port, agent)));
const seconds = (performance.now() - started) / 1000;
const after = await Memory(server.pid);
server.kill();
console.log(`${path.relative(root, script)}: ${requests} parallel GETs of ampacity_core.mjs (gzip, ${sizes[0]} bytes each): ` +
  `${seconds.toFixed(2)} s; server memory ${before.rss.toFixed(0)} MB before, peak ${after.peak.toFixed(0)} MB`);
