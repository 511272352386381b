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
//   Module.brinewickStorageRefused: true while the browser refuses to store (private browsing, a full quota);
//   Module.brinewickStorageWriting: true while a copy is being made, or is still to be made;
//   Module.brinewickStorageKept: how many copies the browser has taken so far.
// Only one tab of the site plays the village at a time; the page reloads a tab that is to play it next, so a page that
// was opened with a `Module` of its own must set it up again as it loads.
// The engine itself makes the canvas ignore scrolling, zooming, selection and the long-press menu, brings up the
// phone's keyboard with a hidden <input> of its own, starts the sound at the first touch and mutes it while hidden.

var BrinewickPage = {
  // The folder is kept in the database and store that emscripten's IDBFS gives it, in IDBFS's own form: a path's
  // entry holds its time, its mode and a file's bytes. Copies are made here, each in one transaction, so that the
  // browser takes a whole copy or none of it and says which. Beside the files, under a key that is no path, the store
  // counts the copies made: a tab that finds a count higher than its own has been overtaken by another tab, and loads
  // that tab's village instead of writing its own older one over it.
  $BrinewickStorage__deps: ['$FS', '$MEMFS', '$PATH'],
  $BrinewickStorage: {
    folder: '/home/web_user/.local/share/brinewick',
    version: 21,
    files: 'FILE_DATA',
    counter: 'brinewick:copies',
    // Open once the stored folder has been read, while this tab plays. Null when the browser refused that, and after
    // this tab has stopped: then nothing is ever written to the database.
    database: null,
    refused: false,
    syncing: false,
    again: false,
    // The count of the copy that this tab read or made last.
    copies: 0,
    // Set for good once another tab plays the village, or is found to have saved a newer one.
    stopped: false,
    // While the database, emptied under the game, is being made again.
    remaking: false,
    // What waits for the copy that is being made, or the next one.
    waiting: [],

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
        var copies = 0;
        var transaction;
        try {
          transaction = database.transaction([BrinewickStorage.files], 'readonly');
          transaction.objectStore(BrinewickStorage.files).openCursor().onsuccess = function(event) {
            var cursor = event.target.result;
            if (!cursor) return;
            if (cursor.key === BrinewickStorage.counter) {
              copies = cursor.value.copies || 0;
            } else {
              entries.push([cursor.key, cursor.value]);
            }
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
          BrinewickStorage.copies = copies;
          callback(null, database);
        };
      });
    },

    // Writes to the database from now on. The browser closes it when the player clears the site's data: it is made
    // again then, and given the whole village.
    keep: function(database) {
      BrinewickStorage.database = database;
      database.onclose = function() {
        BrinewickStorage.lost(database);
      };
      database.onversionchange = function() {
        database.close();
        BrinewickStorage.lost(database);
      };
    },

    // Tries in a row at making the database again, before the browser counts as refusing.
    remakes: 4,

    lost: function(database) {
      if (BrinewickStorage.database !== database || BrinewickStorage.stopped) return;
      BrinewickStorage.database = null;
      try {
        database.close();
      } catch (closed) {}
      console.warn('The browser closed the game\'s storage; it is made again.');
      BrinewickStorage.remaking = true;
      BrinewickStorage.remake();
    },

    // While the browser is still clearing, opening may fail too: it is tried again a moment later.
    remake: function() {
      if (BrinewickStorage.stopped || BrinewickStorage.remakes <= 0) {
        BrinewickStorage.remaking = false;
        if (!BrinewickStorage.stopped) BrinewickStorage.answered(new Error('The game\'s storage cannot be made again'));
        return BrinewickStorage.settle();
      }
      --BrinewickStorage.remakes;
      BrinewickStorage.open(function(error, reopened) {
        if (error || BrinewickStorage.stopped) {
          if (reopened) reopened.close();
          if (error) console.warn('The game\'s storage could not be made again yet:', error);
          return setTimeout(BrinewickStorage.remake, 250);
        }
        BrinewickStorage.remaking = false;
        BrinewickStorage.keep(reopened);
        BrinewickStorage.remade = true;
        BrinewickStorage.persist();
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
    // was, so that a refused copy never stands in for the last one. The count of copies is read first, in the same
    // transaction; a higher one than this tab's own aborts the copy, and the callback hears `newer`.
    store: function(callback) {
      var local;
      var transaction;
      try {
        local = BrinewickStorage.localEntries();
        transaction = BrinewickStorage.database.transaction([BrinewickStorage.files], 'readwrite');
      } catch (error) {
        // A database that is closing is one that the browser has emptied.
        if (error && error.name === 'InvalidStateError') return callback(null, {lost: true});
        return callback(error);
      }
      var failure = null;
      var newer = false;
      var next = BrinewickStorage.copies + 1;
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
        if (newer) return callback(null, {newer: true});
        var error = failure || transaction.error;
        // Aborted by no refusal of a write: the browser closed the database under the copy, as it does when the site's
        // data is cleared.
        if (!error || error.name === 'AbortError') return callback(null, {lost: true});
        callback(error);
      };
      transaction.oncomplete = function() {
        BrinewickStorage.copies = next;
        callback(null, {});
      };
      var files = transaction.objectStore(BrinewickStorage.files);
      var counted = files.get(BrinewickStorage.counter);
      counted.onsuccess = function() {
        var stored = (counted.result && counted.result.copies) || 0;
        if (stored > BrinewickStorage.copies) {
          newer = true;
          return fail(null);
        }
        var kept = {};
        var keys = files.index('timestamp').openKeyCursor();
        keys.onsuccess = function() {
          var cursor = keys.result;
          if (cursor) {
            kept[cursor.primaryKey] = cursor.key.getTime();
            return cursor.continue();
          }
          try {
            var changes = 0;
            Object.keys(local).forEach(function(path) {
              var stat = local[path];
              if (kept[path] === stat.mtime.getTime()) return;
              var entry = {timestamp: stat.mtime, mode: stat.mode};
              // Only the file's own bytes, not the room that its buffer keeps to grow into.
              if (FS.isFile(stat.mode)) entry.contents = MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node).slice();
              files.put(entry, path);
              ++changes;
            });
            Object.keys(kept).forEach(function(path) {
              if (local[path]) return;
              files.delete(path);
              ++changes;
            });
            // A copy that changes nothing counts for nothing.
            if (changes) {
              files.put({copies: next}, BrinewickStorage.counter);
            } else {
              next = BrinewickStorage.copies;
            }
          } catch (error) {
            fail(error);
          }
        };
      };
    },

    // One copy at a time, and one more if asked meanwhile. `done`, if given, is called once a copy begun after this
    // call has ended, however it ended.
    persist: function(done) {
      if (done) BrinewickStorage.waiting.push(done);
      if (!BrinewickStorage.database) {
        if (!BrinewickStorage.remaking) BrinewickStorage.settle();
        return;
      }
      if (BrinewickStorage.syncing) {
        BrinewickStorage.again = true;
        return;
      }
      BrinewickStorage.syncing = true;
      Module['brinewickStorageWriting'] = true;
      var database = BrinewickStorage.database;
      var waiting = BrinewickStorage.waiting;
      BrinewickStorage.waiting = [];
      BrinewickStorage.store(function(error, outcome) {
        BrinewickStorage.syncing = false;
        if (outcome && (outcome.newer || outcome.lost)) {
          // What waited for this copy waits for the next one, which finds a database made again, or none.
          BrinewickStorage.waiting = waiting.concat(BrinewickStorage.waiting);
          BrinewickStorage.again = false;
          // A lost database is made again and the copy made then; a newer village in storage takes this one's place.
          Module['brinewickStorageWriting'] = !outcome.newer;
          return outcome.newer ? BrinewickStorage.overtaken() : BrinewickStorage.lost(database);
        }
        if (!error) Module['brinewickStorageKept'] = (Module['brinewickStorageKept'] || 0) + 1;
        BrinewickStorage.answered(error);
        if (!error) BrinewickStorage.remakes = 4;
        if (!error && BrinewickStorage.remade) {
          BrinewickStorage.remade = false;
          Module['ccall']('brinewick_page_storage_remade', null, [], []);
        }
        waiting.forEach(function(waiter) {
          waiter();
        });
        if (BrinewickStorage.again) {
          BrinewickStorage.again = false;
          BrinewickStorage.persist();
        }
        Module['brinewickStorageWriting'] = BrinewickStorage.syncing;
      });
    },

    settle: function() {
      var waiting = BrinewickStorage.waiting;
      BrinewickStorage.waiting = [];
      waiting.forEach(function(done) {
        done();
      });
    },

    // Writes nothing more, ever: another tab plays the village.
    stop: function() {
      BrinewickStorage.settle();
      BrinewickStorage.stopped = true;
      var database = BrinewickStorage.database;
      BrinewickStorage.database = null;
      if (database) database.close();
    },

    // Another tab saved the village after this one read it: its village is loaded instead of being written over, and
    // the game, started again on it, says so.
    overtaken: function() {
      console.warn('Another tab saved a newer village; it is loaded instead.');
      BrinewickStorage.stop();
      try {
        sessionStorage.setItem(BrinewickStorage.counter, 'newer');
      } catch (error) {}
      BrinewickTabs.restart();
    },

    // Whether the stored count has passed this tab's own, asked when the tab is shown again.
    checkForNewer: function() {
      var database = BrinewickStorage.database;
      if (!database || BrinewickStorage.syncing) return;
      var request;
      try {
        request = database.transaction([BrinewickStorage.files], 'readonly').objectStore(BrinewickStorage.files)
                      .get(BrinewickStorage.counter);
      } catch (error) {
        return;
      }
      request.onsuccess = function() {
        var stored = (request.result && request.result.copies) || 0;
        if (stored > BrinewickStorage.copies && BrinewickStorage.database === database) BrinewickStorage.overtaken();
      };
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
      // The game waits for the stored village before it starts. Storage that is refused leaves an empty one. A tab
      // opened while another plays reads the village too, but only shows it.
      addRunDependency('brinewick-storage');
      FS.mkdirTree(BrinewickStorage.folder);
      try {
        BrinewickStorage.newerNews = sessionStorage.getItem(BrinewickStorage.counter) === 'newer';
        sessionStorage.removeItem(BrinewickStorage.counter);
      } catch (error) {}
      BrinewickTabs.claim(function(playing) {
        BrinewickStorage.load(function(error, database) {
          if (error) {
            BrinewickStorage.refused = true;
            console.warn('The browser offers no storage for the game:', error);
          } else if (playing && !BrinewickTabs.elsewhere) {
            BrinewickStorage.keep(database);
          } else {
            BrinewickStorage.stopped = true;
            database.close();
          }
          Module['brinewickStorageRefused'] = BrinewickStorage.refused;
          removeRunDependency('brinewick-storage');
        });
      });
    });
  `,

  // One tab plays the village at a time. It holds an exclusive lock named after the folder for as long as it plays;
  // the browser gives the lock up with a tab that is closed or killed. A tab opened meanwhile shows the village but
  // writes nothing, and waits for the lock: once it has it, it starts again and plays. Its player may also ask the tab
  // that plays, over a channel of the same name, to save and stop. Without locks, the count of copies alone keeps the
  // newest village.
  $BrinewickTabs__deps: ['$BrinewickStorage'],
  $BrinewickTabs: {
    name: 'brinewick:/home/web_user/.local/share/brinewick',
    // This tab holds the lock; `release` gives it up.
    playing: false,
    release: null,
    // Another tab plays.
    elsewhere: false,
    // This tab is in the lock's queue.
    waiting: false,
    channel: null,

    // Calls back once: with true when this tab plays, false when another one does.
    claim: function(callback) {
      var answered = false;
      var answer = function(playing) {
        if (answered) return;
        answered = true;
        callback(playing);
      };
      if (!navigator.locks || typeof navigator.locks.request !== 'function') return answer(true);
      BrinewickTabs.listen();
      navigator.locks.request(BrinewickTabs.name, {ifAvailable: true}, function(lock) {
        if (!lock) {
          BrinewickTabs.elsewhere = true;
          answer(false);
          return BrinewickTabs.wait();
        }
        BrinewickTabs.playing = true;
        BrinewickTabs.tell({playing: true});
        answer(true);
        return new Promise(function(resolve) {
          BrinewickTabs.release = resolve;
        });
      }).catch(function(error) {
        console.warn('The tabs cannot take turns:', error);
        answer(true);
      });
    },

    // Queues for the lock. A tab that gets it starts again, with the village as it is stored, and plays.
    wait: function() {
      if (BrinewickTabs.waiting) return;
      BrinewickTabs.waiting = true;
      navigator.locks.request(BrinewickTabs.name, function() {
        BrinewickTabs.restart();
        // Held until the page goes.
        return new Promise(function() {});
      }).catch(function(error) {
        BrinewickTabs.waiting = false;
        console.warn('This tab cannot wait for its turn:', error);
      });
    },

    restart: function() {
      location.reload();
    },

    listen: function() {
      if (typeof BroadcastChannel !== 'function') return;
      BrinewickTabs.channel = new BroadcastChannel(BrinewickTabs.name);
      BrinewickTabs.channel.onmessage = function(event) {
        var said = event.data || {};
        if (said.stop && BrinewickTabs.playing) BrinewickTabs.stop();
        // A tab that stopped queues once the one that took over holds the lock, so that it comes next.
        if (said.playing && BrinewickTabs.elsewhere) BrinewickTabs.wait();
      };
    },

    tell: function(message) {
      if (BrinewickTabs.channel) BrinewickTabs.channel.postMessage(message);
    },

    // Asked by the tab whose player pressed to play there: the village is stored once more, and then no more.
    stop: function() {
      BrinewickTabs.playing = false;
      BrinewickTabs.elsewhere = true;
      BrinewickStorage.persist(function() {
        BrinewickStorage.stop();
        if (runtimeInitialized) Module['ccall']('brinewick_page_stopped_here', null, [], []);
        var release = BrinewickTabs.release;
        BrinewickTabs.release = null;
        if (release) release();
      });
    },

    playHere: function() {
      if (!BrinewickTabs.elsewhere) return;
      BrinewickTabs.wait();
      BrinewickTabs.tell({stop: true});
    },
  },

  brinewick_page_persist__deps: ['$BrinewickStorage'],
  brinewick_page_persist: function() {
    var refusedBefore = BrinewickStorage.refused;
    BrinewickStorage.persist();
    return refusedBefore ? 0 : 1;
  },

  brinewick_page_played_elsewhere__deps: ['$BrinewickTabs'],
  brinewick_page_played_elsewhere: function() {
    return BrinewickTabs.elsewhere ? 1 : 0;
  },

  brinewick_page_play_here__deps: ['$BrinewickTabs'],
  brinewick_page_play_here: function() {
    BrinewickTabs.playHere();
  },

  brinewick_page_loaded_newer_save__deps: ['$BrinewickStorage'],
  brinewick_page_loaded_newer_save: function() {
    var newer = !!BrinewickStorage.newerNews;
    BrinewickStorage.newerNews = false;
    return newer ? 1 : 0;
  },

  // The browser may keep the site's storage through a shortage of room only when asked; some ask the player.
  brinewick_page_keep_storage: function() {
    var storage = navigator.storage;
    if (!storage || typeof storage.persist !== 'function' || typeof storage.persisted !== 'function') return;
    storage.persisted()
        .then(function(kept) {
          return kept || storage.persist();
        })
        .then(function(kept) {
          if (!kept) console.warn('The browser may clear the game\'s storage when it is short of room.');
        })
        .catch(function(error) {
          console.warn('The browser was not asked to keep the game\'s storage:', error);
        });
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
        // Another tab may have saved the village while this one was out of sight.
        BrinewickStorage.checkForNewer();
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
  // The page may decode the pictures of the atlas itself as they come, into Module.brinewickPictures: ImageBitmaps, or
  // images in a browser without them, by the path where the game finds their files, their pixels as the files hold
  // them (neither premultiplied nor converted to another colour space).
  brinewick_page_has_picture: function(path) {
    var pictures = Module['brinewickPictures'];
    return pictures && pictures[UTF8ToString(path)] ? 1 : 0;
  },
  brinewick_page_upload_picture__deps: ['$GL'],
  brinewick_page_upload_picture: function(path, layer, top, side) {
    var pictures = Module['brinewickPictures'];
    var name = UTF8ToString(path);
    var picture = pictures && pictures[name];
    if (!picture) return 0;
    delete pictures[name];
    var fits = picture.width === side && top + picture.height <= side;
    if (fits) {
      GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
      GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      GLctx.pixelStorei(GLctx.UNPACK_FLIP_Y_WEBGL, false);
      GLctx.texSubImage3D(GLctx.TEXTURE_2D_ARRAY, 0, 0, top, layer, picture.width, picture.height, 1, GLctx.RGBA,
                          GLctx.UNSIGNED_BYTE, picture);
    }
    if (picture.close) picture.close();
    return fits ? 1 : 0;
  },

  // True once the page has lifted its own loading screen, which it does after the first frame that has taken in the
  // pictures that it sends first.
  brinewick_page_frame_drawn: function() {
    var drawn = Module['brinewickFrameDrawn'];
    return drawn && drawn() ? 1 : 0;
  },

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
  brinewick_page_begin_text__deps: ['$BrinewickTextBox', '$BrinewickFitTextBox'],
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
    BrinewickTextBox.value = UTF8ToString(text);
    BrinewickTextBox.dataset.limit = String(limit);
    BrinewickFitTextBox();
    BrinewickTextBox.dataset.editing = '1';
    BrinewickTextBox.focus({preventScroll: true});
  },

  // The phone's keyboard stops at the field's limit. The box counts UTF-16 units and the field whole characters, of
  // which one beyond the first plane fills two units: the box takes as many units as the characters still free could
  // fill, and the field keeps what fits.
  $BrinewickFitTextBox__deps: ['$BrinewickTextBox'],
  $BrinewickFitTextBox: function() {
    var box = BrinewickTextBox;
    var free = Math.max(0, Number(box.dataset.limit) - Array.from(box.value).length);
    box.maxLength = box.value.length + 2 * free;
  },

  brinewick_page_show_text__deps: ['$BrinewickTextBox', '$BrinewickFitTextBox'],
  brinewick_page_show_text: function(text) {
    var value = UTF8ToString(text);
    if (!BrinewickTextBox) return;
    if (BrinewickTextBox.value !== value) BrinewickTextBox.value = value;
    BrinewickFitTextBox();
  },

  brinewick_page_end_text__deps: ['$BrinewickTextBox'],
  brinewick_page_end_text: function() {
    if (!BrinewickTextBox) return;
    BrinewickTextBox.dataset.editing = '0';
    BrinewickTextBox.blur();
  },
};

autoAddDeps(BrinewickPage, '$BrinewickStorage');
autoAddDeps(BrinewickPage, '$BrinewickTabs');
mergeInto(LibraryManager.library, BrinewickPage);
