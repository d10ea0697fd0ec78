// The page around the game: checks the browser, loads the game's files with a bar of the bytes
// loaded, starts the game on the canvas, keeps the page itself still under the player's fingers,
// and answers the questions that tests ask the game. A page built as one file has the game
// inlined after this script and loads nothing.
'use strict';
(function () {
  var inline = !!window.wallsmashInline;
  var files = ['wallsmash.wasm', 'wallsmash.data'];
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var loadingText = document.getElementById('loading-text');
  var started = false;

  // What tests and tools may ask the page; the queries answer in CSS pixels of the page.
  var api = window.wallsmash = {
    phone: matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0,
    started: false,
    firstFrameMs: null,
    problem: null,
    progress: { kept: null, syncing: false, pending: false, syncs: 0 },
    state: function () {
      if (!api.started) return null;
      var s = JSON.parse(Module.UTF8ToString(Module._wallsmash_state()));
      if (!s || !s.screen) return s;
      s.cells.forEach(function (c) { Object.assign(c, toPage(c.x, c.y)); });
      s.gridAreas = s.gridAreas.map(toPageArea);
      if (s.finishButton) s.finishButton = toPage(s.finishButton.x, s.finishButton.y);
      if (s.wall) s.wall = toPageArea(s.wall);
      return s;
    },
    // The game's own work per frame on a level, without drawing: {frames, seconds}.
    measureFrames: function (buildIndex, count) {
      if (!api.started) return null;
      return JSON.parse(Module.UTF8ToString(Module._wallsmash_measure_frames(buildIndex, count)));
    },
    rect: function (path) {
      if (!api.started) return null;
      var r = JSON.parse(Module.UTF8ToString(
        Module.ccall('wallsmash_rect', 'number', ['string'], [path])));
      if (!r) return null;
      var page = toPageArea(r);
      page.active = r.active;
      return page;
    }
  };

  // Game pixels from the lower left of the drawing to CSS pixels from the page's top left.
  function toPage(x, y) {
    var box = canvas.getBoundingClientRect();
    return {
      x: box.left + x * box.width / canvas.width,
      y: box.top + (canvas.height - y) * box.height / canvas.height
    };
  }
  function toPageArea(a) {
    var lo = toPage(a.x, a.y + a.height);
    var hi = toPage(a.x + a.width, a.y);
    return { x: lo.x, y: lo.y, width: hi.x - lo.x, height: hi.y - lo.y };
  }

  function showProblem(text) {
    if (api.problem) return;
    api.problem = text;
    loading.hidden = true;
    document.getElementById('panel-text').textContent = text;
    document.getElementById('panel').hidden = false;
    console.warn('wallsmash: ' + text);
  }
  document.getElementById('panel-retry').addEventListener('click', function () {
    location.reload();
  });

  function showNotice(text) {
    var notice = document.getElementById('notice');
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(function () { notice.hidden = true; }, 8000);
  }

  // The page never scrolls, zooms, refreshes by a pull, nor opens a menu under a long press.
  function still(event) { if (event.cancelable) event.preventDefault(); }
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'contextmenu', 'dblclick'].forEach(
    function (kind) { document.addEventListener(kind, still, { passive: false }); });
  document.addEventListener('wheel', function (event) { if (event.ctrlKey) still(event); },
                            { passive: false });

  var gl = document.createElement('canvas').getContext('webgl2');
  if (!gl) {
    showProblem('This browser cannot draw the game: WebGL 2 is switched off or missing. ' +
                'Turn on hardware acceleration, or open the page in an up-to-date browser.');
    return;
  }

  var loaded = {};
  var totals = {};
  function showBytes() {
    var got = 0, all = 0, known = true;
    files.forEach(function (f) {
      got += loaded[f] || 0;
      if (totals[f]) all += totals[f]; else known = false;
    });
    var mb = function (n) { return (n / 1048576).toFixed(1) + ' MB'; };
    loadingText.textContent = known ? mb(got) + ' of ' + mb(all) : mb(got) + ' loaded';
    var share = known && all > 0 ? got / all : 0;
    fill.style.width = Math.round(share * 100) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  }

  // One file, with its bytes counted as they come.
  function fetchFile(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ' could not be loaded (HTTP ' + response.status + ')');
      var encoded = response.headers.get('Content-Encoding');
      var length = Number(response.headers.get('Content-Length'));
      if (length > 0 && !encoded) totals[name] = length;
      if (!response.body) {
        return response.arrayBuffer().then(function (b) { loaded[name] = b.byteLength; showBytes(); return b; });
      }
      var reader = response.body.getReader();
      var parts = [];
      var got = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(got);
            var at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(step.value);
          got += step.value.length;
          loaded[name] = got;
          showBytes();
          return pump();
        });
      }
      return pump();
    }, function () {
      throw new Error(name + ' could not be loaded: the connection failed');
    });
  }

  var Module = window.Module = {
    canvas: canvas,
    arguments: api.phone ? ['--phone'] : [],
    print: function (text) { console.log(text); },
    // The game's log lines at their own levels.
    printErr: function (text) {
      if (/^\[error\]/.test(text)) console.error(text);
      else if (/^\[info\]/.test(text)) console.log(text);
      else console.warn(text);
    },
    setStatus: function () {},
    showProblem: showProblem,
    showNotice: showNotice,
    onAbort: function (what) { showProblem('The game stopped: ' + what); },
    gameStarted: function () {
      started = true;
      api.started = true;
      loading.hidden = true;
    },
    firstFrameDrawn: function () {
      api.firstFrameMs = performance.now();
    },
    // Haptic patterns by kind: selection, success, warning, failure, then the impacts light,
    // medium, heavy, rigid and soft. Browsers refuse vibration before the player's first touch.
    vibrate: function (kind) {
      var patterns = [10, [20, 40, 30], [30, 60, 30], [50, 50, 50, 50, 50], 12, 20, 35, 25, 15];
      if (!navigator.vibrate || !(navigator.userActivation && navigator.userActivation.hasBeenActive)) return;
      navigator.vibrate(patterns[kind] || 10);
    }
  };

  function startScript() {
    var script = document.createElement('script');
    script.src = 'wallsmash.js';
    script.onerror = function () { showProblem('wallsmash.js could not be loaded'); };
    document.body.appendChild(script);
  }

  if (inline) return;
  showBytes();
  Promise.all(files.map(fetchFile)).then(function (buffers) {
    Module.wasmBinary = new Uint8Array(buffers[0]);
    var data = buffers[1];
    Module.getPreloadedPackage = function () { return data; };
    startScript();
  }).catch(function (error) {
    showProblem(error.message + '. Check the connection and try again.');
  });
})();
