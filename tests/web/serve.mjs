// Serves a folder on 127.0.0.1, gzip-compressed for clients that accept it (as a web host would),
// with the types browsers need for WebAssembly. Used by `./scripts/play --web` and the browser test.
//
//   node tests/web/serve.mjs FOLDER [PORT]      (PORT 0 or absent: any free port)
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};
const compressed = new Map();  // file -> {modified, bytes}: each file is compressed once

function gzipped(file, modified) {
  const known = compressed.get(file);
  if (known && known.modified === modified) return known.bytes;
  const bytes = gzipSync(readFileSync(file), { level: 9 });
  compressed.set(file, { modified, bytes });
  return bytes;
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = join(root, normalize(path === '/' ? '/mergemotors.html' : path));
    let stat;
    try {
      stat = statSync(file);
      if (!file.startsWith(root) || !stat.isFile()) throw new Error('not a file');
    } catch {
      response.writeHead(404).end('not found');
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    const isGzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = isGzip ? gzipped(file, stat.mtimeMs) : readFileSync(file);
    if (isGzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, { ...headers, 'Content-Length': body.length }).end(body);
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] || '.', Number(process.argv[3] || 0));
  console.log(`Merge Motors is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
