// The page: starts the service worker (the game offline, and new versions), then loads the
// content package and the game. The game's frames report here, for the page's benchmark.
(function () {
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');

  var stats = {
    // performance.now() of the first frame that showed the title, or null.
    titleShownAt: null,
    // The game's own time of each recent frame, in milliseconds.
    frameTimes: [],
    scene: ''
  };
  window.kalvexaStats = stats;
  var KEPT_FRAMES = 1200;

  // ?seed=N: a reproducible run, as the desktop's --seed N.
  var seed = new URLSearchParams(location.search).get('seed');
  window.Module = {
    canvas: canvas,
    arguments: seed && /^[0-9]+$/.test(seed) ? ['--seed', seed] : [],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { status.textContent = text || ''; },
    kalvexaFrame: function (milliseconds, scene) {
      stats.scene = scene;
      if (scene === 'Title' && stats.titleShownAt === null) stats.titleShownAt = performance.now();
      stats.frameTimes.push(milliseconds);
      if (stats.frameTimes.length > KEPT_FRAMES) stats.frameTimes.shift();
    },
    kalvexaQuit: function () { status.textContent = 'Kalvexa has ended. Reload the page to play again.'; },
    onAbort: function (what) { status.textContent = 'Kalvexa stopped: ' + what; }
  };

  function load(src) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = function () { reject(new Error('cannot load ' + src)); };
      document.body.appendChild(script);
    });
  }

  // The first visit lets the service worker fetch the game once, then reads it from there.
  function serviceWorkerReady() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return Promise.resolve();
    return navigator.serviceWorker.register('sw.js').then(function (registration) {
      if (navigator.serviceWorker.controller) return;
      return new Promise(function (resolve) {
        navigator.serviceWorker.addEventListener('controllerchange', function () { resolve(); });
        // A worker that could not keep every file gives up: the game then loads without it.
        var worker = registration.installing || registration.waiting;
        if (worker) {
          worker.addEventListener('statechange', function () {
            if (worker.state === 'redundant') resolve();
          });
        }
      });
    }).catch(function (error) { console.warn('Kalvexa: no offline play: ' + error); });
  }

  status.textContent = 'Loading…';
  serviceWorkerReady()
    .then(function () { return load('kalvexa-content.js'); })
    .then(function () { return load('kalvexa.js'); })
    .then(function () { canvas.focus({ preventScroll: true }); })
    .catch(function (error) { status.textContent = 'Kalvexa could not start: ' + error.message; });
})();
