// Runs before the game's main(): the save folder in the browser's IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('rukanohi: the saves could not be read:', err);
    Module.restorePendingSaves();
    removeRunDependency('saves');
  });
});

// Stores the save folder after the game wrote to it; writes that come while
// a store runs are stored after it. Until IndexedDB confirms a store, the
// files written also wait in localStorage (written at once, so a reload in
// the same instant keeps them) and are put back at the next start. The page
// stores again as it is hidden or left.
Module.savesStored = 0;
(function () {
  var PENDING = 'rukanohi-saves-pending';
  var MAX_FILE = 4096;  // the save and the key configuration are tens of bytes, the settings 2 KB
  var storing = false, again = false, written = 0;
  // The game's own files only: regular files of the save folder, no links,
  // no temporary or special files.
  function saveFiles() {
    var files = {};
    FS.readdir('/saves').forEach(function (name) {
      if (name === '.' || name === '..' || /\.tmp$/.test(name)) return;
      var stat = FS.lstat('/saves/' + name);
      if (!FS.isFile(stat.mode) || stat.size > MAX_FILE) return;
      var bytes = FS.readFile('/saves/' + name);
      files[name] = String.fromCharCode.apply(null, bytes);
    });
    return files;
  }
  function keepPending() {
    try { localStorage.setItem(PENDING, JSON.stringify(saveFiles())); }
    catch (e) { console.warn('rukanohi: the saves could not be kept until stored:', e); }
  }
  // At start, after IndexedDB was read: files that were written but never
  // confirmed stored are newer than what IndexedDB holds.
  Module.restorePendingSaves = function () {
    var text = null;
    try { text = localStorage.getItem(PENDING); } catch (e) { return; }
    if (!text) return;
    var files;
    try { files = JSON.parse(text); } catch (e) { files = null; }
    if (!files || typeof files !== 'object') return;
    Object.keys(files).forEach(function (name) {
      var data = files[name];
      if (typeof data !== 'string' || data.length > MAX_FILE || !/^[A-Za-z0-9_.-]+$/.test(name) ||
          /\.tmp$/.test(name)) return;
      var path = '/saves/' + name;
      // What stands at the name must be a regular file (or nothing): a
      // link is not followed.
      try { if (!FS.isFile(FS.lstat(path).mode)) return; } catch (e) { /* none yet */ }
      var bytes = new Uint8Array(data.length);
      for (var i = 0; i < data.length; ++i) bytes[i] = data.charCodeAt(i) & 255;
      FS.writeFile(path, bytes);
    });
    Module.storeSaves();
  };
  function store() {
    if (storing) { again = true; return; }
    storing = true;
    var upTo = written;
    FS.syncfs(false, function (err) {
      storing = false;
      if (err) console.warn('rukanohi: the saves could not be stored:', err);
      else {
        Module.savesStored++;
        try { if (upTo === written) localStorage.removeItem(PENDING); } catch (e) { /* none kept */ }
      }
      if (again) { again = false; store(); }
    });
  }
  // After each write of the game.
  Module.storeSaves = function () {
    ++written;
    keepPending();
    store();
  };
  function storeWhatWaits() {
    try { if (localStorage.getItem(PENDING)) store(); } catch (e) { /* no storage */ }
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') storeWhatWaits();
  });
  window.addEventListener('pagehide', storeWhatWaits);
})();

Module.gameEnded = function () {
  if (window.Loading) Loading.say('もう一度遊ぶにはページを読み込み直してください', 'Reload the page to play again.');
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
// where its WebGL is drawn by the CPU, SDL's software renderer draws the same
// pictures five times faster. The CPU is told by WebGL refusing a context
// with a "major performance caveat" (no GPU, or one the browser will not
// use) or by the name of the renderer behind it (SwiftShader, llvmpipe and
// the like, which some browsers hand out without the caveat).
// "?renderer=webgl" or "?renderer=software" in the page's address chooses.
var CPU_RASTERISERS = /swiftshader|llvmpipe|softpipe|lavapipe|software|basic render driver|microsoft basic/i;
Module.webglRendererName = function (gl) {
  var info = gl.getExtension('WEBGL_debug_renderer_info');
  var name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : '';
  return String(name || gl.getParameter(gl.RENDERER) || '');
};
Module.softwareRendererFirst = function () {
  var asked = new URLSearchParams(location.search).get('renderer');
  var software;
  var probe = document.createElement('canvas').getContext('webgl', { failIfMajorPerformanceCaveat: true });
  Module.webglRenderer = probe ? Module.webglRendererName(probe) : 'none (performance caveat)';
  if (asked === 'webgl' || asked === 'software') software = asked === 'software';
  else software = !probe || CPU_RASTERISERS.test(Module.webglRenderer);
  var lose = probe && probe.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  Module.renderer = software ? 'software' : 'webgl';
  return software;
};
