// The browser game's speed on this machine (Debian's Chromium, headless, a phone's screen),
// one line per figure as bench/report.py prints them, with the goal each is held to:
//   web_start_cold_ms   navigation to the title's first frame, first visit (empty browser)
//   web_start_warm_ms   the same on a later visit, from the service worker's copy
//   web_frame_median_ms / web_frame_p95_ms   the game's own time per frame on the main screen
import * as game from './support.mjs';

const RUNS = 3;
const GOALS = { web_start_warm_ms: 1500, web_frame_median_ms: 4 };

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function report(name, value) {
  const goal = GOALS[name];
  const ratio = goal ? `  ratio=${(value / goal).toFixed(3)} (goal ${goal} ms)` : '';
  console.log(`${name}  ${value.toFixed(3)} ms${ratio}`);
}

async function titleShownAt(page) {
  await game.waitScene(page, 'Title');
  return page.evaluate(() => window.kalvexaStats.titleShownAt);
}

const server = await game.serve();
const browser = await game.launch();
const text = await game.texts();
try {
  const cold = [];
  const warm = [];
  for (let run = 0; run < RUNS; ++run) {
    const { context, page } = await game.openGame(browser, server.url, 'ENG');
    cold.push(await titleShownAt(page));
    await page.goto(server.url);
    warm.push(await titleShownAt(page));
    await context.close();
  }
  report('web_start_cold_ms', quantile(cold, 0.5));
  report('web_start_warm_ms', quantile(warm, 0.5));

  // The main screen as a day runs: a new run, then a few seconds of its frames.
  const { context, page } = await game.openGame(browser, `${server.url}?seed=7`, 'ENG');
  await game.waitScene(page, 'Title');
  await game.tap(page, text('START', 'ENG'));
  await game.waitScene(page, 'InputName');
  await game.tap(page, text('OK', 'ENG'), -1);
  await game.waitScene(page, 'Contract');
  await game.tap(page, text('PUSH_STAMP', 'ENG'));
  await game.waitScene(page, 'GameMain');
  await game.tap(page, text('NO', 'ENG'));
  await page.waitForTimeout(1000);
  await page.evaluate(() => { window.kalvexaStats.frameTimes = []; });
  await page.waitForTimeout(6000);
  const frames = await page.evaluate(() => window.kalvexaStats.frameTimes);
  report('web_frame_median_ms', quantile(frames, 0.5));
  report('web_frame_p95_ms', quantile(frames, 0.95));
  console.log(`web_frame_count  ${frames.length} frames`);
  await context.close();
} finally {
  await browser.close();
  server.stop();
}
