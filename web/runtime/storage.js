// The writable directory (/saves) lives in the page's IndexedDB. It is restored before the
// game starts, and copied back after every file the game replaces: one copy at a time, each
// in one IndexedDB transaction, so the stored directory is always that of one moment, with
// every file whole. A tab closed mid-copy keeps the copy before.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('kalvexa-saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('Kalvexa: the saves could not be read from the browser: ' + error);
    removeRunDependency('kalvexa-saves');
  });
});

(function () {
  var copying = false;
  var changedSince = false;
  var waiting = [];

  function copy() {
    copying = true;
    changedSince = false;
    FS.syncfs(false, function (error) {
      if (error) console.error('Kalvexa: the saves could not be stored in the browser: ' + error);
      copying = false;
      if (changedSince) {
        copy();
        return;
      }
      var done = waiting;
      waiting = [];
      done.forEach(function (resolve) { resolve(!error); });
    });
  }

  // Called by the engine after every replaced file (engine/app/persistence_browser.cpp).
  Module.kalvexaPersist = function () {
    if (copying) {
      changedSince = true;
    } else {
      copy();
    }
  };

  // Resolves once everything written so far is stored.
  Module.kalvexaFlush = function () {
    return new Promise(function (resolve) {
      if (!copying) {
        resolve(true);
        return;
      }
      waiting.push(resolve);
    });
  };
})();
