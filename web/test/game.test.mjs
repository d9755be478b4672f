// The whole game in a phone's browser: a new run from the logo to the main screen, a day
// that passes and is saved, a reload that continues it, the game offline through the
// service worker, a save exported and imported, and a save the desktop wrote played here.
// Then the front screens in the three languages, with names typed through input methods.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import * as game from './support.mjs';

let server;
let browser;
let text;

before(async () => {
  server = await game.serve();
  browser = await game.launch();
  text = await game.texts();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

// A new run: the title's first button, a typed name, the contract stamped, the tour refused.
async function startRun(page, language, name, typeName) {
  await game.waitScene(page, 'Title');
  await game.tap(page, text('START', language));
  await game.waitScene(page, 'InputName');
  await game.tap(page, text('EDIT', language));
  for (let i = 0; i < 24; ++i) await page.keyboard.press('Backspace');
  await typeName(page, name);
  await game.waitText(page, name);
  await game.tap(page, text('OK', language), 0);
  await game.tap(page, text('OK', language), -1);
  await game.waitScene(page, 'Contract');
  await game.waitText(page, name);
  await game.shoot(page, `contract_${language}`);
  await game.tap(page, text('PUSH_STAMP', language));
  await game.waitScene(page, 'GameMain');
  await game.tap(page, text('NO', language));
}

// Plays on until the calendar reads `day`, answering what stops the clock on the way.
async function playUntil(page, language, day, timeout = 90000) {
  const until = Date.now() + timeout;
  const calendar = (node) => (node.text || '').endsWith(day);
  for (;;) {
    const shown = await game.nodes(page);
    if (shown.some(calendar)) return;
    assert.ok(Date.now() < until, `the day did not come: ${JSON.stringify(shown.map((n) => n.text || n.name))}`);
    if (shown.some((node) => node.text === text('TIP_TEXT', language))) {
      // The tour's tip points at the skills: open them, then the back gesture closes them.
      await game.tap(page, 'MENU_POLICY');
      await page.evaluate(() => history.back());
    } else {
      const answer = ['OK', 'NO', 'CLOSE'].map((key) => shown.find((node) => node.text === text(key, language)))
        .find((node) => node);
      if (answer) await game.tap(page, answer.text);
    }
    await page.waitForTimeout(300);
  }
}

async function storedSave(page) {
  return page.evaluate(async () => {
    await Module.kalvexaFlush();
    return Array.from(FS.readFile('/saves/game0.sav'));
  });
}

test('a run lives a day, is saved, continues after a reload and offline; a save goes out and comes in',
  async () => {
    const language = 'ENG';
    const { context, page, problems } = await game.openGame(browser, `${server.url}?seed=7`, language);
    await game.waitScene(page, 'Title');
    await game.shoot(page, `title_${language}`);
    await startRun(page, language, 'Kim', (p, name) => p.keyboard.type(name));
    await game.shoot(page, `main_${language}`);

    const tuesday = text('UNIT_DAY1', language);
    await playUntil(page, language, tuesday);
    await game.waitText(page, 'SaveBanner');
    const saved = await storedSave(page);
    assert.ok(saved.length > 100, 'the day\'s save is in the browser\'s storage');

    // A reload keeps the last whole save: Continue lands on the same day.
    await page.reload();
    await game.waitScene(page, 'Title');
    await game.tap(page, text('GAME_LOAD', language));
    await game.waitScene(page, 'GameMain');
    await game.waitText(page, `Week 1, ${tuesday}`);

    // Hidden, the game stands still; shown again, it runs on.
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(300);
    const still = await page.screenshot();
    await page.waitForTimeout(2500);
    assert.ok(still.equals(await page.screenshot()), 'a hidden game does not move');
    await setHidden(false);
    await page.waitForTimeout(2500);
    assert.ok(!still.equals(await page.screenshot()), 'the game runs on when shown again');

    // With the network gone the service worker starts the game.
    await context.setOffline(true);
    await page.reload();
    await game.waitScene(page, 'Title');
    await game.shoot(page, `offline_title_${language}`);
    await context.setOffline(false);

    // Export: the download holds the stored save byte for byte.
    await game.tap(page, text('SYSTEM', language));
    await game.waitScene(page, 'System');
    await game.shoot(page, `settings_${language}`);
    const [download] = await Promise.all([page.waitForEvent('download'), game.tap(page, text('EXPORT_SAVE', language))]);
    const exported = await readFile(await download.path());
    assert.deepEqual(Array.from(exported), await storedSave(page));
    if (game.screenshots) await download.saveAs(join(game.screenshots, 'web_exported.sav'));

    // Import: a file that is not a save is refused and changes nothing.
    let [chooser] = await Promise.all([page.waitForEvent('filechooser'), game.tap(page, text('IMPORT_SAVE', language))]);
    await chooser.setFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a save') });
    await game.waitText(page, text('NOT_A_SAVE', language));
    await game.tap(page, text('OK', language), -1);
    assert.deepEqual(Array.from(exported), await storedSave(page));

    // A save the desktop wrote (a run in its third week) is played in the browser.
    const desktopSave = join(game.repository, 'tests', 'fixtures', 'saves', 'seeds', 'week-three.sav');
    [chooser] = await Promise.all([page.waitForEvent('filechooser'), game.tap(page, text('IMPORT_SAVE', language))]);
    await chooser.setFiles(desktopSave);
    await game.waitText(page, text('SAVE_IMPORTED', language));
    await game.shoot(page, `imported_${language}`);
    assert.deepEqual(await storedSave(page), Array.from(await readFile(desktopSave)));
    await game.tap(page, text('OK', language), -1);
    await game.tap(page, text('BACK', language));
    await game.waitScene(page, 'Title');
    await game.tap(page, text('GAME_LOAD', language));
    await game.waitScene(page, 'GameMain');
    await game.waitText(page, 'Week 3', 5000).catch(async () => {
      const calendar = (await game.nodes(page)).find((node) => /^Week \d+, /.test(node.text));
      assert.match(calendar ? calendar.text : '', /^Week 3, /);
    });
    await game.shoot(page, `desktop_save_${language}`);
    assert.deepEqual(problems, []);
    await context.close();
  });

// Hangul and kana arrive from the phone's input method as committed text.
const typedNames = { KOR: '김철수', JPN: 'やまだ', ENG: 'Ann Lee' };

for (const language of ['KOR', 'JPN']) {
  test(`the front screens in ${language}, with a name typed through the input method`, async () => {
    const { context, page, problems } = await game.openGame(browser, `${server.url}?seed=3`, language);
    await game.waitScene(page, 'Title');
    await game.waitText(page, text('START', language));
    await game.shoot(page, `title_${language}`);
    await startRun(page, language, typedNames[language], (p, name) => p.keyboard.insertText(name));
    await game.waitText(page, text('UNIT_DAY0', language).length ? `${text('CALENDAR', language)
      .replace('{WEEK}', '1').replace('{DAY}', text('UNIT_DAY0', language))}` : '');
    await game.shoot(page, `main_${language}`);
    await page.goto(server.url);
    await game.waitScene(page, 'Title');
    await game.tap(page, text('SYSTEM', language));
    await game.waitScene(page, 'System');
    await game.waitText(page, text('IMPORT_SAVE', language));
    await game.shoot(page, `settings_${language}`);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('a new version served is taken at the next start, and the old one dropped', async () => {
  // A copy of the site whose service worker names another build, as the next make web would.
  const folder = await mkdtemp(join(tmpdir(), 'kalvexa-site-'));
  await cp(game.site, folder, { recursive: true });
  const copy = await game.serve(folder);
  try {
    const { context, page } = await game.openGame(browser, copy.url, 'ENG');
    await game.waitScene(page, 'Title');
    const first = await page.evaluate(() => caches.keys());
    assert.equal(first.length, 1);
    const worker = (await readFile(join(folder, 'sw.js'), 'utf8')).replace(/var BUILD = '[^']*'/, "var BUILD = 'next'");
    await writeFile(join(folder, 'sw.js'), worker);
    await rm(join(folder, 'sw.js.gz'));
    await page.reload();
    await game.waitScene(page, 'Title');
    let names = first;
    for (const until = Date.now() + 30000; Date.now() < until; await page.waitForTimeout(200)) {
      names = await page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0] !== first[0]) break;
    }
    assert.equal(names.length, 1, `one version kept: ${names}`);
    assert.match(names[0], /^kalvexa-.*-next$/);
    await page.reload();
    await game.waitScene(page, 'Title');
    await context.close();
  } finally {
    copy.stop();
    await rm(folder, { recursive: true, force: true });
  }
});
