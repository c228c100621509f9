// Debian's Chromium, headless, driven through the DevTools protocol
// (puppeteer-core: no browser of its own is downloaded), and what the tests
// read from the page: the game's log, pixels of the screen, the kept files.
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.KESTRUNE_CHROMIUM || '/usr/bin/chromium';

// A browser with a fresh profile (so no storage from an earlier run), in the
// given language; close() also removes the profile.
export async function startBrowser(language = 'en-US') {
  const profile = mkdtempSync(join(tmpdir(), 'kestrune-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           `--user-data-dir=${profile}`, `--lang=${language}`],
    env: {...process.env, LANGUAGE: language, LANG: `${language.replace('-', '_')}.UTF-8`},
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  };
  return {browser, close};
}

// The game's log (its stderr comes to the console), kept for waiting on.
export class GameLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', message => {
      this.lines.push(message.text());
      this.waiters = this.waiters.filter(waiter => !waiter());
    });
  }
  // The first line from `from` on matching `pattern`, within `seconds`.
  waitFor(pattern, seconds, from = 0) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const index = this.lines.findIndex((line, i) => i >= from && pattern.test(line));
        if (index < 0) return false;
        clearTimeout(timer);
        resolve({line: this.lines[index], index});
        return true;
      };
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter(waiter => waiter !== check);
        reject(new Error(`no log line ${pattern} in ${seconds} s; the log:\n${this.lines.join('\n')}`));
      }, seconds * 1000);
      if (!check()) this.waiters.push(check);
    });
  }
}

// A rectangle of the page's screen, screenshot and decoded by the browser
// itself, then read there: `read` is 'colours' (the number of colours in it:
// 1 for a blank area, more where something is drawn) or a colour [r, g, b]
// (where in the rectangle it first shows, scanning rows from the top; null if
// nowhere).
async function readScreen(page, x, y, width, height, read) {
  const screen = await page.$('#screen');
  const box = await screen.boundingBox();
  const png = await page.screenshot({
    clip: {x: box.x + x, y: box.y + y, width, height}, encoding: 'base64'});
  return page.evaluate(async (data, read) => {
    const bytes = Uint8Array.from(atob(data), c => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const rgba = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const pixels = new Uint32Array(rgba.buffer);
    if (read === 'colours') return new Set(pixels).size;
    const [r, g, b] = read;
    for (let i = 0; i < pixels.length; i++) {
      if (rgba[4 * i] === r && rgba[4 * i + 1] === g && rgba[4 * i + 2] === b)
        return {x: i % bitmap.width, y: Math.floor(i / bitmap.width)};
    }
    return null;
  }, png, read);
}

export const coloursIn = (page, x, y, width, height) => readScreen(page, x, y, width, height, 'colours');

// The top left corner of the first area of the colour [r, g, b] on the
// screen, in screen coordinates; null if none.
export const findColour = (page, rgb) => readScreen(page, 0, 0, 1024, 768, rgb);

// Whether the game's screen shows (the loading text gone) and something is
// drawn at the name dialog's place on it.
export async function nameDialogPainted(page) {
  const loading = await page.$eval('#status', status => !status.hidden);
  return !loading && (await coloursIn(page, 406, 313, 262, 152)) > 2;
}

// Polls `check` (an async function returning true once done) every 100 ms.
export async function waitUntil(what, seconds, check) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (await check()) return;
    if (Date.now() > deadline) throw new Error(`${what}: not within ${seconds} s`);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
}

// A file the game keeps, as IndexedDB holds it (IDBFS: a database named after
// the mount point, records keyed by path); null when there is none.
export function keptFile(page, path) {
  return page.evaluate(path => new Promise((resolve, reject) => {
    const open = indexedDB.open('/home/web_user');
    open.onerror = () => reject(open.error);
    open.onupgradeneeded = () => {};
    open.onsuccess = () => {
      const database = open.result;
      if (!database.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const read = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      read.onsuccess = () => resolve(read.result && read.result.contents ?
          Array.from(read.result.contents) : null);
      read.onerror = () => reject(read.error);
    };
  }), path);
}
