// Time from navigation to the first painted window of a page, in headless
// Chromium: the median of a few fresh loads (no cache, fresh profile), each
// read by polling screenshots of the window's place until it is drawn.
// usage: node first_paint.mjs URL [RUNS]   prints the median in milliseconds
import {nameDialogPainted, startBrowser} from '../../tests/web/browser.mjs';

const [url, runs = '5'] = process.argv.slice(2);

const times = [];
for (let run = 0; run < Number(runs); run++) {
  const {browser, close} = await startBrowser('en-US');
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1100, height: 900});
    await page.setCacheEnabled(false);
    const start = Date.now();
    await page.goto(url);
    for (;;) {
      if (await nameDialogPainted(page)) break;
      if (Date.now() - start > 120000) throw new Error(`${url}: nothing painted in 120 s`);
      await new Promise(resolve => setTimeout(resolve, 20));
    }
    times.push(Date.now() - start);
  } finally {
    await close();
  }
}
times.sort((a, b) => a - b);
console.log(times[Math.floor(times.length / 2)]);
