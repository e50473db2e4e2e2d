// Start-up of the web build in headless Chromium against the native headless build, in one run:
// time to the first frame and to the interactive merge board ("Scene-Dev" up, loading screen
// gone), as medians over fresh starts (a new browser profile, a new data folder each time).
//
//   node bench/web/startup_web.mjs WEB_FOLDER NATIVE_GAME [RUNS]
// (scripts/bench runs it with build/web/app and the release build's game.)
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, makeProfile, openGame, phone } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/serve.mjs';

const [webFolder, nativeGame, runArgument] = process.argv.slice(2);
if (!webFolder || !nativeGame) throw new Error('usage: startup_web.mjs WEB_FOLDER NATIVE_GAME [RUNS]');
const runs = Number(runArgument || 5);
const timeLimit = 120000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Milliseconds from the page's navigation to its first frame and to the interactive board, taken
// in the page at the animation frame each happens.
async function webStart(url) {
  const profile = makeProfile();
  const browser = await launch(profile.folder);
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.evaluateOnNewDocument(() => {
      const watch = () => {
        const module = window.Module;
        if (module && module.mmFrames >= 1) {
          window.mmFirstFrameAt ??= performance.now();
          if (module.ccall('mm_web_is_interactive', 'number', [], [])) {
            window.mmInteractiveAt = performance.now();
            return;
          }
        }
        requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.mmInteractiveAt, { timeout: timeLimit });
    if (errors.length) throw new Error(errors.join('; '));
    return await page.evaluate(() => [window.mmFirstFrameAt, window.mmInteractiveAt]);
  } finally {
    await browser.close();
    profile.remove();
  }
}

// Milliseconds from the process start to the pause its script makes after `frames` frames.
function nativeStart(frames) {
  const folder = mkdtempSync(join(tmpdir(), 'mm-bench-native-'));
  writeFileSync(join(folder, 'script.txt'), `frames ${frames}\npause\nquit\n`);
  const start = performance.now();
  const child = spawn(nativeGame, ['--headless', '--seed=1', `--data-dir=${join(folder, 'data')}`,
                                   `--script=${join(folder, 'script.txt')}`],
                      { env: { ...process.env, ALSOFT_DRIVERS: 'null', SDL_AUDIODRIVER: 'dummy' } });
  return new Promise((resolve, reject) => {
    let output = '';
    let pausedAt = null;
    const timer = setTimeout(() => child.kill('SIGKILL'), timeLimit);
    const read = (chunk) => {
      output += chunk;
      if (pausedAt === null && output.includes('[Application] Paused')) pausedAt = performance.now() - start;
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    child.on('exit', (code) => {
      clearTimeout(timer);
      rmSync(folder, { recursive: true, force: true });
      if (code !== 0 || pausedAt === null) reject(new Error(`${nativeGame} exited with ${code}:\n${output}`));
      else resolve(pausedAt);
    });
  });
}

// The interactive frame's number, which the native script steps to: with 1/60 s frames both
// builds run the same loading screen in the same number of frames.
async function framesToInteractive(url) {
  const profile = makeProfile();
  const browser = await launch(profile.folder);
  try {
    const { page } = await openGame(browser, `${url}&fixed-dt=${1 / 60}`);
    await page.waitForFunction(() => window.Module && Module.mmFrames >= 1 &&
                               Module.ccall('mm_web_is_interactive', 'number', [], []),
                               { polling: 'raf', timeout: timeLimit });
    return await page.evaluate(() => Module.mmFrames);
  } finally {
    await browser.close();
    profile.remove();
  }
}

const server = await serve(webFolder);
try {
  const url = `http://127.0.0.1:${server.address().port}/?seed=1`;
  const frames = await framesToInteractive(url);
  const figures = { webFirst: [], webInteractive: [], nativeFirst: [], nativeInteractive: [] };
  // The first round warms the disk caches and is not counted; rounds alternate the builds so a
  // change in the machine's load hits both alike.
  for (let round = 0; round <= runs; ++round) {
    const [webFirst, webInteractive] = await webStart(url);
    const nativeFirst = await nativeStart(1);
    const nativeInteractive = await nativeStart(frames);
    if (round == 0) continue;
    figures.webFirst.push(webFirst);
    figures.webInteractive.push(webInteractive);
    figures.nativeFirst.push(nativeFirst);
    figures.nativeInteractive.push(nativeInteractive);
  }
  const row = (what, values) =>
    console.log(`${what.padEnd(66)} ${median(values).toFixed(0).padStart(7)} ${Math.min(...values).toFixed(0).padStart(7)} ${Math.max(...values).toFixed(0).padStart(7)}`);
  console.log(`Start-up, ${runs} runs each (ms)${' '.repeat(39)}median     min     max`);
  row('web, headless Chromium (SwiftShader): first frame', figures.webFirst);
  row('web, headless Chromium: interactive board (real time, 60 Hz)', figures.webInteractive);
  row('native --headless: first frame', figures.nativeFirst);
  row(`native --headless: interactive board (frame ${frames}, frames back to back)`, figures.nativeInteractive);
  const windowMs = median(figures.nativeFirst) + (frames * 1000) / 60;
  console.log(`a 60 Hz screen shows those ${frames} frames in ${(frames * 1000 / 60).toFixed(0)} ms: ` +
              `native in a window about ${windowMs.toFixed(0)} ms, the web ${(median(figures.webInteractive) / windowMs).toFixed(2)}x that`);
} finally {
  server.close();
}
