// The web build played in Debian's headless Chromium: it boots to the merge board and looks like
// the native build at the same frame, goes through the first steps of the tutorial with mouse
// taps and merges two cars with a finger's drag (real touch events on the canvas), pauses while
// hidden, writes the save when the page goes away, and comes back from IndexedDB on a new page.
// Any page error or abort fails the test.
//
//   node tests/web/game_test.mjs WEB_FOLDER NATIVE_GAME [SHOT_FOLDER]
// WEB_FOLDER holds mergemotors.html (build/web/app); NATIVE_GAME is the native executable
// (build/dev/app/mergemotors); pictures of what was compared go to SHOT_FOLDER (default: a
// temporary folder, kept on failure).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch, makeProfile, openGame, waitForLine } from './browser.mjs';
import { serve } from './serve.mjs';

const [webFolder, nativeGame, shotArgument] = process.argv.slice(2);
if (!webFolder || !nativeGame) throw new Error('usage: game_test.mjs WEB_FOLDER NATIVE_GAME [SHOT_FOLDER]');
const shots = shotArgument ? resolve(shotArgument) : mkdtempSync(join(tmpdir(), 'mm-web-test-'));
const frameSeconds = 1 / 60;
const seed = 7;

const greetingFrame = 420;  // the merge board is up and the tutorial's first greeting shows
// Window (CSS) pixels of the 360 x 640 page; the frame has twice as many.
const boardTap = { x: 180, y: 320 };
const touchBox = { x: 180, y: 585 };

// The native game's frame `frame` as a PNG file.
function nativePicture(frame, path) {
  const script = join(shots, 'native_script.txt');
  writeFileSync(script, `frames ${frame}\nscreenshot ${path}\nframes 1\nquit\n`);
  const data = mkdtempSync(join(tmpdir(), 'mm-native-'));
  try {
    execFileSync(nativeGame, ['--headless', `--seed=${seed}`, `--fixed-dt=${frameSeconds}`, `--data-dir=${data}`,
                              `--script=${script}`],
                 { stdio: 'ignore', env: { ...process.env, ALSOFT_DRIVERS: 'null', SDL_AUDIODRIVER: 'dummy' } });
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
  return readFileSync(path);
}

async function untilFrame(page, frame) {
  await page.waitForFunction((f) => (Module.mmFrames || 0) >= f, { polling: 'raf', timeout: 120000 }, frame);
}

async function frameNow(page) {
  return page.evaluate(() => Module.mmFrames || 0);
}

// A press and a release one frame later, with the mouse on the canvas, then `settle` frames.
async function tap(page, { x, y }, settle) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await untilFrame(page, (await frameNow(page)) + 1);
  await page.mouse.up();
  await untilFrame(page, (await frameNow(page)) + settle);
}

// A finger's drag over 18 frames, one move per frame, as touch events (what a phone's browser
// sends, with mouse events made from them).
async function fingerDrag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let step = 1; step <= 18; ++step) {
    await untilFrame(page, (await frameNow(page)) + 1);
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 18, from.y + (to.y - from.y) * step / 18);
  }
  await page.touchscreen.touchEnd();
}

// Headless pages are never hidden by themselves: the page is told so, as a switched tab is.
async function setHidden(page, isHidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, isHidden);
}

// The states of OpenAL's Web Audio contexts ("suspended", "running").
async function audioStates(page) {
  return page.evaluate(() => Object.values(AL.contexts).filter(Boolean).map((context) => context.audioCtx.state));
}

async function boardCars(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('mm_web_board_cars', 'string', [], [])));
}

async function canvasPicture(page, path) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ path });
  return png;
}

// Pixel figures computed in the page: it decodes PNGs itself, so the test needs no image library.
async function comparePictures(page, a, b, channelTolerance) {
  return page.evaluate(async (a64, b64, tolerance) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a64), await pixels(b64)];
    if (x.width != y.width || x.height != y.height)
      return { differing: 1, detail: `${x.width}x${x.height} against ${y.width}x${y.height}` };
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      const delta = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                             Math.abs(x.data[i + 2] - y.data[i + 2]));
      if (delta > tolerance) ++differing;
    }
    return { differing: differing / (x.width * x.height), detail: '' };
  }, Buffer.from(a).toString('base64'), Buffer.from(b).toString('base64'), channelTolerance);
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

const server = await serve(webFolder);
const url = `http://127.0.0.1:${server.address().port}/?seed=${seed}&fixed-dt=${frameSeconds}`;
const profile = makeProfile();
let browser;
try {
  browser = await launch(profile.folder);
  let game = await openGame(browser, url);
  await waitForLine(game, 'Loaded scene "Scene-Dev"');
  await untilFrame(game.page, greetingFrame);
  const greeting = await canvasPicture(game.page, join(shots, 'web_greeting.png'));
  const native = nativePicture(greetingFrame, join(shots, 'native_greeting.png'));
  const likeNative = await comparePictures(game.page, greeting, native, 48);
  console.log(`web against native: ${(100 * likeNative.differing).toFixed(2)} % of the pixels differ ${likeNative.detail}`);
  check(likeNative.differing <= 0.02, 'the web frame should look like the native one (at most 2 % of the pixels differ)');

  // Phone browsers hold audio until the first touch or click (headless Chromium does not, so the
  // page's audio is held here the same way); the first tap starts it.
  await game.page.evaluate(() => Promise.all(Object.values(AL.contexts).filter(Boolean).map((c) => c.audioCtx.suspend())));
  check((await audioStates(game.page)).join() == 'suspended', 'audio should be held before the first tap');
  // The three greetings are tapped away; the tutorial then has the touch box tapped for cars.
  for (let i = 0; i < 3; ++i) await tap(game.page, boardTap, 90);
  check((await audioStates(game.page)).join() == 'running', `audio should run after a tap: ${await audioStates(game.page)}`);
  let cars = [];
  for (let taps = 0; taps < 40 && cars.length < 2; ++taps) {
    await tap(game.page, touchBox, 24);
    cars = await boardCars(game.page);
  }
  check(cars.length == 2 && cars[0].level == cars[1].level, `two equal cars should be on the board: ${JSON.stringify(cars)}`);
  await untilFrame(game.page, (await frameNow(game.page)) + 120);  // the second one lands
  await fingerDrag(game.page, cars[1], cars[0]);
  await untilFrame(game.page, (await frameNow(game.page)) + 90);
  await canvasPicture(game.page, join(shots, 'web_merged.png'));
  const merged = await boardCars(game.page);
  const expected = [{ ...cars[0], level: cars[0].level + 1 }];
  check(JSON.stringify(merged) == JSON.stringify(expected),
        `the merge should leave one car of the next level: ${JSON.stringify(merged)}`);
  console.log(`web: two cars of level ${cars[0].level} merged with a finger`);

  // A hidden page pauses the game like a backgrounded app and writes the save; shown, it resumes.
  const writes = await game.page.evaluate(() => Module.mmStorage.writes);
  let seen = game.record.lines.length;
  await setHidden(game.page, true);
  await waitForLine(game, '[Application] Paused', 10, seen);
  await game.page.waitForFunction((before) => Module.mmStorage.writes > before && !Module.mmStorage.isWriting, {}, writes);
  seen = game.record.lines.length;
  await setHidden(game.page, false);
  await waitForLine(game, '[Application] Resumed', 10, seen);

  // Leaving the page (a closed tab sends no visibility change on every browser, but always a
  // pagehide) starts writing the save at once: the page may get no further frame.
  await game.page.waitForFunction(() => !Module.mmStorage.isWriting);
  const isWritingOnLeave = await game.page.evaluate(() => {
    window.dispatchEvent(new Event('pagehide'));
    return Module.mmStorage.isWriting;
  });
  check(isWritingOnLeave, 'leaving the page should start writing the save at once');
  await game.page.waitForFunction(() => !Module.mmStorage.isWriting);

  // Everything committed is in IndexedDB: a new page shows the merged car again.
  check(game.record.errors.length == 0, `page error: ${game.record.errors.join('; ')}`);
  await game.page.close();
  game = await openGame(browser, url);
  await waitForLine(game, 'Loaded scene "Scene-Dev"');
  await untilFrame(game.page, greetingFrame);
  await canvasPicture(game.page, join(shots, 'web_reloaded.png'));
  const reloaded = await boardCars(game.page);
  check(JSON.stringify(reloaded) == JSON.stringify(expected),
        `after a reload the merged car should be back: ${JSON.stringify(reloaded)}`);
  check(game.record.errors.length == 0, `page error: ${game.record.errors.join('; ')}`);
  console.log('web: the board came back from IndexedDB after a reload');
  console.log(`PASS (pictures in ${shots})`);
} catch (error) {
  console.error(`FAIL: ${error.message} (pictures in ${shots})`);
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  profile.remove();
  server.close();
}
