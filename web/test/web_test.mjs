// The web page in a real browser: Debian's chromium, headless, driven with
// puppeteer-core. Serves the page on 127.0.0.1, loads it, checks the title,
// starts a new game, walks through the first exit (the game saves), reloads
// and checks the continue row offers the next stage, then reports the frames
// per second the page reaches on stage 5. Any error in the page's console
// fails the test.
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

// --- The host's pictures of the same moments -----------------------------------

const TITLE_FRAME = 150;  // the title has faded in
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
const CONTINUE_ROW = { x: 640, y: 140, w: 384, h: 40 };

// --- The page ------------------------------------------------------------------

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

async function main() {
  log('host pictures');
  const title = features(hostShot('title'));
  const continueNone = features(hostShot('continue-none', { input: CONTINUE_INPUT, frame: TITLE_FRAME + 30 }), CONTINUE_ROW, 24, 2);
  const continueOne = features(hostShot('continue-one', { save: 1, input: CONTINUE_INPUT, frame: TITLE_FRAME + 30 }), CONTINUE_ROW, 24, 2);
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
    const load = async () => {
      await page.goto(url, { waitUntil: 'load' });
      return waitForPicture(page, 'title picture', isTitle);
    };
    let shown = await load();
    log(`title shown (difference from the host's ${distance(shown, title).toFixed(1)})`);

    // New game: sound starts with the first key press.
    await tap(page, 'z');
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
    log('sound running after the first key press');
    const stage0 = await waitForPicture(page, 'stage 0', (f) => !isTitle(f) && brightness(f) > 20);
    await sleep(1500);
    const before = features(await grab(page));
    await page.keyboard.down('ArrowRight');
    await sleep(700);
    await page.keyboard.up('ArrowRight');
    await sleep(300);
    const moved = distance(before, features(await grab(page)));
    if (moved < 3) throw new Error(`the player did not move (picture changed by ${moved.toFixed(1)})`);
    log(`stage 0 drawn, the player moved (picture changed by ${moved.toFixed(1)})`);

    // Walk back and down through the first exit: the game saves stage 1.
    await page.keyboard.down('ArrowLeft');
    await sleep(700);
    await page.keyboard.up('ArrowLeft');
    await page.keyboard.down('ArrowDown');
    const stored = await page.waitForFunction(() => Module.savesStored > 0, { timeout: 60000 }).then(() => true, () => false);
    await page.keyboard.up('ArrowDown');
    if (!stored) throw new Error('no save stored after walking down from the start');
    log('the save is in IndexedDB');

    // After a reload the continue row offers stage 1-2.
    await load();
    await tap(page, 'ArrowDown');
    await tap(page, 'ArrowRight');
    await sleep(300);
    const row = features(await grab(page), CONTINUE_ROW, 24, 2);
    const toOne = distance(row, continueOne), toNone = distance(row, continueNone);
    if (!(toOne < toNone)) throw new Error(`the continue row does not offer stage 1-2 (${toOne.toFixed(1)} vs ${toNone.toFixed(1)})`);
    log(`after a reload the continue row offers stage 1-2 (${toOne.toFixed(1)} vs ${toNone.toFixed(1)})`);

    // Frames per second on stage 5, reached from the continue row.
    await page.evaluate(() => {
      FS.writeFile('/saves/saveData.pkd', ' 0000\n0005\n0005\n0005\n');
      Module.storeSaves();
    });
    await page.waitForFunction(() => Module.savesStored > 0, { timeout: 30000 });
    await sleep(500);
    await load();
    await tap(page, 'ArrowDown');
    for (let i = 0; i < 5; ++i) await tap(page, 'ArrowRight');
    await tap(page, 'z');
    await waitForPicture(page, 'stage 5', (f) => !isTitle(f) && brightness(f) > 20);
    await sleep(2000);
    const fps = await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now();
      const step = () => {
        if (++frames === 600) resolve((600 * 1000) / (performance.now() - start));
        else requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }));
    log(`stage 5: ${fps.toFixed(1)} frames per second in headless chromium (600 animation frames)`);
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
