// Starts Debian's Chromium headless, with a profile of its own that outlives it, and drives it through playwright-core.
// The process is ours, so a test can kill it outright and start it again on the same profile.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {chromium} = require('playwright-core');

/// The browser on PATH, or the one that BRINEWICK_CHROMIUM names. Never one downloaded for the tests.
function findChromium() {
  if (process.env.BRINEWICK_CHROMIUM) return process.env.BRINEWICK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'chrome']) {
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error('No Chromium on PATH: install Debian\'s chromium, or name one in BRINEWICK_CHROMIUM');
}

function newProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'brinewick-browser-'));
}

function flags(profile, {soundNeedsTouch = false} = {}) {
  const list = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-proxy-server',
    // WebGL 2 on the processor.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    // Sound may start without a gesture here, unless a test holds the page to the browsers' rule: no sound until the
    // player has touched the page. (Chromium's 'user-gesture-required' asks that of other sites' frames only.)
    `--autoplay-policy=${soundNeedsTouch ? 'document-user-activation-required' : 'no-user-gesture-required'}`,
    '--remote-debugging-port=0',
    `--user-data-dir=${profile}`,
    'about:blank',
  ];
  // Chromium will not start as root without it, and it turns off the sandbox: only then.
  if (process.getuid?.() === 0) list.unshift('--no-sandbox');
  return list;
}

class Browser {
  /// Starts one on the profile given, or on a fresh one. `soundNeedsTouch` holds pages to the rule of the phones'
  /// browsers, under which sound starts only in answer to the player.
  static async start(profile = newProfile(), options = {}) {
    const child = spawn(findChromium(), flags(profile, options), {stdio: ['ignore', 'ignore', 'pipe'], detached: true});
    const endpoint = await new Promise((resolve, reject) => {
      let said = '';
      const timer = setTimeout(() => reject(new Error('Chromium did not start:\n' + said)), 30000);
      child.stderr.on('data', (chunk) => {
        said += chunk;
        const found = /DevTools listening on (ws:\S+)/.exec(said);
        if (found) {
          clearTimeout(timer);
          resolve(found[1]);
        }
      });
      child.on('exit', (code) => reject(new Error(`Chromium ended with ${code}:\n${said}`)));
    });
    child.stderr.resume();
    // Without playwright's stand-in for focus, which would also keep every tab shown: a tab behind another is hidden,
    // as on a phone.
    const browser = await chromium.connectOverCDP(endpoint, {noDefaults: true});
    return new Browser(child, browser, profile);
  }

  constructor(child, browser, profile) {
    this.child = child;
    this.browser = browser;
    this.profile = profile;
    this.context = browser.contexts()[0];
  }

  /// A tab shaped like a phone: its CSS size, its pixel ratio and a touch screen, or a desktop's mouse.
  async open({width = 390, height = 844, scale = 3, touch = true, insets = null} = {}) {
    const page = await this.context.newPage();
    const cdp = await this.context.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', {
      width,
      height,
      deviceScaleFactor: scale,
      mobile: touch,
      screenOrientation: width > height ? {type: 'landscapePrimary', angle: 90} : {type: 'portraitPrimary', angle: 0},
    });
    if (touch) await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    if (insets) await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
    return {page, cdp, touch};
  }

  /// As a crash or the system would end it: nothing is closed cleanly.
  async kill() {
    const ended = new Promise((resolve) => this.child.once('exit', resolve));
    process.kill(-this.child.pid, 'SIGKILL');
    await ended;
    await this.browser.close().catch(() => {});
  }

  async close() {
    await this.browser.close().catch(() => {});
    if (this.child.exitCode === null && this.child.signalCode === null) {
      const ended = new Promise((resolve) => this.child.once('exit', resolve));
      try {
        process.kill(-this.child.pid, 'SIGTERM');
      } catch {}
      await Promise.race([ended, new Promise((resolve) => setTimeout(resolve, 5000))]);
      try {
        process.kill(-this.child.pid, 'SIGKILL');
      } catch {}
    }
  }

  /// Closes it and throws its profile away.
  async discard() {
    await this.close();
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

module.exports = {Browser};
