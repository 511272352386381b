// One village, one tab: a player who opens the game in a second tab, as people do with a bookmark, a link and the home
// screen's icon, loses nothing. The tab that plays holds the village; another one shows that it is open elsewhere and
// offers to play there instead; the day's reward is paid once, whichever tab claims it.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const {Game} = require('./support/game');
const {shotFolder, withSite} = require('./support/site');
const {storedVillage} = require('./support/storage');

const kMinutes = 60 * 1000;
const kElsewhere = 'Your village is open in another tab. Nothing you do here is kept.';
const kNewerSave = 'Another tab had saved your village since, so its newer village is loaded here.';
const kOptions = ['--utc', '2026-06-15T12:00:00Z', '--seed', '1', '--setting', 'TutoState=2'];

/// What a lost save or a reward paid twice would change.
async function village(game) {
  const state = await game.state();
  return {gold: state.gold, gems: state.gems, claimed: state.curDailyRewardsRolled.at(-1)?.isClaimed ?? false};
}

async function claimTheDay(game) {
  await game.tap('DailyRewardBtn', 1);
  assert.equal((await game.screen()).popup, 'DailyRewardSmall');
  await game.tap('Slot0/SlotBtn', 1);
  await game.tap('DismissBtn', 1);
  assert.equal((await village(game)).claimed, true, 'the day\'s reward is claimed');
}

/// Lets the game's time pass until the button can be reached, as the load screen lifts after a start, and taps it.
async function tapWhenReachable(game, name) {
  await game.waitFor(async () => (await game.canSee(name)) || (await game.wait(0.1), false), name, 60);
  await game.tap(name, 1);
}

/// Ten gems from the shop, which is free.
async function buyGems(game) {
  await tapWhenReachable(game, 'SHOP');
  await game.tap('GemSlot01Btn', 1);
  await game.tap('ConfirmBtn', 1);
  await game.tap('PanelBack', 1);
}

/// A tab of the site whose village another tab plays: it waits for the notice rather than for the village's buttons,
/// which the notice keeps from being pressed.
async function openElsewhere(tab, address) {
  await tab.page.addInitScript((given) => {
    window.Module = {arguments: given};
  }, kOptions);
  await tab.page.goto(address);
  const game = new Game(tab);
  await showsElsewhere(game);
  return game;
}

async function showsElsewhere(game) {
  await game.waitFor(async () => {
    const seen = await game.evaluate(() => {
      if (!window.Module || !Module.calledRun || typeof Module.ccall !== 'function') return null;
      Module.ccall('BrinewickPlaytest', 'string', ['string'], ['wait 0.5']);
      return JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['screen']));
    }).catch(() => null);
    return seen?.ok && seen.texts.some((text) => text.text === kElsewhere);
  }, 'the notice that the village is open in another tab', 60);
  assert.equal(await game.canSee('SHOP'), false, 'the village cannot be played under the notice');
}

/// Marks the page, so that `restarted` can tell when it has been loaded again.
async function markPage(game) {
  await game.evaluate(() => {
    window.loadedBefore = true;
  });
}

/// Until the page marked has been loaded again and shows the village, with the art that comes behind play.
async function restarted(game) {
  await game.waitFor(async () => (await game.evaluate(() => !window.loadedBefore).catch(() => false)), 'a restart', 60);
  await game.waitForVillage();
  await game.waitForAllArt();
}

/// A finger's tap that the page may answer by loading again.
async function tapAway(game, name) {
  const point = await game.toPage((await game.send(`find ${name}`)).window);
  await game.touch('touchStart', point);
  await game.frames();
  await game.touch('touchEnd', point);
}

/// Presses the notice's button, and waits for the tab to have started again on the stored village.
async function playHere(game) {
  await markPage(game);
  await tapAway(game, 'PlayHereBtn');
  await restarted(game);
  assert.equal(await game.canSee('PlayHereBtn'), false);
}

/// Opens the stored village in a tab of its own, once no other tab is open, and gives what it holds.
async function freshLook(browser, address) {
  const game = await Game.open(await browser.open(), address);
  const found = await village(game);
  await game.page.close();
  return found;
}

test('a stale tab shown again plays the newer village, and its purchase is kept with it', {timeout: 6 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const stale = await Game.open(await browser.open(), server.address);
    const before = await village(stale);
    await markPage(stale);
    await stale.setHidden(true);

    const tab = await browser.open();
    const other = await openElsewhere(tab, server.address);
    // Once the view has come to rest on the docks.
    await other.wait(4);
    await tab.page.screenshot({path: path.join(shotFolder(), 'tabs-elsewhere-390x844.png')});
    await playHere(other);
    await claimTheDay(other);
    await buyGems(other);
    const played = await village(other);
    assert.ok(played.gold > before.gold, 'the day paid gold');
    await storedVillage(other);
    await tab.page.close();

    // The stale tab took its turn as the other closed, and started again on what that one stored.
    await stale.page.bringToFront();
    await stale.cover.close();
    await restarted(stale);
    assert.deepEqual(await village(stale), played);
    await buyGems(stale);
    await storedVillage(stale);
    await stale.page.close();

    assert.deepEqual(await freshLook(browser, server.address), {...played, gems: played.gems + 10});
    assert.deepEqual(stale.errors, []);
    assert.deepEqual(other.errors, []);
  }));

test('two tabs at once take turns: each purchase is kept and the day is paid once', {timeout: 6 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const first = await Game.open(await browser.open(), server.address);
    await claimTheDay(first);
    const claimed = await village(first);

    const tab = await browser.open({width: 360, height: 640, scale: 2});
    const second = await openElsewhere(tab, server.address);
    await second.wait(4);
    await tab.page.screenshot({path: path.join(shotFolder(), 'tabs-elsewhere-360x640.png')});
    await playHere(second);
    assert.deepEqual(await village(second), claimed, 'the second tab plays what the first one saved');
    await buyGems(second);

    // The first tab saved as it stopped, and now only shows that the village is played elsewhere.
    await first.page.bringToFront();
    await showsElsewhere(first);
    await playHere(first);
    assert.deepEqual(await village(first), {...claimed, gems: claimed.gems + 10});
    await buyGems(first);
    await storedVillage(first);
    await showsElsewhere(second);
    await first.page.close();
    await tab.page.close();

    assert.deepEqual(await freshLook(browser, server.address), {...claimed, gems: claimed.gems + 20});
  }));

test('a playing tab killed gives the village to the tab that waits, at once', {timeout: 6 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const first = await Game.open(await browser.open(), server.address);
    await claimTheDay(first);
    await buyGems(first);
    const played = await village(first);
    await storedVillage(first);

    const waiting = await openElsewhere(await browser.open(), server.address);
    await markPage(waiting);
    // As the system ends a tab it needs the room of: nothing of the page runs as it goes.
    // The protocol gets no answer from a page that has gone.
    first.cdp.send('Page.crash').catch(() => {});
    await restarted(waiting);
    assert.equal(await waiting.canSee('PlayHereBtn'), false, 'it plays without being asked');
    assert.deepEqual(await village(waiting), played);
    await buyGems(waiting);
    await storedVillage(waiting);
    await waiting.page.close();
    await first.page.close().catch(() => {});

    assert.deepEqual(await freshLook(browser, server.address), {...played, gems: played.gems + 10});
  }));

/// Counts one more copy in storage than there is, and changes nothing else: as a save of another tab that this one
/// has not seen, which a window beside it could make without hiding it.
function countAnotherCopy(game) {
  return game.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/home/web_user/.local/share/brinewick');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const files = request.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const counted = files.get('brinewick:copies');
      counted.onsuccess = () => {
        files.put({copies: (counted.result?.copies ?? 0) + 1}, 'brinewick:copies').onsuccess = () => {
          request.result.close();
          resolve();
        };
      };
    };
  }));
}

test('without locks, a tab that finds a newer save than its own loads that instead of writing over it',
  {timeout: 6 * kMinutes}, () =>
    withSite(async ({server, browser}) => {
      const open = async () => {
        const tab = await browser.open();
        await tab.page.addInitScript(() => {
          Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});
        });
        return Game.open(tab, server.address);
      };
      const stale = await open();
      await markPage(stale);
      const other = await open();
      await claimTheDay(other);
      await buyGems(other);
      const newer = await village(other);
      await storedVillage(other);
      await other.page.close();

      // Shown again, the stale tab finds the newer save before it writes anything.
      await stale.page.bringToFront();
      await restarted(stale);
      assert.deepEqual(await village(stale), newer);
      await stale.text(kNewerSave);

      // A purchase that would write over a save made meanwhile is not written: the newer save is loaded.
      await tapWhenReachable(stale, 'SHOP');
      await stale.tap('GemSlot01Btn', 1);
      await countAnotherCopy(stale);
      await markPage(stale);
      await tapAway(stale, 'ConfirmBtn');
      await restarted(stale);
      assert.deepEqual(await village(stale), newer, 'the purchase made over a newer save is not kept');
      await stale.text(kNewerSave);
      await stale.page.close();

      assert.deepEqual(await freshLook(browser, server.address), newer);
    }));
