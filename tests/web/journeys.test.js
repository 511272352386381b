// A player's journeys through the web build, by touch on a phone-shaped tab of a real browser. The test site answers
// the playtest's commands, so that each journey sees what it touches, and moves its clock on.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {Browser} = require('./support/browser');
const {Game, boat, sendARaid, tapFirstGorbsName} = require('./support/game');
const {withSite} = require('./support/site');

const kMinutes = 60 * 1000;
const kHour = 3600;

function units(stacks) {
  return stacks.reduce((sum, stack) => sum + stack.stack, 0);
}

test('a new player follows the tutorial\'s hand by touch for its first steps', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const game = await Game.open(await browser.open(), server.address, {settings: []});
    await game.wait(6);
    const isWaitingForBoat = (step) => step[0] === 'Raid' && step[2] === 3;
    for (let taken = 0; taken < 8; ++taken) {
      const seen = await game.screen();
      const step = seen.tutorial;
      assert.ok(step, `the tutorial is over after ${taken} steps`);
      if (step[0] === 'Trap' && step[1] === 0 && step[2] === 0) {
        await game.swipe([-5, 13], [7, 13]);
      } else if (isWaitingForBoat(step)) {
        await game.skip(40);
        await game.wait(3);
      } else {
        assert.ok(seen.hand_window, `no hand shows at ${JSON.stringify(step)}`);
        await game.tapAt(seen.hand_window, 1.5);
      }
      assert.notDeepEqual((await game.screen()).tutorial, step, `a touch did not end ${JSON.stringify(step)}`);
    }
  }));

test('a raid is sent by touch, the clock moved on and the loot claimed', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const game = await Game.open(await browser.open(), server.address);
    const food = units((await game.state()).foodInventory);
    await sendARaid(game);
    await game.skip(2 * kHour);
    await game.wait(5);
    await game.tap('BoatSlot0/RaidBtn', 1);
    assert.equal((await game.screen()).panel, 'ClaimLoot');
    await game.tap('ChestTop', 2);
    await game.tap('PanelButton', 1);
    assert.equal((await game.screen()).panel, 'None');
    const state = await game.state();
    assert.equal(boat(state).systemState, 'ReadyToStart');
    assert.equal(state.raidsCompleted, 1);
    assert.ok(units(state.foodInventory) > food, 'the loot is in the larder');
  }));

test('a Gorb is renamed with the phone\'s keyboard, through real keys', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const game = await Game.open(await browser.open(), server.address);
    const name = await tapFirstGorbsName(game);

    const editing = () => game.page.evaluate(() => document.activeElement?.tagName === 'INPUT');
    assert.ok(await editing(), 'a tap on the name brings up the keyboard');
    await game.page.keyboard.press('End');
    for (let letter = 0; letter < name.length; ++letter) await game.page.keyboard.press('Backspace');
    await game.page.keyboard.type('Sir Crumb', {delay: 30});
    await game.frames();
    await game.page.keyboard.press('Enter');
    await game.frames();
    await game.wait(0.5);
    assert.equal((await game.state()).gorbInventory[0].itemName, 'Sir Crumb');
    assert.ok(!(await editing()), 'the keyboard goes once the name is entered');
    await game.text('Sir Crumb');
  }));

test('a reload keeps the village, and the back gesture stays in the game', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open();
    let game = await Game.open(tab, server.address);
    await sendARaid(game);
    const before = await game.state();

    // As the phone's back gesture: the browser's own step back through history.
    await tab.page.goBack({timeout: 5000}).catch(() => null);
    await game.frames();
    assert.equal(tab.page.url(), server.address, 'back does not leave the game');
    await game.screen();

    await tab.page.reload();
    game = new Game(tab);
    await game.waitForVillage();
    const after = await game.state();
    assert.equal(boat(after).systemState, 'Started');
    assert.deepEqual(after.gorbInventory, before.gorbInventory);
    assert.equal(after.gold, before.gold);
  }));

test('a browser killed just after a save finds it when it starts again', {timeout: 5 * kMinutes}, () =>
  withSite(async (session) => {
    let game = await Game.open(await session.browser.open(), session.server.address);
    const copies = await game.storedCopies();
    await sendARaid(game);
    const sent = boat(await game.state());
    // The browser takes its copy of the folder a moment after the save.
    assert.ok((await game.storedCopies()) > copies, 'the save was kept');
    await session.browser.kill();

    session.browser = await Browser.start(session.browser.profile);
    game = await Game.open(await session.browser.open(), session.server.address);
    const found = boat(await game.state());
    assert.equal(found.systemState, 'Started');
    assert.deepEqual(found.gorbsAboard, sent.gorbsAboard);
  }));

test('a hidden tab is the game\'s pause, quiet until it is shown, and sound starts at the first touch',
  {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open();
    await Game.followSound(tab);
    const game = await Game.open(tab, server.address);
    const sound = (state, when) =>
      game.waitFor(async () => {
        const states = await game.soundStates();
        return states.length > 0 && states.every((each) => each === state);
      }, `the sound to be ${state} ${when}`, 10);
    const before = await game.soundStates();
    assert.ok(before.length > 0, 'the game has made its sound');
    assert.ok(!before.includes('running'), `the sound waits for a touch: ${before}`);

    await sendARaid(game);
    await sound('running', 'after the first touches');
    await game.setHidden(true);
    await sound('suspended', 'while the tab is hidden');
    await game.skip(2 * kHour);
    assert.equal(boat(await game.state()).systemState, 'Started', 'a hidden game is paused');

    await game.setHidden(false);
    await sound('running', 'once the tab is shown again');
    await game.wait(3);
    assert.equal(boat(await game.state()).systemState, 'Completed');
    await game.tap('BoatSlot0/RaidBtn', 1);
    assert.equal((await game.screen()).panel, 'ClaimLoot');
  }, {browser: {soundNeedsTouch: true}}));

test('the drinking contest is played by touch', {timeout: 8 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const game = await Game.open(await browser.open(), server.address);
    await game.goTo('Minigames');
    await game.tap('PLAY');
    await game.tap('Drinking Contest');
    await game.tap('ContestMenu/Panel/PlayBtn', 2.5);
    assert.equal((await game.screen()).scene, 'contest');
    await game.wait(4.5);
    // As the selector crosses the zone that pays, then as it is clear of every zone, and so on.
    for (let drink = 0; drink < 6; ++drink) await game.drinkAt(drink % 2 === 0);

    for (let second = 0; second < 130 && !(await game.canSee('PlayAgainBtn')); second += 5) await game.wait(5);
    assert.ok(await game.canSee('PlayAgainBtn'), 'the contest ends');
    await game.tap('GoHomeBtn', 2.5);
    const seen = await game.screen();
    assert.equal(seen.scene, 'village');
    assert.equal(seen.view, 'Minigames');
    const state = await game.state();
    assert.equal(state.drinkingContestPlayCount, 1);
    assert.equal(state.drinkingContestHighScore, 3, 'each tap on the zone was a drink, and none beside it');
  }));

test('after a first visit the game starts with no network', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open();
    await Game.open(tab, server.address);
    // Until the worker has the whole site and looks after the page.
    await tab.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
    await server.stop();
    await tab.page.reload();
    const game = new Game(tab);
    await game.waitForVillage();
    assert.equal((await game.screen()).scene, 'village');
  }));
