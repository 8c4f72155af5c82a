// The web edition: what a browser downloads, how long the page takes to its
// first screen served from this machine, and how long a key takes to reach
// the screen (a menu move, a chart drawn). Measures and prints; never asserts.
//   node bench/web_bench.mjs [--site build/web] [--runs 10]
// (puppeteer-core from web/test: run `npm ci` there first.)
import path from 'node:path';

import { closeChromium, launchChromium, openPage, programUrl, waitForKeyWait } from '../web/test/browser.mjs';
import { serveFolder } from '../web/test/serve.mjs';
import { pageWeight } from '../web/tools/page_weight.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const site = path.resolve(arg('--site', path.join(root, 'build/web')));
const runs = Number(arg('--runs', '10'));

const kb = n => (n / 1024).toFixed(1) + ' KB';
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const summary = xs => `median ${median(xs).toFixed(1)} ms, min ${Math.min(...xs).toFixed(1)}, max ${Math.max(...xs).toFixed(1)} (${xs.length} runs)`;

function sizes(program) {
  let plain = 0, gzipped = 0;
  console.log(`${program}:`);
  for (const file of pageWeight(site, program)) {
    plain += file.plain;
    gzipped += file.gzipped;
    console.log(`  ${file.file.padEnd(14)} ${kb(file.plain).padStart(10)} ${kb(file.gzipped).padStart(10)} gzip`);
  }
  console.log(`  ${'in all'.padEnd(14)} ${kb(plain).padStart(10)} ${kb(gzipped).padStart(10)} gzip`);
}

// Milliseconds from navigation to the first screen drawn, and of those the
// program's own (from its start, once loaded and its folder read).
async function firstScreen(browser, base, program, words) {
  const total = [], own = [];
  for (let i = 0; i < runs; ++i) {
    const page = await openPage(browser, programUrl(base, program, words));
    await waitForKeyWait(page);
    const [first, started] = await page.evaluate(
        () => [Number(document.body.dataset.firstScreenMs), Number(document.body.dataset.started)]);
    total.push(first);
    own.push(first - started);
    await page.close();
  }
  return `${summary(total)}\n${' '.repeat(18)}of which the program's start: ${summary(own)}`;
}

// Types the key (KeyboardEvent code and key) and gives the milliseconds
// until the screen it leads to is drawn and the program waits for the next.
function keyToScreen(page, [code, key]) {
  return page.evaluate((code, key) => new Promise(resolve => {
    const body = document.body;
    const waits = Number(body.dataset.keyWaits);
    const presents = Number(body.dataset.presents);
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent('keydown', { code, key, bubbles: true }));
    document.dispatchEvent(new KeyboardEvent('keyup', { code, key, bubbles: true }));
    const check = () => {
      if (body.dataset.waiting === 'key' && Number(body.dataset.keyWaits) > waits &&
          Number(body.dataset.presents) > presents) {
        resolve(Number(body.dataset.lastPresentMs) - start);
      } else {
        setTimeout(check, 0);
      }
    };
    check();
  }), code, key);
}

async function keyTimes(page, keys, repeat) {
  const times = [];
  for (let i = 0; i < repeat; ++i) {
    for (const [code, key, measured] of keys) {
      const ms = await keyToScreen(page, [code, key]);
      if (measured) times.push(ms);
    }
  }
  return times;
}

const server = await serveFolder(site);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();
try {
  console.log('Sizes (plain, gzip -9):');
  sizes('quorva');
  sizes('tapecalc');

  console.log('\nLoad to first screen (served on 127.0.0.1, headless chromium):');
  console.log(`  quorva SALES:   ${await firstScreen(browser, base, 'quorva', ['SALES'])}`);
  console.log(`  tapecalc:       ${await firstScreen(browser, base, 'tapecalc', [])}`);

  console.log('\nKey to screen (key event to the next screen drawn):');
  let page = await openPage(browser, programUrl(base, 'quorva', ['--keys=<Esc>', 'SALES']));
  await waitForKeyWait(page);
  console.log(`  quorva menu move (Right on the top bar): ${summary(await keyTimes(page, [['ArrowRight', 'ArrowRight', true]], 5 * runs))}`);
  await page.close();
  page = await openPage(browser, programUrl(base, 'quorva', ['SALES']));
  await waitForKeyWait(page);
  console.log(`  quorva SALES drawn (g in View):          ${summary(await keyTimes(page, [['KeyG', 'g', true], ['Escape', 'Escape', false]], runs))}`);
  await page.close();
  page = await openPage(browser, programUrl(base, 'tapecalc', []));
  await waitForKeyWait(page);
  console.log(`  tapecalc digit:                          ${summary(await keyTimes(page, [['Digit7', '7', true]], 5 * runs))}`);
  await page.close();
} finally {
  await closeChromium(browser);
  server.close();
}
