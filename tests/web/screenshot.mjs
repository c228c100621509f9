// A picture of the page once the name dialog is painted, in a browser of the
// given language, to look at the page as a player first sees it.
// usage: node screenshot.mjs URL LANGUAGE OUT.png   (LANGUAGE such as en-US, ru-RU)
import {nameDialogPainted, startBrowser, waitUntil} from './browser.mjs';

const [url, language, out] = process.argv.slice(2);
const {browser, close} = await startBrowser(language);
try {
  const page = await browser.newPage();
  await page.setViewport({width: 1100, height: 900});
  // Headless Chromium keeps English whatever --lang says: the browser's
  // language is set the way a player's browser reports it.
  await page.evaluateOnNewDocument(language => {
    Object.defineProperty(navigator, 'language', {get: () => language});
    Object.defineProperty(navigator, 'languages', {get: () => [language]});
  }, language);
  await page.goto(url);
  await waitUntil('the name dialog painted', 120, () => nameDialogPainted(page));
  // The caret blinks; one more frame settles the picture.
  await new Promise(resolve => setTimeout(resolve, 500));
  await page.screenshot({path: out, fullPage: true});
} finally {
  await close();
}
