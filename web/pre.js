// Runs before the game's main(): the save folder in the browser's IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('rukanohi: the saves could not be read:', err);
    removeRunDependency('saves');
  });
});

// Stores the save folder after the game wrote to it; writes that come while
// a store runs are stored after it.
Module.savesStored = 0;
(function () {
  var storing = false, again = false;
  Module.storeSaves = function () {
    if (storing) { again = true; return; }
    storing = true;
    FS.syncfs(false, function (err) {
      storing = false;
      if (err) console.warn('rukanohi: the saves could not be stored:', err);
      else Module.savesStored++;
      if (again) { again = false; Module.storeSaves(); }
    });
  };
})();

Module.gameEnded = function () {
  var status = document.getElementById('status');
  if (status) status.textContent = 'Reload the page to play again.';
};

// A few numbers of the game, read-only: for the page's browser test and for
// the curious in the browser's console.
Module.gameState = function () {
  var n = Module._GameStateNumber;
  return {
    scene: n(0), stage: n(1), unlocked: n(2), event: n(3),
    x: n(4), y: n(5), frame: n(6), cursor: n(7),
  };
};

// Which renderer draws the page. WebGL where the browser draws it with a GPU;
// where its WebGL is drawn by the CPU (no GPU, or one the browser will not
// use: a "major performance caveat"), SDL's software renderer draws the same
// pictures five times faster. "?renderer=webgl" or "?renderer=software" in
// the page's address chooses.
Module.softwareRendererFirst = function () {
  var asked = new URLSearchParams(location.search).get('renderer');
  var software;
  if (asked === 'webgl' || asked === 'software') software = asked === 'software';
  else {
    var probe = document.createElement('canvas').getContext('webgl', { failIfMajorPerformanceCaveat: true });
    software = !probe;
    var lose = probe && probe.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
  }
  Module.renderer = software ? 'software' : 'webgl';
  return software;
};
