// A static file server for the browser tests and benchmarks: URL prefixes mapped to folders, on a
// free local port. Names are kept inside their folder; anything else is 404.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png',
};

// routes: { '/': folder, '/art/': folder, ... }; pages: { '/test/x.html': 'html text' }.
export async function serve(routes, pages = {}) {
  const prefixes = Object.keys(routes).sort((a, b) => b.length - a.length);
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    if (pages[url.pathname] !== undefined) {
      response.writeHead(200, { 'Content-Type': 'text/html' });
      response.end(pages[url.pathname]);
      return;
    }
    const prefix = prefixes.find((p) => url.pathname.startsWith(p));
    const root = prefix && path.resolve(routes[prefix]);
    const file = root && path.resolve(root, decodeURIComponent(url.pathname.slice(prefix.length)) || 'index.html');
    try {
      if (!file || !file.startsWith(root + path.sep)) throw new Error('outside');
      const info = await stat(file);
      const type = kTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type, 'Last-Modified': info.mtime.toUTCString() });
      response.end(await readFile(file));
    } catch {
      response.writeHead(404);
      response.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}
