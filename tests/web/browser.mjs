// Debian's chromium, headless with WebGL 2 on SwiftShader, driven by puppeteer-core from the
// web cache (scripts/setup-web installs it there; MM_PUPPETEER_DIR names the folder).
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const puppeteerDir = process.env.MM_PUPPETEER_DIR;
if (!puppeteerDir) throw new Error('MM_PUPPETEER_DIR is not set (scripts/setup-web prints it)');
const puppeteer = createRequire(join(puppeteerDir, 'node_modules', 'index.js'))('puppeteer-core');

// A phone in portrait: 360 x 640 CSS pixels at a pixel ratio of 2 draws 720 x 1280.
export const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// One browser with its own profile folder; `profile` keeps IndexedDB between launches.
export async function launch(profile) {
  return puppeteer.launch({
    executablePath: process.env.MM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--disable-dev-shm-usage', '--mute-audio'],
  });
}

export function makeProfile() {
  const folder = mkdtempSync(join(tmpdir(), 'mm-web-profile-'));
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// Opens the game page and records its console lines and every error or abort.
export async function openGame(browser, url, viewport = phone) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const record = { lines: [], errors: [] };
  page.on('console', (message) => {
    const text = message.text();
    record.lines.push({ at: Date.now(), text });
    if (/Aborted|RuntimeError|abort\(/.test(text)) record.errors.push(text);
  });
  page.on('pageerror', (error) => record.errors.push(String(error)));
  page.on('requestfailed', (request) => record.errors.push(`${request.url()} did not load`));
  await page.goto(url);
  return { page, record };
}

// Waits until a console line holds `mark` (among the lines after the first `after`); throws on a
// page error or after `seconds`.
export async function waitForLine(game, mark, seconds = 120, after = 0) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (game.record.errors.length) throw new Error(`page error: ${game.record.errors.join('; ')}`);
    const line = game.record.lines.slice(after).find((l) => l.text.includes(mark));
    if (line) return line;
    if (Date.now() > deadline) throw new Error(`no "${mark}" within ${seconds} s`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Waits until the game has run `count` more frames than it had.
export async function waitFrames(page, count, seconds = 60) {
  const start = await page.evaluate(() => Module.mmFrames || 0);
  await page.waitForFunction((until) => (Module.mmFrames || 0) >= until, { timeout: seconds * 1000 }, start + count);
}
