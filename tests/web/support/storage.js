// What the browser holds for the game, read from IndexedDB itself, as another program of the site would see it.
'use strict';

/// Each path that the browser holds for the game, with its time and a digest of its bytes.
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
            request.result.close();
            return resolve(found);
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
            found[at.key] = at.value.mode === undefined ? JSON.stringify(at.value)
              : `${at.value.timestamp.getTime()} ${at.value.contents?.length ?? 'folder'} ${digest}`;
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
    const settled = JSON.stringify(files) === JSON.stringify(last) &&
      Object.keys(files).some((file) => file.endsWith('/GorbFile.dat'));
    last = files;
    return settled && files;
  }, 'the village in storage');
}

module.exports = {storedFiles, storedVillage};
