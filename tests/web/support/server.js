// Serves a built site from a folder of a loopback server, as a plain static host would: no special headers, and not at
// the root, so that an absolute address in the page would show.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

class SiteServer {
  /// Serves `folder` at http://127.0.0.1:PORT/brinewick/.
  static async start(folder, prefix = '/brinewick/') {
    const server = new SiteServer(folder, prefix);
    await server.listen(0);
    return server;
  }

  constructor(folder, prefix) {
    this.folder = folder;
    this.prefix = prefix;
    this.requests = [];
    this.sockets = new Set();
    this.http = http.createServer((request, response) => this.answer(request, response));
    this.http.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
  }

  listen(port) {
    return new Promise((resolve, reject) => {
      this.http.once('error', reject);
      this.http.listen(port, '127.0.0.1', () => {
        this.port = this.http.address().port;
        resolve();
      });
    });
  }

  get address() {
    return `http://127.0.0.1:${this.port}${this.prefix}`;
  }

  answer(request, response) {
    const url = new URL(request.url, 'http://host');
    this.requests.push(url.pathname);
    if (!url.pathname.startsWith(this.prefix)) return this.refuse(response, 404);
    let relative = decodeURIComponent(url.pathname.slice(this.prefix.length));
    if (relative === '' || relative.endsWith('/')) relative += 'index.html';
    const file = path.join(this.folder, relative);
    if (!file.startsWith(this.folder + path.sep)) return this.refuse(response, 403);
    fs.stat(file, (error, stats) => {
      if (error || !stats.isFile()) return this.refuse(response, 404);
      response.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stats.size,
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') return response.end();
      fs.createReadStream(file).pipe(response);
    });
  }

  refuse(response, status) {
    response.writeHead(status, {'Content-Type': 'text/plain'});
    response.end(String(status));
  }

  /// As a network that went away: no connection is answered any more.
  async stop() {
    for (const socket of this.sockets) socket.destroy();
    await new Promise((resolve) => this.http.close(resolve));
  }
}

module.exports = {SiteServer};
