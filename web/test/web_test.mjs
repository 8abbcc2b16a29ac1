// The web page in a real browser: Debian's chromium, headless, driven with
// puppeteer-core. Serves the page on 127.0.0.1, loads it, checks the title
// (its texts on a fine grid: the page's fonts are subsets), checks there is
// no sound before the first key and sound after it, starts play in the
// hall of signs (the continue row's 1-1), checks stage 0 is drawn and the
// player walks, walks through the first exit (the game saves to
// IndexedDB), reloads and checks the game read the save and the continue
// row offers stage 1, then reports the
// frames per second the page reaches on stage 5 (continued from a save that
// unlocks it), and last makes a key configuration with a gamepad (the
// browser's Gamepad API, stood in for) and checks it survives a reload, and
// so do settings made on the options screen. Any
// error in the page's console fails the test.
//
// Also: the loading screen (the title, one bar over the whole download, its
// Japanese and English lines) on a slowed first load; a reload in the same
// instant as a save keeps it; the title drawn with WebGL at 1920 x 1080 and
// at device pixel ratio 2 is drawn at the canvas's real pixel size, its text
// sharper than the 1024 x 768 picture scaled up by the browser (as the page
// drew before), and with the software renderer at 1024 x 768 scaled by the
// browser; and a headless chromium started without this test's GL flags
// (whose WebGL is SwiftShader, handed out without a performance caveat)
// gets the software renderer and, at 1920 x 1080, keeps the game at 60
// updates a second (the test fails below 55). RUKA_WEB_GRABS=FOLDER keeps the comparison
// grabs there.
//
// The walk steers by the player's position as the page reports it
// (Module.gameState(), read-only), so it holds at any frame rate.
//
//   node web/test/web_test.mjs PAGE_FOLDER HOST_BUILD_FOLDER
//
// Pictures are compared with the same moments rendered by the host build's
// tester's launcher (playtest, off-screen) from the same data, on simple
// features: the mean colour of each cell of a coarse grid.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [pageDir, hostBuild] = process.argv.slice(2).map((p) => path.resolve(p));
if (!pageDir || !hostBuild) {
  console.error('usage: node web_test.mjs PAGE_FOLDER HOST_BUILD_FOLDER');
  process.exit(2);
}
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ruka-web-test-'));
const started = Date.now();
const log = (text) => console.log(`web-test ${((Date.now() - started) / 1000).toFixed(1)} s: ${text}`);
const grabs = process.env.RUKA_WEB_GRABS;
const keep = (name, png) => { if (grabs) fs.writeFileSync(path.join(grabs, name), png); };

// --- Pictures ----------------------------------------------------------------

// An 8-bit RGB or RGBA PNG (not interlaced) as {width, height, rgb(x, y)}.
function decodePng(bytes) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos), type = bytes.toString('latin1', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0)
        throw new Error('an unexpected PNG format');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') data.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + i] = (line[i] + predictor) & 255;
    }
  }
  return { width, height, at: (x, y, k) => pixels[y * stride + x * channels + k] };
}

// Mean colour of each cell of a grid over `area` ({x, y, w, h} of 1024 x 768).
function features(png, area = { x: 0, y: 0, w: 1024, h: 768 }, columns = 16, rows = 12) {
  const out = [];
  for (let r = 0; r < rows; ++r)
    for (let c = 0; c < columns; ++c) {
      const x0 = area.x + Math.floor((c * area.w) / columns), x1 = area.x + Math.floor(((c + 1) * area.w) / columns);
      const y0 = area.y + Math.floor((r * area.h) / rows), y1 = area.y + Math.floor(((r + 1) * area.h) / rows);
      const sum = [0, 0, 0];
      for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x) for (let k = 0; k < 3; ++k) sum[k] += png.at(x, y, k);
      const n = (x1 - x0) * (y1 - y0);
      out.push(sum[0] / n, sum[1] / n, sum[2] / n);
    }
  return out;
}
// Mean difference per cell and channel, 0..255.
const distance = (a, b) => a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0) / a.length;
const brightness = (f) => f.reduce((s, v) => s + v, 0) / f.length;
// Sharpness over `area`: the mean squared step between horizontal
// neighbours (green channel) per unit of ink; an edge smeared over more
// pixels has smaller steps.
function sharpness(png, area) {
  let steps = 0, ink = 0;
  for (let y = area.y; y < area.y + area.h; ++y)
    for (let x = area.x; x + 1 < area.x + area.w; ++x) {
      const a = png.at(x, y, 1), b = png.at(x + 1, y, 1);
      steps += (a - b) * (a - b);
      ink += a;
    }
  return ink > 0 ? steps / ink : 0;
}
const scaled = (area, s) => ({ x: Math.round(area.x * s), y: Math.round(area.y * s), w: Math.round(area.w * s), h: Math.round(area.h * s) });

// --- The host's pictures of the same moments -----------------------------------

const TITLE_FRAME = 150;  // the title has faded in
// The title's texts, on a fine grid: the name in the title face, the menu
// rows in the gothic face (the page's fonts are subsets of the desktop's).
const TITLE_TEXTS = [
  { what: 'the title line', area: { x: 112, y: 8, w: 672, h: 56 }, columns: 84, rows: 7 },
  { what: 'the menu rows', area: { x: 664, y: 116, w: 112, h: 116 }, columns: 28, rows: 29 },
];
const textFeatures = (png) => TITLE_TEXTS.map((t) => features(png, t.area, t.columns, t.rows));
function hostShot(name, { save = null, input = '', frame = TITLE_FRAME } = {}) {
  const run = path.join(scratch, `run-${name}`), data = path.join(run, 'mydat');
  fs.mkdirSync(path.join(data, 'save'), { recursive: true });
  const hostData = path.join(hostBuild, 'run', 'mydat');
  for (const entry of fs.readdirSync(hostData))
    if (entry !== 'save') fs.symlinkSync(path.join(hostData, entry), path.join(data, entry));
  if (save !== null) fs.writeFileSync(path.join(data, 'save', 'saveData.pkd'), saveFile(save));
  fs.writeFileSync(path.join(run, 'input.txt'), input);
  const shot = path.join(scratch, `${name}.png`);
  execFileSync(path.join(hostBuild, 'bin', 'playtest'),
    ['--headless', '--frames', String(frame + 1), '--input', 'input.txt', '--screenshot', `${frame}:${shot}`],
    { cwd: run, env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: ['ignore', 'ignore', 'inherit'] });
  return decodePng(fs.readFileSync(shot));
}
function saveFile(stage) {
  const s = String(stage).padStart(4, '0');
  return ` 0000\n${s}\n${s}\n${s}\n`;
}
const press = (frame, key) => `${frame} ${key} down\n${frame + 2} ${key} up\n`;

// The continue row: down to it, right once (a step only when a later stage
// is unlocked).
const CONTINUE_INPUT = press(TITLE_FRAME, 'down') + press(TITLE_FRAME + 10, 'right');
// The stage number at the end of the row ("つづきから【ステージ 1-1】"), in
// cells of 4 x 4 pixels: 1-1 without a save, 1-2 after the first exit.
const CONTINUE_ROW = { x: 860, y: 148, w: 28, h: 20 };
const rowFeatures = (png) => features(png, CONTINUE_ROW, 7, 5);

// --- The page ------------------------------------------------------------------

const SCENE_KEY_CONFIG = 3;
// Standard-mapping buttons for up, down, left, right, attract, reflect and
// pause (Y, left shoulder, right shoulder, B, A, X, start): the game's pad
// bits 128, 256, 512, 32, 16, 64, 4096. Down on the left shoulder, which has
// no action by default.
const PAD_BINDING = [3, 4, 5, 1, 0, 2, 9];
const PAD_BINDING_FILE = ' 00000128\n00000256\n00000512\n00000032\n00000016\n00000064\n00004096\n';

// Runs in the page before its scripts: one standard gamepad, its buttons
// pressed by window.testPad.press(button, down).
function installTestPad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
    axes: [0, 0, 0, 0], buttons, timestamp: 1,
  };
  window.testPad = {
    press(button, down) {
      buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp += 1;
    },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', { value: () => [pad, null, null, null], configurable: true });
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(pageDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function grab(page) {
  return decodePng(Buffer.from(await page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: 1024, height: 768 } })));
}
// Grabs until `test` holds of the picture's features; throws after `ms`.
async function waitForPicture(page, what, test, ms = 90000) {
  const until = Date.now() + ms;
  for (;;) {
    const f = features(await grab(page));
    if (test(f)) return f;
    if (Date.now() > until) throw new Error(`no ${what} within ${ms / 1000} s`);
    await sleep(250);
  }
}
async function tap(page, key, holdMs = 100) {
  await page.keyboard.down(key);
  await sleep(holdMs);
  await page.keyboard.up(key);
  await sleep(150);
}

// The game's numbers as the page exposes them (Module.gameState, read-only);
// null while the program is still starting (its exports throw until then).
const gameState = (page) => page.evaluate(() => {
  try {
    return Module.calledRun === true ? Module.gameState() : null;
  } catch (e) {
    return null;
  }
});
async function waitForState(page, what, test, ms = 60000) {
  const until = Date.now() + ms;
  for (;;) {
    const state = await gameState(page);
    if (state && test(state)) return state;
    if (Date.now() > until) throw new Error(`${what} not reached within ${ms / 1000} s: ${JSON.stringify(state)}`);
    await sleep(50);
  }
}

// Walks the player along one axis to `target`, steering by the position the
// page reports: the key is held for a time that shrinks with the distance
// left, so the walk ends within a step of the target at any frame rate.
const KEYS = { x: ['ArrowLeft', 'ArrowRight'], y: ['ArrowUp', 'ArrowDown'] };
async function walkTo(page, axis, target, { tolerance = 8, ms = 120000, until = () => false } = {}) {
  const deadline = Date.now() + ms;
  for (;;) {
    const state = await gameState(page);
    if (until(state)) return state;
    const left = target - state[axis];
    if (Math.abs(left) <= tolerance) return state;
    if (Date.now() > deadline) throw new Error(`the player did not reach ${axis} = ${target}: ${JSON.stringify(state)}`);
    const key = KEYS[axis][left > 0 ? 1 : 0];
    await page.keyboard.down(key);
    await sleep(Math.min(400, Math.max(10, Math.abs(left) / 2)));
    await page.keyboard.up(key);
    await sleep(30);
  }
}

async function main() {
  log('host pictures');
  const titleShot = hostShot('title');
  const title = features(titleShot), titleTexts = textFeatures(titleShot);
  const continueNone = rowFeatures(hostShot('continue-none', { input: CONTINUE_INPUT, frame: TITLE_FRAME + 30 }));
  const continueOne = rowFeatures(hostShot('continue-one', { save: 1, input: CONTINUE_INPUT, frame: TITLE_FRAME + 30 }));
  log(`the host's continue row with and without a save differs by ${distance(continueNone, continueOne).toFixed(1)}`);
  if (distance(continueNone, continueOne) < 2) throw new Error('the host pictures of the continue row do not differ');

  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(scratch, 'profile'),
    defaultViewport: { width: 1024, height: 768 },
    args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1024,768'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));

    const isTitle = (f) => distance(f, title) < 12;
    const load = async (query = '') => {
      await page.goto(url + query, { waitUntil: 'load' });
      const shown = await waitForPicture(page, 'title picture', isTitle);
      await waitForState(page, 'the title scene', (s) => s.scene === 0);
      return shown;
    };
    let titlePng = null;  // the title at 1024 x 768, as the page chooses to draw it
    // The loading screen, on a first load slowed to 4 MB a second: the title,
    // one bar over the whole download (the data set and the program), its
    // lines in Japanese and English; then, once the game draws, the line
    // that sound starts with the first key.
    await page.emulateNetworkConditions({ download: 4e6, upload: 1e6, latency: 20 });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => window.Loading && Loading.fraction > 0.3 && Loading.fraction < 0.8,
      { timeout: 60000, polling: 50 });
    const loadingShot = await page.screenshot({ type: 'png' });
    const loading = await page.evaluate(() => ({
      title: document.querySelector('#loading h1').textContent,
      line: document.getElementById('progress').textContent,
      bar: document.getElementById('bar-fill').getBoundingClientRect().width /
           document.getElementById('bar').getBoundingClientRect().width,
      bytes: Loading.bytes,
    }));
    await page.emulateNetworkConditions(null);
    const pageBytes = ['index.html', 'index.js', 'index.wasm', 'index.data']
      .reduce((sum, f) => sum + fs.statSync(path.join(pageDir, f)).size, 0);
    log(`loading screen: "${loading.title}", "${loading.line}", bar ${(100 * loading.bar).toFixed(0)} %, ` +
        `${loading.bytes[0]} of ${loading.bytes[1]} bytes (the page's files ${pageBytes})`);
    if (loading.title !== 'ルカの灯～ミヤビ特別仕様～') throw new Error(`the loading screen's title: ${loading.title}`);
    if (!/読み込み中/.test(loading.line) || !/Loading/.test(loading.line)) throw new Error(`the loading line: ${loading.line}`);
    // The whole download: the data set and the program (index.html and
    // index.js are in before the count starts).
    const counted = pageBytes - fs.statSync(path.join(pageDir, 'index.html')).size - fs.statSync(path.join(pageDir, 'index.js')).size;
    if (Math.abs(loading.bytes[1] - counted) > 1000) throw new Error(`the bar counts ${loading.bytes[1]} bytes, not ${counted}`);
    if (!(loading.bar > 0.2 && loading.bar < 0.95)) throw new Error(`the bar stands at ${loading.bar}`);
    keep('loading.png', loadingShot);
    // The line shows from the game's first frame until the first key, or
    // for a few seconds.
    const started = await page.waitForFunction(() => document.getElementById('loading').hidden &&
      !document.getElementById('status').hidden && document.getElementById('status').textContent,
      { timeout: 60000, polling: 50 }).then((h) => h.jsonValue());
    if (!/最初/.test(started) || !/first key/.test(started)) throw new Error(`the line after loading: ${started}`);
    log(`after loading: "${started}"`);
    await waitForPicture(page, 'title picture', isTitle);

    // The title drawn with WebGL (what a browser with a GPU uses), then with
    // the renderer the page chooses here, which the rest of the test uses.
    for (const query of ['?renderer=webgl', '']) {
      const shown = await load(query);
      const renderer = await page.evaluate(() => Module.renderer);
      log(`title shown with ${renderer} (difference from the host's ${distance(shown, title).toFixed(1)})`);
      await sleep(500);
      titlePng = await page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: 1024, height: 768 } });
      const texts = textFeatures(decodePng(titlePng));
      for (const [i, t] of TITLE_TEXTS.entries()) {
        const d = distance(texts[i], titleTexts[i]);
        log(`${t.what} on a grid of ${t.columns} x ${t.rows}: difference from the host's ${d.toFixed(2)}`);
        if (d > 3) throw new Error(`${t.what} differs from the host's (${d.toFixed(2)})`);
      }
    }

    // Before any key the page makes no sound and asks for none.
    const before = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    if (before === 'running') throw new Error('sound runs before the first key press');

    // Down to the continue row, whose 1-1 is the hall of signs (a new game
    // opens with the prologue's scene): sound starts with the first key press.
    await tap(page, 'ArrowDown');
    const audio = await page.evaluate(async () => {
      for (let i = 0; i < 40; ++i) {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === 'running') return 'running';
        await new Promise((r) => setTimeout(r, 100));
      }
      const context = Module.SDL2 && Module.SDL2.audioContext;
      return context ? context.state : 'none';
    });
    if (audio !== 'running') throw new Error(`sound after the first key press: ${audio}`);
    if (!(await page.evaluate(() => document.getElementById('status').hidden)))
      throw new Error('the line about sound still shows after the first key');
    log(`no sound before the first key press (${before}), running after it`);
    await tap(page, 'z');

    let state = await waitForState(page, 'stage 0 with the player', (s) => s.scene === 1 && s.stage === 0 && s.x > 0);
    await waitForPicture(page, 'stage 0', (f) => !isTitle(f) && brightness(f) > 20);
    await sleep(1000);
    const start = await gameState(page);
    const startPicture = features(await grab(page));
    // A walk of 160 units east, however long it takes at the page's rate.
    await page.keyboard.down('ArrowRight');
    await waitForState(page, 'a walk east', (s) => s.x >= start.x + 160, 20000).catch(() => null);
    await page.keyboard.up('ArrowRight');
    await sleep(300);
    state = await gameState(page);
    const moved = distance(startPicture, features(await grab(page)));
    if (!(state.x >= start.x + 160)) throw new Error(`the player did not move: x ${start.x} -> ${state.x}`);
    if (moved < 3) throw new Error(`the picture did not change as the player moved (${moved.toFixed(1)})`);
    log(`stage 0 drawn, the player walked from x ${start.x} to ${state.x} (picture changed by ${moved.toFixed(1)})`);

    // Through the first exit: east past the signs, south, back west below
    // the hall, up, and east along the corridor; the game saves stage 1.
    const stored = await page.evaluate(() => Module.savesStored);
    const leftStage0 = (s) => s.stage !== 0;
    await walkTo(page, 'x', 11600, { until: leftStage0 });
    await walkTo(page, 'y', 15640, { until: leftStage0 });
    await walkTo(page, 'x', 8720, { until: leftStage0 });
    await walkTo(page, 'y', 15360, { until: leftStage0 });
    await walkTo(page, 'x', 1e9, { until: leftStage0, ms: 60000 });
    state = await waitForState(page, 'stage 1', (s) => s.stage === 1 && s.unlocked === 1);
    await page.waitForFunction((n) => Module.savesStored > n, { timeout: 30000 }, stored);
    log(`through the first exit at frame ${state.frame}: stage 1, the save stored in IndexedDB`);

    // After a reload the game has read the save, and the continue row
    // offers stage 1.
    await load();
    state = await gameState(page);
    if (state.unlocked !== 1) throw new Error(`after a reload the game unlocked stage ${state.unlocked}, not 1`);
    await tap(page, 'ArrowDown');
    await tap(page, 'ArrowRight');
    await sleep(300);
    const row = rowFeatures(await grab(page));
    const toOne = distance(row, continueOne), toNone = distance(row, continueNone);
    if (!(toOne < toNone)) throw new Error(`the continue row does not offer stage 1 (${toOne.toFixed(1)} vs ${toNone.toFixed(1)})`);
    log(`after a reload the continue row offers stage 1 (difference ${toOne.toFixed(1)}, from no save ${toNone.toFixed(1)})`);

    // A reload in the same instant as a save keeps it: the file is written and
    // its store begun as the game does, and the page reloads 0 ms later,
    // before IndexedDB can confirm the store.
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.evaluate(() => {
      FS.writeFile('/saves/saveData.pkd', ' 0000\n0003\n0003\n0003\n');
      Module.storeSaves();
      setTimeout(() => location.reload(), 0);
    })]);
    await waitForPicture(page, 'title picture', isTitle);
    state = await waitForState(page, 'the title scene', (s) => s.scene === 0);
    if (state.unlocked !== 3) throw new Error(`a reload 0 ms after a save: stage ${state.unlocked} unlocked, not 3`);
    await page.waitForFunction(() => !localStorage.getItem('rukanohi-saves-pending'), { timeout: 30000 });
    log('a reload 0 ms after a save keeps it (stage 3 unlocked; stored in IndexedDB after the reload)');

    // Frames per second on stage 5, reached through the continue row from a
    // save that unlocks it.
    const storedNow = await page.evaluate(() => Module.savesStored);
    await page.evaluate(() => {
      FS.writeFile('/saves/saveData.pkd', ' 0000\n0005\n0005\n0005\n');
      Module.storeSaves();
    });
    await page.waitForFunction((n) => Module.savesStored > n, { timeout: 30000 }, storedNow);
    await load();
    await tap(page, 'ArrowDown');
    for (let i = 0; i < 5; ++i) await tap(page, 'ArrowRight');
    await tap(page, 'z');
    await waitForState(page, 'stage 5', (s) => s.scene === 1 && s.stage === 5 && s.x > 0);
    await waitForPicture(page, 'stage 5', (f) => !isTitle(f) && brightness(f) > 20);
    await sleep(2000);
    const rate = await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now(), firstGameFrame = Module.gameState().frame;
      const step = () => {
        if (++frames < 600) {
          requestAnimationFrame(step);
          return;
        }
        const seconds = (performance.now() - start) / 1000;
        resolve({ display: 600 / seconds, game: (Module.gameState().frame - firstGameFrame) / seconds, seconds });
      };
      requestAnimationFrame(step);
    }));
    const renderer = await page.evaluate(() => Module.renderer);
    log(`stage 5 in headless chromium (${renderer}): ${rate.display.toFixed(1)} animation frames per second over 600 ` +
        `(${rate.seconds.toFixed(1)} s), the game ${rate.game.toFixed(1)} updates per second`);

    // The key configuration across a reload, with a gamepad the page sees
    // through the browser's Gamepad API (a stand-in for navigator.getGamepads).
    await page.evaluateOnNewDocument(installTestPad);
    await load();
    if (!(await page.evaluate(() => navigator.getGamepads()[0].connected))) throw new Error('no test gamepad');
    await tap(page, 'ArrowDown');
    await tap(page, 'ArrowDown');
    await waitForState(page, 'the button settings row', (s) => s.cursor === 2, 10000);
    const storedBefore = await page.evaluate(() => Module.savesStored);
    await tap(page, 'z');
    await waitForState(page, 'the key configuration screen', (s) => s.scene === SCENE_KEY_CONFIG && s.cursor === 0);
    for (const [row, button] of PAD_BINDING.entries()) {
      await page.evaluate((b) => window.testPad.press(b, true), button);
      await sleep(200);
      await page.evaluate((b) => window.testPad.press(b, false), button);
      await waitForState(page, `row ${row + 1} of the key configuration`, (s) => s.cursor === row + 1, 20000);
    }
    await waitForState(page, 'the title after the key configuration', (s) => s.scene === 0);
    await page.waitForFunction((n) => Module.savesStored > n, { timeout: 30000 }, storedBefore);
    await load();
    const keyFile = await page.evaluate(() => FS.readFile('/saves/KeyConfig.pkd', { encoding: 'utf8' }));
    if (keyFile !== PAD_BINDING_FILE) throw new Error(`the key configuration after a reload: ${JSON.stringify(keyFile)}`);
    // The button now bound to "down" (which does nothing by default) moves
    // the title's cursor.
    await page.evaluate((b) => window.testPad.press(b, true), PAD_BINDING[1]);
    await waitForState(page, 'the cursor moved by the bound button', (s) => s.cursor === 1, 10000);
    await page.evaluate((b) => window.testPad.press(b, false), PAD_BINDING[1]);
    log('the key configuration made with a gamepad is stored, read after a reload and applied');

    // The settings across a reload: on the title's options screen the key
    // of "down" becomes S and the game speed 80 %; after a reload the file
    // is read (S moves the title's cursor) and still holds both.
    await load();
    for (let i = 0; i < 3; ++i) await tap(page, 'ArrowDown');
    await waitForState(page, 'the options row', (s) => s.cursor === 3, 10000);
    await tap(page, 'z');
    for (let i = 0; i < 7; ++i) await tap(page, 'ArrowDown');  // ゲームの速さ
    let storedSettings = await page.evaluate(() => Module.savesStored);
    await tap(page, 'ArrowRight');
    await page.waitForFunction((n) => Module.savesStored > n, { timeout: 30000 }, storedSettings);
    for (let i = 0; i < 4; ++i) await tap(page, 'ArrowDown');  // キー【↓】
    storedSettings = await page.evaluate(() => Module.savesStored);
    await tap(page, 'z');
    await tap(page, 's');
    await page.waitForFunction((n) => Module.savesStored > n, { timeout: 30000 }, storedSettings);
    await tap(page, ' ');  // the screen closes
    await load();
    const settingsFile = await page.evaluate(() => FS.readFile('/saves/settings.txt', { encoding: 'utf8' }));
    for (const line of ['ruka-settings 1\n', '\ngame-speed = 80\n', '\nkey.down = S\n'])
      if (!settingsFile.includes(line)) throw new Error(`the settings after a reload lack ${JSON.stringify(line)}`);
    await tap(page, 's');
    await waitForState(page, 'the cursor moved by the rebound key', (s) => s.cursor === 1, 10000);
    await page.evaluate(() => { FS.unlink('/saves/settings.txt'); Module.storeSaves(); });
    log('the settings made on the options screen are stored, read after a reload and applied');

    // Crisp at any size where it is cheap: with WebGL, at 1920 x 1080 and at
    // device pixel ratio 2, the canvas has the pixels it is shown with, the
    // picture is the title, and its text is sharper than the 1024 x 768
    // title scaled up by the browser (what the page showed before). SDL's
    // software renderer draws 1024 x 768 at any size (at real pixels its
    // frames took 78 ms at 1920 x 1080) and the browser scales it: the
    // picture must still be the whole title.
    const TITLE_LINE = TITLE_TEXTS[0].area;
    for (const view of [{ name: '1920x1080-webgl', width: 1920, height: 1080, deviceScaleFactor: 1, query: '?renderer=webgl' },
                        { name: '1920x1080', width: 1920, height: 1080, deviceScaleFactor: 1, query: '' },
                        { name: 'dpr2-webgl', width: 1024, height: 768, deviceScaleFactor: 2, query: '?renderer=webgl' },
                        { name: 'dpr2', width: 1024, height: 768, deviceScaleFactor: 2, query: '' }]) {
      await page.setViewport(view);
      await page.goto(url + view.query, { waitUntil: 'load' });
      await waitForState(page, 'the title', (s) => s.scene === 0 && s.frame > TITLE_FRAME + 30);
      const box = await page.evaluate(() => {
        const r = Module.canvas.getBoundingClientRect();
        return { w: Module.canvas.width, h: Module.canvas.height, x: r.x, y: r.y, cssW: r.width, cssH: r.height,
                 renderer: Module.renderer };
      });
      const realPixels = box.renderer !== 'software';
      const pixels = realPixels ? { w: Math.round(box.cssW * view.deviceScaleFactor), h: Math.round(box.cssH * view.deviceScaleFactor) }
        : { w: 1024, h: 768 };
      if (Math.abs(box.w - pixels.w) > 1 || Math.abs(box.h - pixels.h) > 1)
        throw new Error(`${view.name}: the canvas has ${box.w} x ${box.h} pixels, not ${pixels.w} x ${pixels.h}`);
      const clip = { x: box.x, y: box.y, width: box.cssW, height: box.cssH };
      const nowPng = await page.screenshot({ type: 'png', clip });
      const before = await browser.newPage();
      await before.setViewport(view);
      await before.setContent(`<body style="margin:0;background:#000"><img style="position:absolute;left:${box.x}px;` +
        `top:${box.y}px;width:${box.cssW}px;height:${box.cssH}px" src="data:image/png;base64,${titlePng.toString('base64')}">`);
      await before.evaluate(() => document.querySelector('img').decode());
      const beforePng = await before.screenshot({ type: 'png', clip });
      await before.close();
      const now = decodePng(nowPng), then = decodePng(beforePng);
      const whole = { x: 0, y: 0, w: now.width, h: now.height };
      const fromTitle = distance(features(now, whole), title);
      const line = scaled(TITLE_LINE, now.width / 1024);
      const crisp = sharpness(now, line), soft = sharpness(then, line);
      log(`${view.name} (${box.renderer}): canvas ${box.w} x ${box.h} pixels for ${box.cssW} x ${box.cssH} CSS pixels; the title ` +
          `(difference ${fromTitle.toFixed(1)}); its text's sharpness ${crisp.toFixed(1)}, the 1024 x 768 picture ` +
          `scaled up ${soft.toFixed(1)}`);
      if (fromTitle > 12) throw new Error(`${view.name}: the picture is not the title (${fromTitle.toFixed(1)})`);
      if (realPixels && !(crisp > 1.2 * soft))
        throw new Error(`${view.name}: the text is no sharper than the scaled-up picture`);
      keep(`${view.name}-now.png`, nowPng);
      keep(`${view.name}-before.png`, beforePng);
    }
    await page.setViewport({ width: 1024, height: 768 });

    // A headless chromium without this test's GL flags hands out SwiftShader's
    // WebGL with no performance caveat: the page still takes the software
    // renderer, by the WebGL renderer's name.
    const plain = await puppeteer.launch({
      executablePath: '/usr/bin/chromium', headless: true, userDataDir: path.join(scratch, 'plain-profile'),
      args: ['--no-sandbox'],
    });
    try {
      const plainPage = await plain.newPage();
      plainPage.on('pageerror', (e) => errors.push(String(e)));
      await plainPage.goto(url, { waitUntil: 'load' });
      await waitForState(plainPage, 'the title in a chromium without GL flags', (s) => s.scene === 0);
      const chosen = await plainPage.evaluate(() => ({ renderer: Module.renderer, webgl: Module.webglRenderer }));
      log(`chromium without GL flags: WebGL by "${chosen.webgl}", the page draws with ${chosen.renderer}`);
      if (chosen.renderer !== 'software') throw new Error(`without GL flags the page chose ${chosen.renderer}`);

      // There, at 1920 x 1080, the game keeps 60 updates a second in play
      // (the new game's first scene): frames slow to draw are dropped, the
      // updates never.
      await plainPage.setViewport({ width: 1920, height: 1080 });
      await plainPage.goto(url, { waitUntil: 'load' });
      await waitForState(plainPage, 'the title at 1920 x 1080', (s) => s.scene === 0 && s.frame > TITLE_FRAME);
      await tap(plainPage, 'z');
      await waitForState(plainPage, 'play at 1920 x 1080', (s) => s.scene === 1 && s.x > 0);
      await sleep(2000);
      const pace = await plainPage.evaluate(() => new Promise((resolve) => {
        let shown = 0;
        const start = performance.now(), first = Module.gameState().frame;
        const step = () => {
          ++shown;
          const seconds = (performance.now() - start) / 1000;
          if (seconds < 8) {
            requestAnimationFrame(step);
            return;
          }
          resolve({ display: shown / seconds, game: (Module.gameState().frame - first) / seconds,
                    canvas: `${Module.canvas.width} x ${Module.canvas.height}` });
        };
        requestAnimationFrame(step);
      }));
      log(`play at 1920 x 1080 without GL flags (canvas ${pace.canvas}): ${pace.display.toFixed(1)} animation ` +
          `frames per second, the game ${pace.game.toFixed(1)} updates per second`);
      if (pace.game < 55) throw new Error(`at 1920 x 1080 the game ran ${pace.game.toFixed(1)} updates per second`);
    } finally {
      await plain.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  if (errors.length) throw new Error(`errors in the page's console:\n  ${errors.join('\n  ')}`);
  log('passed');
}

main().catch((e) => {
  console.error(`web-test FAILED: ${e.message}`);
  process.exit(1);
});
