// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server on 127.0.0.1 for the page's folder, as any web host
// would serve it: the browser tests, the benchmark and scripts/web use it.
//
//   node tests/web/server.mjs DIR [PORT]     serves DIR until interrupted
//
// As a module, serve({'/': dir, '/floor/': other}) serves each folder under
// its prefix on a free port and returns {url, close}.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
};

// The file a request names under one of the folders, or null; never a file
// outside them.
async function fileFor(roots, url) {
    let pathname;
    try {
        pathname = decodeURIComponent(new URL(url, 'http://host').pathname);
    } catch {
        return null;
    }
    const prefixes = Object.keys(roots).sort((a, b) => b.length - a.length);
    const prefix = prefixes.find((p) => pathname.startsWith(p));
    if (prefix === undefined) return null;
    const root = path.resolve(roots[prefix]);
    let file = path.resolve(root, '.' + path.posix.normalize('/' + pathname.slice(prefix.length)));
    if (file !== root && !file.startsWith(root + path.sep)) return null;
    try {
        let info = await stat(file);
        if (info.isDirectory()) {
            file = path.join(file, 'index.html');
            info = await stat(file);
        }
        return info.isFile() ? { file, size: info.size } : null;
    } catch {
        return null;
    }
}

export function serve(roots, { port = 0, log = false } = {}) {
    const server = http.createServer(async (request, response) => {
        const found = request.method === 'GET' || request.method === 'HEAD'
            ? await fileFor(roots, request.url)
            : null;
        if (log) console.log(`${request.method} ${request.url} ${found ? 200 : 404}`);
        if (!found) {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
            response.end('Not found\n');
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[path.extname(found.file)] ?? 'application/octet-stream',
            'Content-Length': found.size,
            // Every load asks again: what the page keeps offline is the
            // service worker's own cache.
            'Cache-Control': 'no-cache',
        });
        if (request.method === 'HEAD') response.end();
        else createReadStream(found.file).pipe(response);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            const { port: bound } = server.address();
            resolve({
                url: `http://127.0.0.1:${bound}/`,
                // Ends at once, open connections too: the page then finds no
                // server at all.
                close: () => new Promise((done) => {
                    server.close(() => done());
                    server.closeAllConnections();
                }),
            });
        });
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [dir, port = '8000'] = process.argv.slice(2);
    if (!dir) {
        console.error('usage: node server.mjs DIR [PORT]');
        process.exit(2);
    }
    try {
        const { url } = await serve({ '/': dir }, { port: Number(port) });
        console.log(`Serving ${dir} at ${url} (Ctrl+C ends)`);
    } catch (error) {
        console.error(error.code === 'EADDRINUSE' ? `Port ${port} is taken: name another one.` : error.message);
        process.exit(1);
    }
}
