// A site on one origin that the tests can turn off and on, switch to another version, and make
// answer badly: a 200 with half the file, no answer at all until it is stopped, or an answer
// kept back until the test releases it.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { SiteHandler } from '../../tools/serve.mjs';

export async function SiteServer(root) {
  let handler = SiteHandler(root);
  let site = root;
  await handler.ready;
  const faults = [];
  const asked = [];
  const hanging = new Set();
  const held = [];
  const server = createServer(async (request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1);
    asked.push(name);
    const fault = faults.find((f) => f.name === name && f.times > 0);
    if (fault) {
      fault.times -= 1;
      if (fault.kind === 'hang') {
        hanging.add(response);
        return;
      }
      if (fault.kind === 'hold') {
        held.push([request, response]);
        return;
      }
      const bytes = await readFile(path.join(site, name));
      const half = bytes.subarray(0, Math.floor(bytes.length / 2));
      response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': half.length, 'Cache-Control': 'no-cache' });
      response.end(half);
      return;
    }
    handler(request, response);
  });
  let port = 0;
  const start = () => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      port = /** @type {import('node:net').AddressInfo} */ (server.address()).port;
      resolve();
    });
  });
  await start();
  return {
    url: `http://127.0.0.1:${port}/`,
    asked,
    // The next `times` answers for the file are a 200 with half of it, never come, or are held.
    fault(name, kind, times = 1) {
      faults.push({ name, kind, times });
    },
    mend() {
      faults.length = 0;
    },
    // The answers kept back by a 'hold' fault, given now, and none kept back after.
    release() {
      for (const fault of faults) if (fault.kind === 'hold') fault.times = 0;
      for (const [request, response] of held.splice(0)) handler(request, response);
    },
    async serve(root) {
      handler = SiteHandler(root);
      site = root;
      await handler.ready;
    },
    // As a host that goes away: every connection cut, nothing listening.
    async stop() {
      for (const response of hanging) response.destroy();
      hanging.clear();
      for (const [, response] of held.splice(0)) response.destroy();
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    },
    start,
  };
}
