// The test build of the site in one tab. It sees through the playtest's commands, which the page answers, and touches
// only as a finger or a keyboard would: every tap, swipe and letter is a real browser event.
'use strict';

const assert = require('node:assert/strict');

const kSettle = 0.6;
const kDragSteps = 12;
/// More than the contest's selector moves in a frame, at its fastest.
const kFrameMove = 0.03;

class Game {
  /// Opens the site in the tab, started with the test build's options, and waits for the village, and with
  /// `allArt` for the art that comes behind play too. `allowedErrors` holds patterns of errors that the game may log.
  static async open(tab, address, {settings = ['TutoState=2'], utc = '2026-06-15T12:00:00Z', seed = 1,
    allowedErrors = [], allArt = true} = {}) {
    const game = new Game(tab);
    game.allowedErrors = allowedErrors;
    // Time passes only by the test's commands, so that each touch lands at the moment the test chose.
    const options = ['--utc', utc, '--seed', String(seed), '--own-clock'];
    for (const setting of settings) options.push('--setting', setting);
    // Before the page's own script, which keeps what is set here.
    await tab.page.addInitScript((given) => {
      window.Module = {arguments: given};
    }, options);
    await tab.page.goto(address);
    await game.waitForVillage();
    if (allArt) await game.waitForAllArt();
    return game;
  }

  /// Until every page of the art has come and been taken in by the page's own frames.
  async waitForAllArt() {
    await this.waitFor(
      async () => {
        const art = await this.send('art');
        return art.all_pages && !art.waiting;
      },
      'all the art',
      120,
    );
    await this.frames(20);
  }

  constructor({page, cdp, touch = true}) {
    this.page = page;
    this.cdp = cdp;
    // A tab with no touch screen is played with the mouse, as on a desktop.
    this.touchScreen = touch;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
    /// Errors that the game may log without failing the test.
    this.allowedErrors = [];
  }

  /// Keeps each audio context that the page makes where `soundStates` finds it. Call it before the page opens.
  static async followSound(tab) {
    await tab.page.addInitScript(() => {
      const Made = window.AudioContext;
      window.AudioContext = class extends Made {
        constructor(...options) {
          super(...options);
          (window.soundContexts ||= []).push(this);
        }
      };
    });
  }

  /// 'running', 'suspended' or 'closed', for each audio context of the page.
  async soundStates() {
    return this.evaluate(() => (window.soundContexts || []).map((context) => context.state));
  }

  /// Runs `script(argument)` in the page and gives what it returns. Unlike playwright's own, this is no gesture of the
  /// player's: the page sees only the touches and keys that the test gives it, as the browsers' rule for sound needs.
  async evaluate(script, argument) {
    const {result, exceptionDetails} = await this.cdp.send('Runtime.evaluate', {
      expression: `(${script})(${JSON.stringify(argument)})`,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    return result.value;
  }

  /// Any command of the page's test build. Fails the test when it fails or something went wrong meanwhile.
  async send(line) {
    const answer = await this.evaluate((command) => {
      if (!window.Module || typeof Module.ccall !== 'function' || !Module.calledRun) return {ok: false, reason: 'not started'};
      return JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], [command]));
    }, line);
    assert.ok(answer.ok, `${line}: ${answer.reason}`);
    assert.deepEqual(answer.exceptions, [], `${line} logged exceptions`);
    const unexpected = answer.errors.filter((error) => !this.allowedErrors.some((allowed) => allowed.test(error)));
    assert.deepEqual(unexpected, [], `${line} logged errors`);
    return answer;
  }

  async screen() {
    this.seen = await this.send('screen');
    return this.seen;
  }

  async state() {
    return (await this.send('state')).state;
  }

  /// Until the browser has taken a copy of the folder, made after everything saved so far, and no other is under way.
  /// Gives how many copies it has taken.
  async storedCopies() {
    await this.waitFor(async () => this.evaluate(() => !Module.brinewickStorageWriting), 'the copy to storage', 20);
    const {refused, kept} = await this.evaluate(() => ({refused: Module.brinewickStorageRefused, kept: Module.brinewickStorageKept || 0}));
    assert.ok(!refused, 'the browser refused the copy');
    return kept;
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

  /// Until the game answers and the village shows something to press, after its own load screen. The page's own frames
  /// move no time on, so each look lets a little of the game's time pass.
  async waitForVillage() {
    await this.waitFor(
      async () => {
        // Nothing yet while the page is being replaced.
        const seen = await this.evaluate(() => {
          if (!window.Module || !Module.calledRun || typeof Module.ccall !== 'function') return null;
          // The game starts before its first pictures have come, under the page's loading screen.
          if (document.querySelector('#loading:not(.done)')) return null;
          const waited = JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['wait 0.1']));
          return waited.ok ? JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['screen'])) : waited;
        }).catch(() => null);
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
      await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
  }

  /// From fractions of the window, as the commands give them, to the page's CSS pixels.
  async toPage([across, down]) {
    const box = await this.evaluate(() => {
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

  /// Whether the contest's moving selector lies well inside the zone that pays a point, for a hit, or well clear of
  /// every zone: far enough that a frame's move cannot change which.
  aimed(hit) {
    const meter = this.seen?.meter;
    if (!meter || !meter.moving) return false;
    const reach = meter.width / 2 + kFrameMove;
    const [from, to] = meter.zones[0];
    return hit ? from + reach <= meter.power && meter.power <= to - reach :
      meter.power + reach <= from || to <= meter.power - reach;
  }

  /// Lets the game's time pass a frame at a time until the selector is where it should be, and taps the table.
  async drinkAt(hit) {
    await this.screen();
    for (let frame = 0; frame < 20 * 60 && !this.aimed(hit); ++frame) {
      await this.wait(1 / 60);
      await this.screen();
    }
    assert.ok(this.aimed(hit), `the selector never came ${hit ? 'into' : 'clear of'} the zones`);
    await this.tapUnits(0, -5);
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

  /// Puts the game's tab behind another one, as a player who goes to another tab or app, or brings it to the front.
  async setHidden(hidden) {
    if (hidden) {
      this.cover = await this.page.context().newPage();
    } else {
      await this.page.bringToFront();
      await this.cover.close();
      this.cover = null;
    }
    // A hidden page has no animation frames to wait on.
    await this.waitFor(async () => (await this.evaluate(() => document.hidden)) === hidden, 'the tab to change', 10);
    if (!hidden) await this.frames();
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

/// The first boat of the village.
function boat(state) {
  return state.boatInventory[0];
}

/// Crews the first boat with the first Gorb and sends it to the first world, all by touch.
async function sendARaid(game) {
  await game.tap('BoatSlot0/RaidBtn', 1);
  await game.tap('World_0/SelectBtn', 1);
  assert.equal((await game.screen()).panel, 'SelectCrew');
  await game.tap('Grid/Slot0/SlotBtn');
  await game.tap('PanelButton', 1);
  assert.equal(boat(await game.state()).systemState, 'Started');
}

/// Opens the first Gorb of the house and taps its name, which brings up the phone's keyboard. Gives the name.
async function tapFirstGorbsName(game) {
  await game.goTo('Storage');
  await game.tap('HOUSE', 1);
  await game.tap('Grid/Slot0/SlotBtn', 1);
  const name = (await game.state()).gorbInventory[0].itemName;
  await game.tapAt((await game.text(name)).window, 0.5);
  return name;
}

module.exports = {Game, boat, sendARaid, tapFirstGorbsName};
