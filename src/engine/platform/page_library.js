// The page's side of the engine's web back end, linked into brinewick.js.
//
// What the page must provide, before it loads brinewick.js:
//   var Module = {
//     canvas: <the <canvas id="canvas">, sized by the page's CSS (100% of the viewport, say)>,
//     setStatus(text): optional, told of the download's progress as "Downloading data... (done/total)", then "",
//     monitorRunDependencies(left): optional, told how many downloads and preparations are still to come,
//   };
// The game keeps its save and settings in IndexedDB (the database "/brinewick" of emscripten's IDBFS): it is read
// before the game starts, and written after every save and whenever the page is hidden. The page may also read
//   Module.brinewickStorageRefused: true after the browser refused to store (private browsing, a full quota).
// The engine itself makes the canvas ignore scrolling, zooming, selection and the long-press menu, brings up the
// phone's keyboard with a hidden <input> of its own, starts the sound at the first touch and mutes it while hidden.

var BrinewickPage = {
  $BrinewickStorage__deps: ['$FS', '$IDBFS'],
  $BrinewickStorage: {
    folder: '/home/web_user/.local/share/brinewick',
    refused: false,
    syncing: false,
    again: false,
    // Copies the data directory to IndexedDB; one copy at a time, and one more if asked meanwhile.
    persist: function() {
      if (BrinewickStorage.syncing) {
        BrinewickStorage.again = true;
        return;
      }
      BrinewickStorage.syncing = true;
      FS.syncfs(false, function(error) {
        BrinewickStorage.syncing = false;
        BrinewickStorage.refused = !!error;
        Module['brinewickStorageRefused'] = BrinewickStorage.refused;
        if (error) console.warn('The browser did not store the game:', error);
        if (BrinewickStorage.again) {
          BrinewickStorage.again = false;
          BrinewickStorage.persist();
        }
      });
    },
  },
  $BrinewickStorage__postset: `
    addOnPreRun(function() {
      // The game waits for the stored village before it starts. Storage that is refused leaves an empty one.
      addRunDependency('brinewick-storage');
      FS.mkdirTree(BrinewickStorage.folder);
      try {
        FS.mount(IDBFS, {}, BrinewickStorage.folder);
      } catch (error) {
        BrinewickStorage.refused = true;
      }
      FS.syncfs(true, function(error) {
        if (error) {
          BrinewickStorage.refused = true;
          console.warn('The browser offers no storage for the game:', error);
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
      if (document.hidden) return;
      contexts().forEach(function(audio) {
        if (audio.state !== 'running') audio.resume();
      });
    };
    // Only these count as the player's answer: a finger's lifting, a mouse's press and a key.
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
      window.addEventListener(type, wake, {capture: true, passive: true});
    });
    document.addEventListener('visibilitychange', function() {
      if (document.hidden) {
        contexts().forEach(function(audio) {
          audio.suspend();
        });
        BrinewickStorage.persist();
      } else {
        wake();
      }
    });
    window.addEventListener('pagehide', function() {
      BrinewickStorage.persist();
    });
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
  brinewick_page_begin_text: function(text) {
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
