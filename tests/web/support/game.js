// The test build of the site in one tab. It sees through the playtest's commands, which the page answers, and touches
// only as a finger or a keyboard would: every tap, swipe and letter is a real browser event.
'use strict';

const assert = require('node:assert/strict');

const kSettle = 0.6;
const kDragSteps = 12;

class Game {
  /// Opens the site in the tab, started with the test build's options, and waits for the village.
  static async open(tab, address, {settings = ['TutoState=2'], utc = '2026-06-15T12:00:00Z', seed = 1} = {}) {
    const game = new Game(tab);
    const options = ['--utc', utc, '--seed', String(seed)];
    for (const setting of settings) options.push('--setting', setting);
    // Before the page's own script, which keeps what is set here.
    await tab.page.addInitScript((given) => {
      window.Module = {arguments: given};
    }, options);
    await tab.page.goto(address);
    await game.waitForVillage();
    return game;
  }

  constructor({page, cdp, touch = true}) {
    this.page = page;
    this.cdp = cdp;
    // A tab with no touch screen is played with the mouse, as on a desktop.
    this.touchScreen = touch;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  /// Any command of the page's test build. Fails the test when it fails or something went wrong meanwhile.
  async send(line) {
    const answer = await this.page.evaluate((command) => {
      if (!window.Module || typeof Module.ccall !== 'function' || !Module.calledRun) return {ok: false, reason: 'not started'};
      return JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], [command]));
    }, line);
    assert.ok(answer.ok, `${line}: ${answer.reason}`);
    assert.deepEqual(answer.exceptions, [], `${line} logged exceptions`);
    assert.deepEqual(answer.errors, [], `${line} logged errors`);
    return answer;
  }

  async screen() {
    this.seen = await this.send('screen');
    return this.seen;
  }

  async state() {
    return (await this.send('state')).state;
  }

  async waitFor(test, what, seconds = 20) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const answer = await test();
      if (answer) return answer;
      if (Date.now() > until) throw new Error(`Waited ${seconds} s for ${what}`);
      await this.page.waitForTimeout(100);
    }
  }

  /// Until the game answers and the village shows something to press, after its own load screen.
  async waitForVillage() {
    await this.waitFor(
      async () => {
        const seen = await this.page.evaluate(() => {
          if (!window.Module || !Module.calledRun || typeof Module.ccall !== 'function') return null;
          return JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['screen']));
        });
        if (!seen || !seen.ok) return false;
        const menu = seen.buttons.some((button) => button.path.includes('MenuBar'));
        return seen.scene === 'village' && (menu || seen.tutorial !== null);
      },
      'the village',
      60,
    );
    await this.wait(1);
  }

  async wait(seconds) {
    await this.send(`wait ${seconds}`);
  }

  async skip(seconds) {
    await this.send(`skip ${seconds}`);
  }

  /// Lets the page's own main loop run a frame or two, so that it takes the events given so far.
  async frames(count = 2) {
    for (let frame = 0; frame < count; ++frame) {
      await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
  }

  /// From fractions of the window, as the commands give them, to the page's CSS pixels.
  async toPage([across, down]) {
    const box = await this.page.evaluate(() => {
      const rect = document.getElementById('canvas').getBoundingClientRect();
      return {x: rect.left, y: rect.top, width: rect.width, height: rect.height};
    });
    return {x: box.x + across * box.width, y: box.y + down * box.height};
  }

  async touch(type, point) {
    if (!this.touchScreen) {
      const mouse = {touchStart: 'mousePressed', touchMove: 'mouseMoved', touchEnd: 'mouseReleased'}[type];
      // A mouse comes to the place before it presses there.
      if (type === 'touchStart') await this.cdp.send('Input.dispatchMouseEvent', {type: 'mouseMoved', ...point});
      await this.cdp.send('Input.dispatchMouseEvent', {type: mouse, x: point.x, y: point.y, button: 'left',
        buttons: type === 'touchEnd' ? 0 : 1, clickCount: 1});
      return;
    }
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' ? [] : [{x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1}],
    });
  }

  /// A finger's tap at a place of the window.
  async tapAt(fraction, thenWait = kSettle) {
    const point = await this.toPage(fraction);
    await this.touch('touchStart', point);
    await this.frames();
    await this.touch('touchEnd', point);
    await this.frames();
    await this.wait(thenWait);
  }

  /// By label, or by the end of the node's path, as the playtest's `press` finds it.
  async tap(name, thenWait = kSettle) {
    const button = await this.send(`find ${name}`);
    await this.tapAt(button.window, thenWait);
  }

  async tapUnits(x, y, thenWait = kSettle) {
    await this.tapAt((await this.send(`where ${x} ${y}`)).window, thenWait);
  }

  /// A finger drawn from one point to another, in screen units.
  async swipe([x1, y1], [x2, y2], thenWait = 1) {
    const from = await this.toPage((await this.send(`where ${x1} ${y1}`)).window);
    const to = await this.toPage((await this.send(`where ${x2} ${y2}`)).window);
    await this.touch('touchStart', from);
    await this.frames(1);
    for (let step = 1; step <= kDragSteps; ++step) {
      const along = step / kDragSteps;
      await this.touch('touchMove', {x: from.x + (to.x - from.x) * along, y: from.y + (to.y - from.y) * along});
      await this.frames(1);
    }
    await this.touch('touchEnd', to);
    await this.frames();
    await this.wait(thenWait);
  }

  /// Swipes across the sky until that view shows.
  async goTo(view) {
    for (let swipes = 0; swipes < 6; ++swipes) {
      if ((await this.screen()).view === view) return;
      await this.swipe([5, 13], [-7, 13]);
    }
    assert.equal((await this.screen()).view, view);
  }

  /// As the browser tells a page that its tab went to the background, or came back.
  async setHidden(hidden) {
    await this.page.evaluate((hide) => {
      for (const [name, value] of [['hidden', hide], ['visibilityState', hide ? 'hidden' : 'visible']]) {
        Object.defineProperty(document, name, {configurable: true, get: () => value});
      }
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await this.frames();
  }

  /// The text on screen, without tags, that is exactly this.
  async text(words) {
    const found = (await this.screen()).texts.find((text) => text.text === words);
    assert.ok(found, `"${words}" is not shown`);
    return found;
  }

  async canSee(name) {
    const seen = await this.screen();
    return seen.buttons.some((button) => button.label === name || button.path.endsWith(name));
  }
}

module.exports = {Game};
