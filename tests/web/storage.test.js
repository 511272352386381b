// The browser's storage saying no: a quota that is full, and storage refused outright, as a private window may. The game
// tells the player as it tells of a full disk, plays on, and never lets a refused copy stand in for the last save.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const {Browser} = require('./support/browser');
const {Game, boat, sendARaid} = require('./support/game');
const {shotFolder, withSite} = require('./support/site');

const kMinutes = 60 * 1000;
const kDiskFull = 'The disk is full, so your village cannot be saved. Make some room and it will save again as you play.';
const kSavingAgain = 'All is well: your village is being saved again.';
// What the game logs when a save is not kept.
const kSavingErrors = [/^Could not write .*No space left on device/, /^Failed to save the game data\.$/];

/// Each path that the browser holds for the game, with its time and a digest of its bytes, read from IndexedDB itself.
function storedFiles(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('/home/web_user/.local/share/brinewick');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const found = {};
          let cursor;
          try {
            cursor = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
          } catch (error) {
            return reject(error);
          }
          cursor.onerror = () => reject(cursor.error);
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) {
              request.result.close();
              return resolve(found);
            }
            let digest = 2166136261;
            for (const byte of at.value.contents || []) digest = Math.imul(digest ^ byte, 16777619) >>> 0;
            found[at.key] = `${at.value.timestamp.getTime()} ${at.value.contents?.length ?? 'folder'} ${digest}`;
            at.continue();
          };
        };
      }),
  );
}

/// Until the browser holds the village and has stopped changing it.
async function storedVillage(game) {
  let last = null;
  return game.waitFor(async () => {
    const files = await storedFiles(game.page);
    const settled = JSON.stringify(files) === JSON.stringify(last) && Object.keys(files).some((file) => file.endsWith('/GorbFile.dat'));
    last = files;
    return settled && files;
  }, 'the village in storage');
}

async function bannerSays(game, words) {
  await game.waitFor(async () => (await game.screen()).texts.some((text) => text.text === words), `the banner "${words}"`, 10);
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
    await sendARaid(game);
    await bannerSays(game, kDiskFull);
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
    await bannerSays(game, kSavingAgain);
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
    await bannerSays(game, kDiskFull);
    await tab.page.screenshot({path: path.join(shotFolder(), 'storage-refused.png')});
    await game.waitForAllArt();
    await sendARaid(game);
    assert.equal(boat(await game.state()).systemState, 'Started');
    assert.equal(await tab.page.evaluate(() => Module.brinewickStorageRefused), true);
    assert.deepEqual(game.errors, [], 'nothing broke on the page');
  }));
