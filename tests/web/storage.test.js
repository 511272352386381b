// The browser's storage saying no: a quota that is full, and storage refused outright, as a private window may. The game
// tells the player as it tells of a full disk, plays on, and never lets a refused copy stand in for the last save.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const {Browser} = require('./support/browser');
const {Game, boat, sendARaid} = require('./support/game');
const {shotFolder, withSite} = require('./support/site');
const {storedFiles, storedVillage} = require('./support/storage');

const kMinutes = 60 * 1000;
const kDiskFull = 'The disk is full, so your village cannot be saved. Make some room and it will save again as you play.';
const kSavingAgain = 'All is well: your village is being saved again.';
// What the game logs when a save is not kept.
const kSavingErrors = [/^Could not write .*No space left on device/, /^Failed to save the game data\.$/];

/// Until the banner that says those words has slid to rest, by the game's own time, and the page has drawn it there.
async function bannerAtRest(game, words) {
  await game.waitFor(async () => (await game.screen()).texts.some((text) => text.text === words), `the banner "${words}"`, 10);
  let last = null;
  await game.waitFor(
    async () => {
      await game.wait(0.1);
      const {y} = await game.text(words);
      const still = y === last;
      last = y;
      return still;
    },
    `the banner "${words}" to come to rest`,
  );
  await game.frames();
}

test('a full quota shows the full disk\'s banner, the game plays on, and the last save stays stored', {timeout: 5 * kMinutes}, () =>
  withSite(async (session) => {
    let tab = await session.browser.open();
    let game = await Game.open(tab, session.server.address);
    const kept = await storedVillage(game);

    // The player comes back to a phone that is full. A browser that is already running goes on trusting the room it
    // found for a while, so the quota is cut in a browser that starts afresh.
    await session.browser.close();
    session.browser = await Browser.start(session.browser.profile);
    tab = await session.browser.open();
    const origin = new URL(session.server.address).origin;
    await tab.cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1000});
    game = await Game.open(tab, session.server.address, {allowedErrors: kSavingErrors});
    // The first refused copy may come with any save of the raid's, and the banner stays longer than the raid takes.
    await sendARaid(game);
    await bannerAtRest(game, kDiskFull);
    await tab.page.screenshot({path: path.join(shotFolder(), 'storage-quota-full.png')});
    const docks = (await game.screen()).view;
    await game.swipe([5, 13], [-7, 13]);
    assert.notEqual((await game.screen()).view, docks, 'the game plays on');
    assert.equal(boat(await game.state()).systemState, 'Started');
    assert.deepEqual(await storedFiles(tab.page), kept, 'the refused copy changed nothing that was stored');

    // Room again: the copy made as the tab is hidden is kept, and the game says so.
    await tab.cdp.send('Storage.overrideQuotaForOrigin', {origin});
    await game.setHidden(true);
    await game.setHidden(false);
    await bannerAtRest(game, kSavingAgain);
    await tab.page.screenshot({path: path.join(shotFolder(), 'storage-quota-again.png')});
    await tab.page.reload();
    game = new Game(tab);
    await game.waitForVillage();
    assert.equal(boat(await game.state()).systemState, 'Started', 'the save that was refused is kept now');
    assert.deepEqual(game.errors, []);
  }));

test('storage refused outright leaves a game that starts, plays and says it cannot save', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const tab = await browser.open();
    // As a private window may: every database asked for fails to open.
    await tab.page.addInitScript(() => {
      IDBFactory.prototype.open = function () {
        const request = new EventTarget();
        request.error = new DOMException('The user denied permission to access the database.', 'InvalidStateError');
        setTimeout(() => {
          const failed = new Event('error', {cancelable: true});
          request.dispatchEvent(failed);
          request.onerror?.(failed);
        });
        return request;
      };
    });
    // The banner is said at the start, while the art that comes behind play is still on its way.
    const game = await Game.open(tab, server.address, {allowedErrors: kSavingErrors, allArt: false});
    await bannerAtRest(game, kDiskFull);
    await tab.page.screenshot({path: path.join(shotFolder(), 'storage-refused.png')});
    await game.waitForAllArt();
    // The village's opening pan, which the banner was read during, comes to rest on the docks.
    await game.wait(5);
    await sendARaid(game);
    assert.equal(boat(await game.state()).systemState, 'Started');
    assert.equal(await tab.page.evaluate(() => Module.brinewickStorageRefused), true);
    assert.deepEqual(game.errors, [], 'nothing broke on the page');
  }));

test('a village past its first day asks the browser to keep its storage, and a first day does not', {timeout: 5 * kMinutes}, () =>
  withSite(async ({server, browser}) => {
    const open = async (settings) => {
      const tab = await browser.open();
      // Counts the questions, and answers them as a browser that will not promise would.
      await tab.page.addInitScript(() => {
        window.storageAsked = {persisted: 0, persist: 0};
        StorageManager.prototype.persisted = async () => (++window.storageAsked.persisted, false);
        StorageManager.prototype.persist = async () => (++window.storageAsked.persist, false);
      });
      return Game.open(tab, server.address, {settings});
    };
    const firstDay = await open([]);
    await firstDay.wait(6);
    assert.deepEqual(await firstDay.evaluate(() => window.storageAsked), {persisted: 0, persist: 0});
    await firstDay.page.close();

    const later = await open(['TutoState=2']);
    await sendARaid(later);
    assert.deepEqual(await later.evaluate(() => window.storageAsked), {persisted: 1, persist: 1});
    await later.tap('SHOP', 1);
    await later.tap('GemSlot01Btn', 1);
    await later.tap('ConfirmBtn', 1);
    assert.deepEqual(await later.evaluate(() => window.storageAsked), {persisted: 1, persist: 1}, 'asked once');
    assert.deepEqual(later.errors, []);
  }));

test('storage cleared while the game is open is made again, with the whole village, and a reload finds it',
  {timeout: 5 * kMinutes}, () =>
    withSite(async ({server, browser}) => {
      const tab = await browser.open();
      let game = await Game.open(tab, server.address);
      await sendARaid(game);
      await storedVillage(game);

      // As the browser's "clear site data" does, while the game plays on.
      const origin = new URL(server.address).origin;
      await tab.cdp.send('Storage.clearDataForOrigin', {origin, storageTypes: 'indexeddb'});
      await bannerAtRest(game, 'The browser\'s storage had been cleared. Your whole village is stored in it again.');
      await tab.page.screenshot({path: path.join(shotFolder(), 'storage-cleared.png')});
      await game.tap('SHOP', 1);
      await game.tap('GemSlot01Btn', 1);
      await game.tap('ConfirmBtn', 1);
      await game.tap('PanelBack', 1);
      const played = await game.state();
      const stored = await storedVillage(game);
      assert.ok(Object.keys(stored).some((file) => file.endsWith('/settings.json')), 'the settings are stored too');
      assert.equal((await game.screen()).texts.some((text) => text.text === kDiskFull), false);

      await tab.page.reload();
      game = new Game(tab);
      await game.waitForVillage();
      const found = await game.state();
      assert.equal(found.gems, played.gems);
      assert.equal(boat(found).systemState, 'Started', 'the raid sent before the storage was cleared is kept');
      assert.deepEqual(game.errors, []);
    }));
