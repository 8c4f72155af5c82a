// Debian's chromium, headless, driven through puppeteer-core, and the page
// contract of the web edition: the canvas `screen`, the key waits and the
// exit status in document.body.dataset.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kChromium = process.env.QV_CHROMIUM || '/usr/bin/chromium';

export async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--force-color-profile=srgb', '--autoplay-policy=no-user-gesture-required',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: kChromium, args, headless: true });
  browser.qvProfile = profile;
  return browser;
}

export async function closeChromium(browser) {
  await browser.close();
  fs.rmSync(browser.qvProfile, { recursive: true, force: true });
}

// A page of `width` x `height` whose downloads go to `downloads` (a folder).
export async function openPage(browser, url, { width = 1024, height = 768, downloads } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  if (downloads) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  page.qvErrors = [];
  page.on('pageerror', e => page.qvErrors.push(String(e)));
  await page.goto(url);
  return page;
}

// Waits until the program waits for a key with nothing left to take (or has
// ended); gives how many key waits it has made.
export async function waitForKeyWait(page, afterWaits = 0, timeoutMs = 20000) {
  await page.waitForFunction(
    n => (document.body.dataset.waiting === 'key' && Number(document.body.dataset.keyWaits) > n) ||
         document.body.dataset.exitStatus !== undefined,
    { timeout: timeoutMs, polling: 5 }, afterWaits);
  return page.evaluate(() => Number(document.body.dataset.keyWaits || 0));
}

// The visitor's own keys, typed one by one as a key script writes them
// ("<Esc>/FSNAME<Enter>"), each once the program waits for it.
async function shifted(page, code) {
  await page.keyboard.down('Shift');
  await page.keyboard.press(code);
  await page.keyboard.up('Shift');
}

export async function typeKeys(page, keys) {
  let waits = await waitForKeyWait(page);
  for (const [, name, c] of keys.matchAll(/<(Esc|Enter)>|(.)/g)) {
    if (name) await page.keyboard.press(name === 'Esc' ? 'Escape' : 'Enter');
    else if (c >= 'A' && c <= 'Z') await shifted(page, 'Key' + c);
    else await page.keyboard.type(c);
    waits = await waitForKeyWait(page, waits);
  }
  return waits;
}

// The canvas's backing store: { width, height, rgba (a Buffer) }.
export async function canvasPixels(page) {
  const got = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, data: btoa(text) };
  });
  return { width: got.width, height: got.height, rgba: Buffer.from(got.data, 'base64') };
}

// A PNG file decoded by the browser itself: { width, height, rgba }.
export async function decodePng(page, file) {
  const base64 = fs.readFileSync(file).toString('base64');
  const got = await page.evaluate(async data => {
    const blob = await (await fetch('data:image/png;base64,' + data)).blob();
    const image = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const c = new OffscreenCanvas(image.width, image.height);
    const context = c.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    return { width: image.width, height: image.height, data: btoa(text) };
  }, base64);
  return { width: got.width, height: got.height, rgba: Buffer.from(got.data, 'base64') };
}

// How many pixels differ between two pictures of one size, and the box
// they lie in ("" when none).
export function differingPixels(a, b) {
  let differ = 0, left = a.width, top = a.height, right = -1, bottom = -1;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (a.rgba[i] === b.rgba[i] && a.rgba[i + 1] === b.rgba[i + 1] && a.rgba[i + 2] === b.rgba[i + 2]) continue;
    ++differ;
    const x = (i / 4) % a.width, y = Math.floor(i / 4 / a.width);
    left = Math.min(left, x); right = Math.max(right, x);
    top = Math.min(top, y); bottom = Math.max(bottom, y);
  }
  return differ === 0 ? '' : `${differ} pixels in x ${left}..${right}, y ${top}..${bottom}`;
}

// The page URL of a program with a command line.
export function programUrl(base, program, words) {
  const query = words.length ? '?args=' + encodeURIComponent(words.join(' ')) : '';
  return `${base}/${program}.html${query}`;
}
