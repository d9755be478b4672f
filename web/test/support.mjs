// The browser test's and benchmark's hands: Debian's Chromium driven by playwright-core, on
// a phone's screen (390 x 844 points, touch), and the game read as a player sees it through
// the page's inspection calls (engine/app/page_inspection_browser.cpp).
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const repository = join(here, '..', '..');
export const site = process.env.KALVEXA_WEB_SITE || join(repository, 'build-web', 'site');
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
export const locales = { KOR: 'ko-KR', ENG: 'en-US', JPN: 'ja-JP' };

// Chromium on PATH, or the one KALVEXA_CHROMIUM names.
export function chromiumPath() {
  const candidates = [process.env.KALVEXA_CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  for (const path of (process.env.PATH || '').split(':')) candidates.push(join(path, 'chromium'));
  const found = candidates.find((path) => path && existsSync(path));
  if (!found) throw new Error('no chromium found: install Debian\'s chromium or set KALVEXA_CHROMIUM');
  return found;
}

// The project's server on a free port of 127.0.0.1; resolves with its address and a stop.
export function serve(folder = site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [join(repository, 'web', 'serve.py'), '--port', '0', '--site', folder],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (match) resolve({ url: match[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

export async function launch() {
  // Chromium's own connections find a closed network here; these keep it from trying.
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--disable-default-apps', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
}

// A page of the game in `language`, as the phone's language.
export async function openGame(browser, url, language, extra = {}) {
  const context = await browser.newContext({ ...phone, locale: locales[language], acceptDownloads: true, ...extra });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(url);
  return { context, page, problems };
}

export async function scene(page) {
  return page.evaluate(() => (window.kalvexaStats ? window.kalvexaStats.scene : ''));
}

export async function waitScene(page, name, timeout = 60000) {
  await page.waitForFunction((wanted) => window.kalvexaStats && window.kalvexaStats.scene === wanted, name,
    { timeout });
}

export async function nodes(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('kalvexa_page_nodes', 'string', [], [])));
}

export async function findText(page, text) {
  return (await nodes(page)).filter((node) => node.text === text || node.name === text);
}

// Waits until a node showing `text` (or so named) is on screen; its entries.
export async function waitText(page, text, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const found = await findText(page, text);
    if (found.length > 0) return found;
    if (Date.now() > until) {
      const seen = (await nodes(page)).map((node) => node.text || node.name);
      throw new Error(`"${text}" is not on screen; it shows ${JSON.stringify(seen)}`);
    }
    await page.waitForTimeout(100);
  }
}

// A finger's tap on what shows `text`; `which` picks among several (-1: the lowest on screen).
export async function tap(page, text, which = 0) {
  const found = await waitText(page, text);
  const node = which < 0 ? found.reduce((low, n) => (n.y > low.y ? n : low)) : found[which];
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + node.x, box.y + node.y);
  await page.waitForTimeout(400);
}

// The game's text for a key in a language, from the shipped content.
export async function texts() {
  const { readFile } = await import('node:fs/promises');
  const rows = JSON.parse(await readFile(join(repository, 'data', 'system.json'), 'utf8'));
  const table = {};
  for (const row of Array.isArray(rows) ? rows : rows.SYSTEM || []) table[row.ID] = row;
  return (key, language) => table[key][language];
}

export const screenshots = process.env.KALVEXA_KEEP_SCREENSHOTS;
export async function shoot(page, name) {
  if (screenshots) await page.screenshot({ path: join(screenshots, `web_${name}.png`) });
}
