// The game as a web page, played in Debian's headless Chromium: it opens on
// the name dialog, a seeded hand is played to its result, a reload keeps the
// high scores and the hand, Statistics opens.
// KESTRUNE_PAGE_URL names the served page (tests/web/run.sh serves it).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {GameLog, coloursIn, findColour, keptFile, nameDialogPainted, startBrowser, waitUntil} from './browser.mjs';

const url = process.env.KESTRUNE_PAGE_URL;
assert.ok(url, 'KESTRUNE_PAGE_URL names the page');

// At this second the first hand is the eight of diamonds and the jack of
// spades (10), More card brings the ace of clubs (21), and the computer stops
// at 20: the hand is won and 101$ enters the table (as in tests/e2e/smoke.sh).
const dealSecond = Date.UTC(2026, 0, 1, 12, 0, 14);
const settingsFile = '/home/web_user/.config/kestrune/kestrune.ini';
const historyFile = '/home/web_user/.local/share/kestrune/history.sqlite3';

// The places the desktop's end-to-end tests look at and click on the table
// (the main window's green area, found on the screen by its colour, the
// built-in one of a first run).
const tableGreen = [0, 128, 0];
const cardPlaces = [20, 100, 180];  // left of the first three cards, top 160
const moreCard = {x: 300, y: 412};
const stop = {x: 444, y: 412};
let table = null;

let browser, close, page, log;

// The page with the clock the game reads (Date.now) shifted on demand, and the
// game's focus changes logged, so that the tests wait on windows opening.
async function openPage() {
  page = await browser.newPage();
  await page.setViewport({width: 1100, height: 900});
  log = new GameLog(page);
  await page.evaluateOnNewDocument(() => {
    const realNow = Date.now.bind(Date);
    let offset = 0;
    Date.now = () => realNow() + offset;
    // The clock reads `second` from now on, and runs on from there.
    globalThis.kestruneSetClock = second => { offset = second - realNow(); };
    globalThis.kestruneTestEnvironment = {QT_LOGGING_RULES: 'kestrune.focus.debug=true'};
  });
}

const focusOn = (width, height) => new RegExp(`focus window \\d+ ${width}x${height}\\b`);
const awaitWindow = (width, height, from) => log.waitFor(focusOn(width, height), 60, from);

async function clickOnTable({x, y}) {
  const box = await (await page.$('#screen')).boundingBox();
  await page.mouse.click(box.x + table.x + x, box.y + table.y + y);
}

const cardOnTable = async n =>
  (await coloursIn(page, table.x + cardPlaces[n - 1], table.y + 160, 71, 96)) > 1;

// The main window's green table on the screen with the first two cards: the
// browser's Qt gives the main window the focus while it is still hidden, so
// its focus line tells nothing here.
async function awaitTable() {
  await waitUntil('the table on the screen', 30, async () => (table = await findColour(page, tableGreen)) !== null);
  await waitUntil('the first two cards on the table', 30, async () => await cardOnTable(1) && await cardOnTable(2));
}

async function menuBarCommand(key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}

function keptText(bytes) {
  return bytes === null ? null : Buffer.from(bytes).toString('utf8');
}

// The hands kept in the history file IndexedDB holds, read with SQLite; 0
// while the file is not there or not yet whole (its tables still being made).
async function keptHands() {
  const bytes = await keptFile(page, historyFile);
  if (bytes === null) return 0;
  const folder = mkdtempSync(join(tmpdir(), 'kestrune-history-'));
  try {
    writeFileSync(join(folder, 'history.sqlite3'), Buffer.from(bytes));
    return Number(execFileSync('python3', ['-c', `import sqlite3, sys
try: print(sqlite3.connect(sys.argv[1]).execute("select count(*) from hands").fetchone()[0])
except sqlite3.Error: print(0)`, join(folder, 'history.sqlite3')]).toString());
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

async function copiesOut() {
  return page.evaluate(() => globalThis.kestruneStorage ? globalThis.kestruneStorage.copies : -1);
}

before(async () => {
  ({browser, close} = await startBrowser('en-US'));
  await openPage();
});

after(async () => { if (close) await close(); });

test('the page opens, its wasm served as application/wasm, and paints the name dialog', async () => {
  const wasmType = new Promise(resolve => page.on('response', response => {
    if (response.url().endsWith('.wasm')) resolve(response.headers()['content-type']);
  }));
  await page.goto(url);
  assert.equal(await wasmType, 'application/wasm');
  await awaitWindow(262, 152);
  await waitUntil('the name dialog painted', 30, () => nameDialogPainted(page));
  assert.equal(await page.evaluate(() => globalThis.kestruneStorage.keeps), true);
});

test('a name and a seeded hand: More card to 21, Stop, the hand won and kept', async () => {
  // The name box has the keyboard: its text is replaced.
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type('Web Player', {delay: 20});
  await page.evaluate(second => globalThis.kestruneSetClock(second), dealSecond);
  await page.keyboard.press('Enter');
  await awaitTable();
  assert.equal(await cardOnTable(3), false, 'a third card before More card');
  await clickOnTable(moreCard);
  await waitUntil('a third card after More card', 30, () => cardOnTable(3));
  const copiesBefore = await copiesOut();
  await clickOnTable(stop);
  await waitUntil('the hand kept in IndexedDB', 30, async () =>
    (await copiesOut()) > copiesBefore && (await keptHands()) === 1);
});

test('Finish game puts 101$ in the high scores, written through at once', async () => {
  // Finish game, a command of the menu bar.
  const from = log.lines.length;
  await menuBarCommand('f');
  await awaitWindow(506, 382, from);
  await waitUntil('the table kept with 101 for Web Player', 30, async () => {
    const settings = keptText(await keptFile(page, settingsFile));
    return settings !== null && settings.includes('21\\1score=101') && settings.includes('21\\1name=Web Playe');
  });
});

test('a reload keeps the high scores and the hand', async () => {
  const from = log.lines.length;
  await page.reload();
  await awaitWindow(262, 152, from);
  assert.equal(await keptHands(), 1);
  // The program itself reads them back: a hand of a second game is added to
  // the kept history, and 101 stays first in the table.
  await page.keyboard.press('Enter');
  await awaitTable();
  await clickOnTable(stop);
  await waitUntil('the second hand added to the kept one', 30, async () => (await keptHands()) === 2);
  const settings = keptText(await keptFile(page, settingsFile));
  assert.match(settings, /21\\1score=101/);
});

test('Statistics opens', async () => {
  const from = log.lines.length;
  await menuBarCommand('g');
  await page.keyboard.press('s');
  // A window of its own takes the keyboard (the main window and the name
  // dialog are the ones called "Kestrune").
  await log.waitFor(/focus window \d+ \d+x\d+ (?!Kestrune\s*$)\S/, 60, from);
});
