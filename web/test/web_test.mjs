// The web edition against the Linux programs: the same keys give the same
// screen, pixel for pixel, and the same print bytes; files last in the
// browser's storage; bad input gets the programs' own answers.
//   node web_test.mjs --site build/web --native build/default
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { strict as assert } from 'node:assert';
import { test, after, before } from 'node:test';

import {
  canvasPixels, closeChromium, decodePng, differingPixels, launchChromium, openPage,
  programUrl, waitForKeyWait,
} from './browser.mjs';
import { serveFolder } from './serve.mjs';

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? path.resolve(process.argv[i + 1]) : fallback;
}
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const site = option('--site', path.join(root, 'build/web'));
const native = option('--native', path.join(root, 'build/default'));
const examples = path.join(root, 'examples');
const programs = {
  quorva: path.join(native, 'quorva/quorva'),
  tapecalc: path.join(native, 'tapecalc/tapecalc'),
};

let server, base, browser, downloads;

before(async () => {
  server = await serveFolder(site);
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
  downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-downloads-'));
});

after(async () => {
  if (browser) await closeChromium(browser);
  if (server) server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
});

// A folder holding the example charts, as the page's folder does at first start.
function chartFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-native-'));
  for (const name of fs.readdirSync(examples)) {
    if (name.endsWith('.QVX')) fs.copyFileSync(path.join(examples, name), path.join(dir, name));
  }
  return dir;
}

// The Linux program headless in `dir`: its exit status and stderr.
function runNative(program, words, dir) {
  const r = spawnSync(programs[program], ['--ui=headless', ...words], { cwd: dir, encoding: 'latin1' });
  return { status: r.status, err: r.stderr };
}

// The native snapshot after `keys`, and its cursor.
function nativeShot(program, keys, words, dir = chartFolder()) {
  const r = runNative(program, [`--keys=${keys}<shot:native>`, ...words], dir);
  assert.equal(r.status, 3, `${program} ${keys}: ${r.err}`);
  const json = JSON.parse(fs.readFileSync(path.join(dir, 'native.json'), 'utf8'));
  return { png: path.join(dir, 'native.png'), cursor: json.cursor, dir };
}

// The text cursor blinks on the page and is not in a snapshot's picture:
// its cell is left out of the comparison.
function withoutCursor(picture, cursor) {
  if (!cursor || !cursor.visible || picture.height !== 350) return picture;
  const copy = Buffer.from(picture.rgba);
  for (let y = (cursor.row - 1) * 14; y < cursor.row * 14; ++y) {
    copy.fill(0, (y * 640 + (cursor.col - 1) * 8) * 4, (y * 640 + cursor.col * 8) * 4);
  }
  return { ...picture, rgba: copy };
}

async function webScreen(program, keys, words, options) {
  const page = await openPage(browser, programUrl(base, program, [`--keys=${keys}`, ...words]), options);
  await waitForKeyWait(page);
  return page;
}

async function assertSameScreen(page, shot, what) {
  const web = withoutCursor(await canvasPixels(page), shot.cursor);
  const want = withoutCursor(await decodePng(page, shot.png), shot.cursor);
  assert.equal(`${web.width}x${web.height}`, `${want.width}x${want.height}`, what);
  assert.equal(differingPixels(web, want), '', `${what}: the page differs from ${shot.png}`);
  assert.deepEqual(page.qvErrors, [], what);
}

const kScreens = [
  { what: "quorva's data screen", program: 'quorva', keys: '<Esc><Esc>', words: ['SALES'] },
  { what: 'the View menu', program: 'quorva', keys: '', words: ['SALES'] },
  { what: 'the top bar and the Titles menu', program: 'quorva', keys: '<Esc>t', words: ['SALES'] },
  { what: 'the values form', program: 'quorva', keys: '<Esc><Esc>/dv1', words: ['SALES'] },
  { what: 'SALES under View > Graph', program: 'quorva', keys: '<Esc>vg', words: ['SALES'] },
  { what: 'SHARE under View > Graph', program: 'quorva', keys: '<Esc>vg', words: ['SHARE'] },
  { what: 'TREND under View > Graph', program: 'quorva', keys: '<Esc>vg', words: ['TREND'] },
  { what: 'tapecalc after a chain of sums (640x480)', program: 'tapecalc', keys: '12.5+7*3=1234567.89+0.11=', words: [] },
  { what: 'tapecalc after a chain of sums (640x350)', program: 'tapecalc', keys: '12.5+7*3=1234567.89+0.11=', words: ['E'] },
  { what: 'tapecalc in dollar mode', program: 'tapecalc', keys: '1999+1=', words: ['D'] },
  // wasm's long double is a 128-bit software float, the PC's an 80-bit one:
  // quotients that do not end show the same digits.
  { what: 'tapecalc quotients', program: 'tapecalc', keys: '1/3=*3=2/3=0.1+0.2=10/7=S99999999*99999999=', words: [] },
];

test('the same keys give the same screen as the Linux program', async t => {
  for (const c of kScreens) {
    await t.test(c.what, async () => {
      const shot = nativeShot(c.program, c.keys, c.words);
      const page = await webScreen(c.program, c.keys, c.words);
      await assertSameScreen(page, shot, c.what);
      await page.close();
    });
  }
});

test('the buttons type the keys the browser keeps', async () => {
  const page = await webScreen('quorva', '<Esc><Esc>', ['SALES']);
  const waits = await waitForKeyWait(page);
  await page.click('button[data-key="F1"]');
  await waitForKeyWait(page, waits);
  await assertSameScreen(page, nativeShot('quorva', '<Esc><Esc><F1>', ['SALES']), 'F1 from its button');
  await page.close();
});

test('a plus typed into the address stays a plus', async () => {
  const page = await openPage(browser, `${base}/tapecalc.html?args=--keys=12.5+7*3=%20E`);
  await waitForKeyWait(page);
  await assertSameScreen(page, nativeShot('tapecalc', '12.5+7*3=', ['E']), 'tapecalc E from a typed address');
  await page.close();
});

async function waitForDownload(name, timeoutMs = 20000) {
  const file = path.join(downloads, name);
  for (const start = Date.now(); Date.now() - start < timeoutMs;) {
    if (fs.existsSync(file) && !fs.existsSync(file + '.crdownload')) return fs.readFileSync(file);
    await new Promise(r => setTimeout(r, 50));
  }
  throw new Error(`no download ${name}; there are: ${fs.readdirSync(downloads).join(', ')}`);
}

test('View > Print sends the bytes of quorva --print=1 as a download', async () => {
  const dir = chartFolder();
  const r = spawnSync(programs.quorva, ['--print=1', '--to=native.prn', 'SALES'], { cwd: dir });
  assert.equal(r.status, 0, String(r.stderr));
  const want = fs.readFileSync(path.join(dir, 'native.prn'));
  const page = await webScreen('quorva', 'p<Enter><Enter>n<Enter><Enter>', ['SALES'], { downloads });
  const got = await waitForDownload('SALES-epson.prn');
  assert.equal(got.length, want.length);
  assert.ok(got.equals(want), 'the print stream differs');
  await page.close();
});

// The folder of the page, read through the program's file system.
function pageFile(page, file) {
  return page.evaluate(f => {
    const FS = window.Module.FS;
    return FS.analyzePath(f).exists ? new TextDecoder('latin1').decode(FS.readFile(f)) : null;
  }, file);
}

test('a chart saved in the page is there after a reload and downloads as the Linux program writes it', async () => {
  const dir = chartFolder();
  const save = '/FSWEBCOPY<Enter>';
  assert.equal(runNative('quorva', [`--keys=${save}`, 'SALES'], dir).status, 3);
  let page = await webScreen('quorva', save, ['SALES'], { downloads });
  await page.click('#download-chart');
  const got = await waitForDownload('WEBCOPY.QVX');
  assert.ok(got.equals(fs.readFileSync(path.join(dir, 'WEBCOPY.QVX'))), 'the downloaded chart differs');
  await page.close();

  const get = '/FGWEBCOPY<Enter><Enter>';
  const shot = nativeShot('quorva', get, [], dir);
  page = await webScreen('quorva', get, []);
  await assertSameScreen(page, shot, 'Get after a reload');
  await page.close();
});

async function uploadFile(page, name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'qv-upload-')), name);
  fs.writeFileSync(file, bytes);
  const input = await page.$('#upload');
  const before = await page.evaluate(() => document.getElementById('messages').childElementCount);
  await input.uploadFile(file);
  await page.waitForFunction(n => document.getElementById('messages').childElementCount > n,
                             { timeout: 10000 }, before);
}

test('an uploaded chart is listed by Directory; what is no chart is read by the reader rules', async () => {
  let page = await webScreen('quorva', '', []);
  await uploadFile(page, 'uploaded chart.qvx', fs.readFileSync(path.join(examples, 'TREND.QVX')));
  const garbage = Buffer.alloc(3000);
  for (let i = 0; i < garbage.length; ++i) garbage[i] = (i * 7919) % 256;
  await uploadFile(page, 'garbage.qvx', garbage);
  await page.close();

  page = await webScreen('quorva', '/FD<shot:/tmp/dir>', []);
  const listing = await pageFile(page, '/tmp/dir.txt');
  assert.match(listing, /UPLOADED\s*\.QVX/);
  assert.match(listing, /GARBAGE\s*\.QVX/);
  await page.close();

  const dir = chartFolder();
  fs.writeFileSync(path.join(dir, 'GARBAGE.QVX'), garbage);
  const get = '/FGGARBAGE<Enter><Enter>';
  const shot = nativeShot('quorva', get, [], dir);
  page = await webScreen('quorva', get, []);
  await assertSameScreen(page, shot, 'Get of a file that is no chart');
  await page.close();
});

test('an upload of more than a few MB is refused with a message', async () => {
  const page = await webScreen('quorva', '', []);
  await uploadFile(page, 'huge.qvx', Buffer.alloc(5 * 1024 * 1024, 0x41));
  const text = await page.evaluate(() => document.getElementById('messages').innerText);
  assert.match(text, /huge\.qvx is larger than 4 MB/);
  assert.equal(await pageFile(page, '/folder/HUGE.QVX'), null);
  await page.close();
});

test('storage the browser refuses gives the save-failed message', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.qvErrors = [];
  page.on('pageerror', e => page.qvErrors.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { value: { open() { throw new Error('refused'); } } });
  });
  await page.goto(programUrl(base, 'quorva', ['--keys=/FSREFUSED<Enter><shot:/tmp/failed>', 'SALES']));
  await waitForKeyWait(page);
  assert.match(await pageFile(page, '/tmp/failed.txt'), /The save has failed!/);
  const text = await page.evaluate(() => document.getElementById('messages').innerText);
  assert.match(text, /refuses to store files/);
  assert.deepEqual(page.qvErrors, []);
  await context.close();
});

test('unknown words on the command line give the usage message and status 2', async () => {
  const want = runNative('quorva', ['--bogus'], chartFolder()).err.trim();
  const page = await openPage(browser, programUrl(base, 'quorva', ['--bogus']));
  await page.waitForFunction(() => document.body.dataset.exitStatus !== undefined, { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), '2');
  const text = await page.evaluate(() => document.getElementById('messages').innerText);
  assert.ok(text.includes(want), `${text} lacks ${want}`);
  await page.close();
});

test('the end of a run shows on the page with its status', async () => {
  const page = await openPage(browser, programUrl(base, 'tapecalc', ['--keys=Q']));
  await page.waitForFunction(() => document.body.dataset.exitStatus !== undefined, { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), '0');
  await page.close();
});
