// Serves a built site from a folder of a loopback server, as a plain static host would: no special headers, and not at
// the root, so that an absolute address in the page would show. It can also serve it as the common hosts do, with the
// text and the code gzip-compressed on the wire, and through one slow link that every request shares, as a phone's
// radio is.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
};

/// What the common static hosts compress.
const kCompressed = new Set(['.html', '.js', '.css', '.json', '.wasm']);
/// The link sends so much at a time.
const kChunkBytes = 8 * 1024;

/// One link shared by every response: a byte waits for all that was sent before it, at the link's rate, and each
/// answer starts a round trip after its request.
class SlowLink {
  constructor({bitsPerSecond, roundTripMs}) {
    this.bytesPerMs = bitsPerSecond / 8 / 1000;
    this.roundTripMs = roundTripMs;
    this.freeAt = 0;
    this.bytes = 0;
  }

  /// Writes `body` to `response` as the link lets it through, then ends it.
  send(response, body) {
    const at = (ms, then) => setTimeout(then, Math.max(0, ms - performance.now()));
    at(performance.now() + this.roundTripMs, () => {
      const next = (offset) => {
        if (response.destroyed) return;
        if (offset >= body.length) return response.end();
        const chunk = body.subarray(offset, offset + kChunkBytes);
        this.freeAt = Math.max(this.freeAt, performance.now()) + chunk.length / this.bytesPerMs;
        this.bytes += chunk.length;
        at(this.freeAt, () => {
          response.write(chunk);
          next(offset + chunk.length);
        });
      };
      next(0);
    });
  }
}

class SiteServer {
  /// Serves `folder` at http://127.0.0.1:PORT/brinewick/. With `compress`, the files that the common hosts compress
  /// are sent gzipped to a browser that takes it, their Content-Length the compressed size; with `link`
  /// ({bitsPerSecond, roundTripMs}) every answer goes through one such link.
  static async start(folder, prefix = '/brinewick/', {compress = false, link = null} = {}) {
    const server = new SiteServer(folder, prefix, {compress, link});
    await server.listen(0);
    return server;
  }

  constructor(folder, prefix, {compress = false, link = null} = {}) {
    this.folder = folder;
    this.prefix = prefix;
    this.compress = compress;
    this.link = link ? new SlowLink(link) : null;
    this.requests = [];
    /// The addresses whose bytes were sent, once each time: an answer that the browser's copy is still good is none.
    this.downloads = [];
    /// Answers held back, by the pattern that holds them.
    this.held = [];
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

  /// Holds back the answers to the addresses that match `pattern` until the function returned is called, as a file
  /// still on its way would be.
  hold(pattern) {
    const hold = {pattern, waiting: []};
    this.held.push(hold);
    return () => {
      this.held = this.held.filter((other) => other !== hold);
      for (const answer of hold.waiting) answer();
    };
  }

  answer(request, response) {
    const url = new URL(request.url, 'http://host');
    this.requests.push(url.pathname);
    const hold = this.held.find(({pattern}) => pattern.test(url.pathname));
    if (hold) return hold.waiting.push(() => this.answerNow(request, response, url));
    this.answerNow(request, response, url);
  }

  answerNow(request, response, url) {
    if (!url.pathname.startsWith(this.prefix)) return this.refuse(response, 404);
    let relative = decodeURIComponent(url.pathname.slice(this.prefix.length));
    if (relative === '' || relative.endsWith('/')) relative += 'index.html';
    const file = path.join(this.folder, relative);
    if (!file.startsWith(this.folder + path.sep)) return this.refuse(response, 403);
    fs.stat(file, (error, stats) => {
      if (error || !stats.isFile()) return this.refuse(response, 404);
      // As static hosts do: the file's time, and no body when the browser's copy is as new.
      const modified = new Date(Math.floor(stats.mtimeMs / 1000) * 1000);
      const since = Date.parse(request.headers['if-modified-since'] || '');
      if (since >= modified.getTime()) {
        response.writeHead(304, {'Last-Modified': modified.toUTCString(), 'Cache-Control': 'no-cache'});
        return response.end();
      }
      response.setHeader('Last-Modified', modified.toUTCString());
      if (request.method !== 'HEAD') this.downloads.push(url.pathname);
      if (!this.compress && !this.link) return this.sendFile(request, response, file, stats);
      fs.readFile(file, (failed, bytes) => {
        if (failed) return this.refuse(response, 404);
        this.sendBytes(request, response, file, bytes);
      });
    });
  }

  headers(file, length) {
    return {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Content-Length': length,
      'Cache-Control': 'no-cache',
    };
  }

  sendFile(request, response, file, stats) {
    response.writeHead(200, this.headers(file, stats.size));
    if (request.method === 'HEAD') return response.end();
    fs.createReadStream(file).pipe(response);
  }

  sendBytes(request, response, file, bytes) {
    const gzip = this.compress && kCompressed.has(path.extname(file)) &&
      /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? zlib.gzipSync(bytes, {level: 6}) : bytes;
    const headers = this.headers(file, body.length);
    if (gzip) Object.assign(headers, {'Content-Encoding': 'gzip', Vary: 'Accept-Encoding'});
    response.writeHead(200, headers);
    if (request.method === 'HEAD') return response.end();
    if (this.link) return this.link.send(response, body);
    response.end(body);
  }

  /// The bytes sent through the slow link so far.
  get linkBytes() {
    return this.link ? this.link.bytes : 0;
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
