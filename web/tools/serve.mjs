// Serves the site folder on 127.0.0.1 as a static host would: GET and HEAD only, each file read
// and gzipped once (again only when it changes on disk), with an ETag, and the
// Content-Security-Policy as a header too. A connection whose client does not take its answers is
// not read further.
//   node web/tools/serve.mjs [SITE_DIR] [PORT]
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, readdir, stat } from 'node:fs/promises';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const Gzipped = promisify(gzip);

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

export const kContentSecurityPolicy =
  "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
  "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'self'; " +
  "frame-ancestors 'none'";

const kMethods = 'GET, HEAD';

// Whether the client takes gzip: named, and not with q=0.
function TakesGzip(acceptEncoding = '') {
  return acceptEncoding.split(',').some((entry) => {
    const [coding, ...parameters] = entry.trim().toLowerCase().split(';').map((part) => part.trim());
    const q = parameters.find((parameter) => parameter.startsWith('q='));
    return (coding === 'gzip' || coding === '*') && (!q || Number(q.slice(2)) > 0);
  });
}

function Matches(ifNoneMatch, etag) {
  return ifNoneMatch !== undefined &&
    ifNoneMatch.split(',').some((tag) => tag.trim() === '*' || tag.trim().replace(/^W\//, '') === etag);
}

// A file's bytes, as they are and gzipped, made once for each version of the file on disk.
class Representations {
  #files = new Map();

  get(file) {
    return stat(file).then((info) => {
      if (!info.isFile()) return null;
      const known = this.#files.get(file);
      if (known && known.mtimeMs === info.mtimeMs && known.size === info.size) return known.made;
      const made = Representations.#Made(file);
      this.#files.set(file, { mtimeMs: info.mtimeMs, size: info.size, made });
      made.catch(() => this.#files.delete(file));
      return made;
    });
  }

  static async #Made(file) {
    const identity = await readFile(file);
    const tag = createHash('sha256').update(identity).digest('base64url').slice(0, 22);
    // As a static host would: the PNGs as they are, being compressed already.
    const extension = path.extname(file);
    const gzipped = extension === '.png' ? null : await Gzipped(identity, { level: 9 });
    return {
      type: kTypes[extension] ?? 'application/octet-stream',
      // A policy governs only a document and a worker's script; on every other file it would
      // be some 300 bytes for nothing.
      governed: ['.html', '.js', '.mjs'].includes(extension),
      // The browser asks for the icons itself, several times in one visit (the tab's, the
      // manifest's): a day's freshness answers those from its cache. Every other file is checked
      // with the server each time, so that a page never starts on another version's scripts.
      // The worker checks each file it takes against its hash, icons too.
      cacheControl: extension === '.png' ? 'max-age=86400' : 'no-cache',
      identity: { body: identity, etag: `"${tag}"` },
      gzip: gzipped && { body: gzipped, etag: `"${tag}-gzip"` },
    };
  }
}

export function SiteHandler(root) {
  const site = path.resolve(root);
  const representations = new Representations();
  const handler = async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: kMethods, 'Content-Length': 0 }).end();
      return;
    }
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(request.url ?? '/', 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400, { 'Content-Length': 0 }).end();
      return;
    }
    const file = path.join(site, pathname.endsWith('/') ? `${pathname}index.html` : pathname);
    // Nothing outside the site folder, whatever the request says.
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403, { 'Content-Length': 0 }).end();
      return;
    }
    let made;
    try {
      made = await representations.get(file);
    } catch {
      made = null;
    }
    if (!made) {
      response.writeHead(404, { 'Content-Length': 0 }).end();
      return;
    }
    const chosen = made.gzip && TakesGzip(request.headers['accept-encoding']) ? made.gzip : made.identity;
    const headers = {
      'Content-Type': made.type,
      'X-Content-Type-Options': 'nosniff',
      'Cache-Control': made.cacheControl,
      ETag: chosen.etag,
    };
    if (made.governed) headers['Content-Security-Policy'] = kContentSecurityPolicy;
    if (made.gzip) headers.Vary = 'Accept-Encoding';
    if (chosen === made.gzip) headers['Content-Encoding'] = 'gzip';
    if (Matches(request.headers['if-none-match'], chosen.etag)) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = chosen.body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : chosen.body);
  };
  // Every file of the folder made before the first request.
  handler.ready = readdir(site).then((names) =>
    Promise.all(names.map((name) => representations.get(path.join(site, name)).catch(() => null))), () => []);
  return handler;
}

// A connection is read only while fewer than this many of its requests wait for their answers to
// be taken. Node pauses a connection itself only when a request arrives with answers already
// queued, and the handler answers after a stat, so a client that sends without reading would fill
// the server with requests first; and Node reads again once the queued answers are handed to the
// socket, not when the client takes them.
const kRequestsWaiting = 16;

// The server for `handler`, which it gives at most kRequestsWaiting requests of a connection at
// a time: what has been read past them (one read, up to 64 KiB of requests) waits its turn as
// Node's request and response alone.
function PacedServer(handler) {
  const server = createServer();
  const lines = new WeakMap();
  server.on('connection', (socket) => {
    const line = { answering: 0, waiting: [] };
    lines.set(socket, line);
    // Whoever resumes the connection (Node does, once its queued answers are handed on), it
    // stays paused while the client is not taking its answers.
    socket.on('resume', () => Full(line) && socket.pause());
  });
  const Full = (line) => line.answering + line.waiting.length >= kRequestsWaiting;
  const Answer = (socket, line, request, response) => {
    line.answering += 1;
    // Closed once the connection has taken the whole answer, or is gone.
    response.once('close', () => {
      if (socket.destroyed) return;
      const wasFull = Full(line);
      line.answering -= 1;
      const next = line.waiting.shift();
      if (next) Answer(socket, line, ...next);
      if (wasFull && !Full(line)) socket.resume();
    });
    handler(request, response);
  };
  server.on('request', (request, response) => {
    const { socket } = request;
    const line = lines.get(socket);
    if (line.answering < kRequestsWaiting) Answer(socket, line, request, response);
    else line.waiting.push([request, response]);
    // The rest of this read is still parsed; nothing more is read.
    if (Full(line)) socket.pause();
  });
  return server;
}

// Resolves with the server and its address once it listens; port 0 takes a free one.
export async function Serve(root, port = 0) {
  const handler = SiteHandler(root);
  await handler.ready;
  const server = PacedServer(handler);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = /** @type {import('node:net').AddressInfo} */ (server.address());
      resolve({ server, url: `http://127.0.0.1:${bound}/` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { url } = await Serve(process.argv[2] ?? 'build/site', Number(process.argv[3] ?? 8080));
  console.log(`Serving ${url}  (Ctrl+C stops)`);
}
