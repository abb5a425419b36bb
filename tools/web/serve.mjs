// Serves a folder (the web build's site/) on 127.0.0.1 and prints its address. Files go
// gzip-compressed to browsers that take it, as most hosts send them.
//
//   node tools/web/serve.mjs [FOLDER] [--port N]      (port 0, the default, takes a free one)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
};

export async function startServer(folder, port = 0) {
  const root = resolve(folder);
  const zipped = new Map();  // path -> gzip of the file as it was last read
  const server = createServer(async (request, response) => {
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(root, path));
      if (!file.startsWith(root) || !(await stat(file)).isFile()) throw new Error('not found');
      let body = await readFile(file);
      const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const key = file + ':' + body.length;
        if (!zipped.has(key)) zipped.set(key, gzipSync(body));
        body = zipped.get(key);
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((done) => server.listen(port, '127.0.0.1', done));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--port');
  const port = at >= 0 ? Number(args.splice(at, 2)[1]) : 0;
  const { url } = await startServer(args[0] || 'build-web/site', port);
  console.log(`Tovalune is served at ${url} (Ctrl+C stops it)`);
}
