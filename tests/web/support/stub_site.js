// A site of the real page around a stand-in for the game, made as the build makes one: the page's files, the icons
// drawn from the game's, and the worker stamped last. The stand-in loads as the game's script does, through the page's
// Module, so the page's own behaviour can be tried in a moment and on any build.
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const kRoot = path.resolve(__dirname, '../../..');

const kStandIn = `var Module = typeof Module != 'undefined' ? Module : {};
Module.instantiateWasm({}, function () {
  Module.calledRun = true;
  // As the game does, it tells the page of each frame it draws, until the page has lifted its loading screen.
  (function frame() {
    if (!Module.brinewickFrameDrawn()) requestAnimationFrame(frame);
  })();
});
`;

/// A WebAssembly module with nothing in it but that many bytes of a custom section that start with `mark`.
function wasmOf(bytes, mark) {
  const name = Buffer.from('brinewick');
  const payload = Buffer.alloc(bytes, 0);
  Buffer.from(mark).copy(payload);
  const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
  const size = [];
  for (let left = body.length; ; ) {
    const low = left & 0x7f;
    left >>>= 7;
    size.push(left ? low | 0x80 : low);
    if (!left) break;
  }
  return Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 0]), Buffer.from(size), body]);
}

class StubSite {
  /// A fresh folder holding the page and a stand-in game of `bytes` bytes.
  constructor({bytes = 64 * 1024, mark = 'first build'} = {}) {
    this.parts = fs.mkdtempSync(path.join(os.tmpdir(), 'brinewick-parts-'));
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brinewick-page-'));
    for (const file of fs.readdirSync(path.join(kRoot, 'web'))) {
      if (file !== 'sw.js') fs.copyFileSync(path.join(kRoot, 'web', file), path.join(this.parts, file));
    }
    for (const size of [192, 512]) {
      execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--output',
        path.join(this.parts, `icon-${size}.png`), path.join(kRoot, 'content/art/icon/app_icon.svg')]);
    }
    fs.writeFileSync(path.join(this.parts, 'brinewick.js'), kStandIn);
    this.build({bytes, mark});
  }

  /// Puts another game in place, as a new build would, and makes the site again.
  build({bytes = 64 * 1024, mark}) {
    fs.writeFileSync(path.join(this.parts, 'brinewick.wasm'), wasmOf(bytes, mark));
    execFileSync('cmake', [`-DPARTS=${this.parts}`, `-DSITE=${this.folder}`,
      `-DWORKER=${path.join(kRoot, 'web/sw.js')}`, '-P', path.join(kRoot, 'cmake/stamp_site.cmake')]);
    this.version = /const kVersion = '(\w+)'/.exec(fs.readFileSync(path.join(this.folder, 'sw.js'), 'utf8'))[1];
  }

  remove() {
    fs.rmSync(this.folder, {recursive: true, force: true});
    fs.rmSync(this.parts, {recursive: true, force: true});
  }
}

module.exports = {StubSite};
