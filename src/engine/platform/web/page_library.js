// The page's side of the engine's web back end, linked into brinewick.js.
//
// What the page must provide, before it loads brinewick.js:
//   var Module = {
//     canvas: <the <canvas id="canvas">, sized by the page's CSS (100% of the viewport, say)>,
//     setStatus(text): optional, told of the download's progress as "Downloading data... (done/total)", then "",
//     monitorRunDependencies(left): optional, told how many downloads and preparations are still to come,
//   };
// The game keeps its save and settings in IndexedDB (the database that emscripten's IDBFS would give its folder): it
// is read before the game starts, and written after every save and whenever the page is hidden. The page may also read
//   Module.brinewickStorageRefused: true while the browser refuses to store (private browsing, a full quota).
// The engine itself makes the canvas ignore scrolling, zooming, selection and the long-press menu, brings up the
// phone's keyboard with a hidden <input> of its own, starts the sound at the first touch and mutes it while hidden.

var BrinewickPage = {
  // The folder is kept in the database and store that emscripten's IDBFS gives it, in IDBFS's own form: a path's
  // entry holds its time, its mode and a file's bytes. Copies are made here, each in one transaction, so that the
  // browser takes a whole copy or none of it and says which.
  $BrinewickStorage__deps: ['$FS', '$MEMFS', '$PATH'],
  $BrinewickStorage: {
    folder: '/home/web_user/.local/share/brinewick',
    version: 21,
    files: 'FILE_DATA',
    // Open once the stored folder has been read. Null when the browser refused that: then nothing is ever written to
    // the database, which may still hold a village that this page could not see.
    database: null,
    refused: false,
    syncing: false,
    again: false,

    open: function(callback) {
      var request;
      try {
        request = indexedDB.open(BrinewickStorage.folder, BrinewickStorage.version);
      } catch (error) {
        return callback(error);
      }
      request.onupgradeneeded = function() {
        var database = request.result;
        var name = BrinewickStorage.files;
        var files = database.objectStoreNames.contains(name) ? request.transaction.objectStore(name) :
                                                                  database.createObjectStore(name);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = function() {
        callback(null, request.result);
      };
      request.onerror = function(event) {
        event.preventDefault();
        callback(request.error || new Error('IndexedDB would not open'));
      };
    },

    // Reads every stored entry before it writes any of them into the folder.
    load: function(callback) {
      BrinewickStorage.open(function(error, database) {
        if (error) return callback(error);
        var entries = [];
        var transaction;
        try {
          transaction = database.transaction([BrinewickStorage.files], 'readonly');
          transaction.objectStore(BrinewickStorage.files).openCursor().onsuccess = function(event) {
            var cursor = event.target.result;
            if (!cursor) return;
            entries.push([cursor.key, cursor.value]);
            cursor.continue();
          };
        } catch (error) {
          return callback(error);
        }
        transaction.onabort = function() {
          callback(transaction.error || new Error('IndexedDB could not be read'));
        };
        transaction.oncomplete = function() {
          try {
            // Folders come before what is in them.
            entries.sort(function(a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; });
            entries.forEach(function(pair) {
              var path = pair[0];
              var entry = pair[1];
              if (FS.isDir(entry.mode)) {
                FS.mkdirTree(path, entry.mode);
              } else if (FS.isFile(entry.mode)) {
                FS.writeFile(path, entry.contents, {canOwn: true});
              } else {
                return;
              }
              FS.chmod(path, entry.mode);
              FS.utime(path, entry.timestamp, entry.timestamp);
            });
          } catch (error) {
            return callback(error);
          }
          callback(null, database);
        };
      });
    },

    // Every folder and file under ours, with its time and mode.
    localEntries: function() {
      var found = {};
      var check = [BrinewickStorage.folder];
      while (check.length) {
        var folder = check.pop();
        FS.readdir(folder).forEach(function(name) {
          if (name === '.' || name === '..') return;
          var path = PATH.join2(folder, name);
          var stat = FS.lstat(path);
          if (FS.isDir(stat.mode)) {
            check.push(path);
          } else if (!FS.isFile(stat.mode)) {
            return;
          }
          found[path] = stat;
        });
      }
      return found;
    },

    // Makes the database what the folder is, in one transaction: any failure aborts it and leaves the database as it
    // was, so that a refused copy never stands in for the last one.
    store: function(callback) {
      var local;
      var transaction;
      try {
        local = BrinewickStorage.localEntries();
        transaction = BrinewickStorage.database.transaction([BrinewickStorage.files], 'readwrite');
      } catch (error) {
        return callback(error);
      }
      var failure = null;
      var fail = function(error) {
        failure = failure || error;
        try {
          transaction.abort();
        } catch (ended) {}
      };
      transaction.onerror = function(event) {
        failure = failure || event.target.error;
      };
      transaction.onabort = function() {
        callback(failure || transaction.error || new Error('The copy was abandoned'));
      };
      transaction.oncomplete = function() {
        callback(null);
      };
      var files = transaction.objectStore(BrinewickStorage.files);
      var stored = {};
      var keys = files.index('timestamp').openKeyCursor();
      keys.onsuccess = function() {
        var cursor = keys.result;
        if (cursor) {
          stored[cursor.primaryKey] = cursor.key.getTime();
          return cursor.continue();
        }
        try {
          Object.keys(local).forEach(function(path) {
            var stat = local[path];
            if (stored[path] === stat.mtime.getTime()) return;
            var entry = {timestamp: stat.mtime, mode: stat.mode};
            // Only the file's own bytes, not the room that its buffer keeps to grow into.
            if (FS.isFile(stat.mode)) entry.contents = MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node).slice();
            files.put(entry, path);
          });
          Object.keys(stored).forEach(function(path) {
            if (!local[path]) files.delete(path);
          });
        } catch (error) {
          fail(error);
        }
      };
    },

    // One copy at a time, and one more if asked meanwhile.
    persist: function() {
      if (!BrinewickStorage.database) return;
      if (BrinewickStorage.syncing) {
        BrinewickStorage.again = true;
        return;
      }
      BrinewickStorage.syncing = true;
      BrinewickStorage.store(function(error) {
        BrinewickStorage.syncing = false;
        BrinewickStorage.answered(error);
        if (BrinewickStorage.again) {
          BrinewickStorage.again = false;
          BrinewickStorage.persist();
        }
      });
    },

    // The game hears at once when the browser begins to refuse, and when it takes a copy again.
    answered: function(error) {
      if (error) console.warn('The browser did not store the game:', error);
      var refused = !!error;
      if (refused === BrinewickStorage.refused) return;
      BrinewickStorage.refused = refused;
      Module['brinewickStorageRefused'] = refused;
      Module['ccall']('brinewick_page_storage_answered', null, ['number'], [refused ? 0 : 1]);
    },
  },
  $BrinewickStorage__postset: `
    addOnPreRun(function() {
      // The game waits for the stored village before it starts. Storage that is refused leaves an empty one.
      addRunDependency('brinewick-storage');
      FS.mkdirTree(BrinewickStorage.folder);
      BrinewickStorage.load(function(error, database) {
        if (error) {
          BrinewickStorage.refused = true;
          console.warn('The browser offers no storage for the game:', error);
        } else {
          BrinewickStorage.database = database;
        }
        Module['brinewickStorageRefused'] = BrinewickStorage.refused;
        removeRunDependency('brinewick-storage');
      });
    });
  `,

  brinewick_page_persist__deps: ['$BrinewickStorage'],
  brinewick_page_persist: function() {
    var refusedBefore = BrinewickStorage.refused;
    BrinewickStorage.persist();
    return refusedBefore ? 0 : 1;
  },

  brinewick_page_attach__deps: ['$BrinewickStorage', '$AL'],
  brinewick_page_attach: function() {
    var canvas = Module['canvas'];
    canvas.style.touchAction = 'none';
    canvas.style.userSelect = 'none';
    canvas.style.webkitUserSelect = 'none';
    canvas.style.webkitTouchCallout = 'none';
    // Touches are the game's: no scrolling, zooming, pulling to refresh, or mouse events made up from them.
    var mine = function(event) {
      if (event.cancelable) event.preventDefault();
    };
    ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'contextmenu', 'dblclick', 'gesturestart'].forEach(
        function(type) {
          canvas.addEventListener(type, mine, {passive: false});
        });

    // The browsers let sound start only in answer to the player.
    var contexts = function() {
      var found = [];
      for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (context && context.audioCtx) found.push(context.audioCtx);
      }
      return found;
    };
    var wake = function() {
      if (document.hidden || Module['brinewickCovered']) return;
      contexts().forEach(function(audio) {
        if (audio.state !== 'running') audio.resume();
      });
    };
    // Only these count as the player's answer: a finger's lifting, a mouse's press and a key.
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
      window.addEventListener(type, wake, {capture: true, passive: true});
    });
    var quiet = function() {
      return document.hidden || !!Module['brinewickCovered'];
    };
    var hush = function() {
      // The engine copies the folder to storage as it pauses.
      if (quiet()) {
        contexts().forEach(function(audio) {
          audio.suspend();
        });
      } else {
        wake();
      }
    };
    document.addEventListener('visibilitychange', hush);
    var cover = function() {
      Module['ccall']('brinewick_page_covered', null, ['number'], [Module['brinewickCovered'] ? 1 : 0]);
      hush();
    };
    window.addEventListener('brinewickcoverchange', cover);
    if (Module['brinewickCovered']) cover();
    window.addEventListener('pagehide', function() {
      BrinewickStorage.persist();
    });
  },

  // The canvas is drawn at no more than two of the device's pixels to a CSS pixel: a third costs more than twice the
  // filling, and the type is as sharp to the eye at two. SDL sizes the canvas and reads its touches by this ratio.
  emscripten_get_device_pixel_ratio: function() {
    return Math.min((typeof devicePixelRatio == 'number' && devicePixelRatio) || 1, 2);
  },

  $BrinewickSafeSides: null,
  brinewick_page_safe_area__deps: ['$BrinewickSafeSides'],
  brinewick_page_safe_area: function(insets) {
    if (!BrinewickSafeSides) {
      // The page's CSS knows the insets, and tells them to an element that uses them. Reading them costs a layout, so
      // they are read again only when the page changes shape.
      var probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
          'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) ' +
          'env(safe-area-inset-left)';
      document.body.appendChild(probe);
      var style = getComputedStyle(probe);
      BrinewickSafeSides = [style.paddingLeft, style.paddingRight, style.paddingTop, style.paddingBottom].map(
          function(side) { return parseFloat(side) || 0; });
      document.body.removeChild(probe);
      var forget = function() { BrinewickSafeSides = null; };
      window.addEventListener('resize', forget, {once: true});
      window.addEventListener('orientationchange', forget, {once: true});
    }
    for (var i = 0; i < 4; ++i) HEAPF32[(insets >> 2) + i] = BrinewickSafeSides[i];
  },

  $BrinewickTextBox: null,
  brinewick_page_begin_text__deps: ['$BrinewickTextBox'],
  brinewick_page_begin_text: function(text, limit) {
    if (!BrinewickTextBox) {
      var box = document.createElement('input');
      box.type = 'text';
      box.autocomplete = 'off';
      box.setAttribute('autocapitalize', 'words');
      box.spellcheck = false;
      box.setAttribute('aria-label', 'Name');
      // Large enough type that a phone does not zoom to it, where nobody sees it.
      box.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;' +
          'border:0;padding:0;pointer-events:none';
      box.addEventListener('input', function() {
        Module['ccall']('brinewick_page_text_changed', null, ['string'], [box.value]);
      });
      box.addEventListener('keydown', function(event) {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          Module['ccall']('brinewick_page_text_ended', null, ['number'], [event.key === 'Escape' ? 1 : 0]);
        }
      });
      box.addEventListener('blur', function() {
        if (box.dataset.editing === '1') Module['ccall']('brinewick_page_text_ended', null, ['number'], [0]);
      });
      document.body.appendChild(box);
      BrinewickTextBox = box;
    }
    // The phone's keyboard stops at the field's limit. The box counts UTF-16 units, the field whole characters: a
    // character beyond the box's first plane fills two.
    BrinewickTextBox.maxLength = limit;
    BrinewickTextBox.value = UTF8ToString(text);
    BrinewickTextBox.dataset.editing = '1';
    BrinewickTextBox.focus({preventScroll: true});
  },

  brinewick_page_show_text__deps: ['$BrinewickTextBox'],
  brinewick_page_show_text: function(text) {
    var value = UTF8ToString(text);
    if (BrinewickTextBox && BrinewickTextBox.value !== value) BrinewickTextBox.value = value;
  },

  brinewick_page_end_text__deps: ['$BrinewickTextBox'],
  brinewick_page_end_text: function() {
    if (!BrinewickTextBox) return;
    BrinewickTextBox.dataset.editing = '0';
    BrinewickTextBox.blur();
  },
};

autoAddDeps(BrinewickPage, '$BrinewickStorage');
mergeInto(LibraryManager.library, BrinewickPage);
