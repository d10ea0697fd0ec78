// Progress kept in the browser's IndexedDB: the game's data folder /progress is a file system
// that emscripten mirrors there. It is read in before the game's first frame; after any frame
// that changed a file in it, the whole folder is written out in one transaction, so a reload or
// a crash finds either the state before or the state after, and the game's own rule (a whole new
// file renamed over the old) keeps each file readable. When the browser refuses the storage
// (private browsing, quota), the game plays on in memory and says so once.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/progress';
  var state = window.wallsmash ? window.wallsmash.progress : {};
  var said = false;
  var last = null;

  function refused(reason) {
    state.kept = false;
    if (said) return;
    said = true;
    console.warn('wallsmash: progress will not be kept in this browser: ' + reason);
    if (Module.showNotice) Module.showNotice("Progress won't be kept in this browser.");
  }

  // What changed in the folder shows in its files' names, sizes and times.
  function fingerprint(path) {
    var out = '';
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var full = path + '/' + name;
      var stat = FS.stat(full);
      out += full + ':' + stat.size + ':' + stat.mtime.getTime() + ';';
      if (FS.isDir(stat.mode)) out += fingerprint(full);
    });
    return out;
  }

  function flush() {
    state.pending = false;
    state.syncing = true;
    FS.syncfs(false, function (error) {
      state.syncing = false;
      if (error) {
        refused(String(error));
        return;
      }
      state.syncs++;
      if (state.pending) flush();
    });
  }

  Module.afterFrame = function () {
    if (state.kept === false) return;
    var now = fingerprint(folder);
    if (now === last) return;
    last = now;
    state.pending = true;
    if (!state.syncing) flush();
  };

  FS.mkdir(folder);
  // emscripten stops the whole program on a browser without IndexedDB: ask first.
  var database = null;
  try {
    database = window.indexedDB;
  } catch (error) {
    database = null;  // some browsers throw when storage is off
  }
  if (!database) {
    refused('this browser has no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, folder);
  addRunDependency('progress');
  var done = false;
  function ready(error) {
    if (done) return;
    done = true;
    if (error) {
      refused(String(error && error.message || error));
    } else {
      state.kept = true;
      last = fingerprint(folder);
    }
    removeRunDependency('progress');
  }
  // A browser that never answers is taken as one that refuses.
  setTimeout(function () { ready('the storage did not answer'); }, 5000);
  try {
    FS.syncfs(true, ready);
  } catch (error) {
    ready(error);
  }
});
