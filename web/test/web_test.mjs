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
  closeChromium, decodePng, differingPixels, launchChromium, openPage, programUrl, typeKeys,
  waitForKeyWait,
} from './browser.mjs';
import {
  assertSameScreen, chartFolder, examples, nativeShot, programs, runNative, site,
} from './compare.mjs';
import { serveFolder } from './serve.mjs';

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

async function webScreen(program, keys, words, options) {
  const page = await openPage(browser, programUrl(base, program, [`--keys=${keys}`, ...words]), options);
  await waitForKeyWait(page);
  return page;
}

// A page with no command line, as the visitor opens it, waiting for a key.
async function ownPage(program, options, pageBrowser = browser) {
  const page = await openPage(pageBrowser, programUrl(base, program, []), options);
  await waitForKeyWait(page);
  return page;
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

// The middle of a cap of tapecalc's face (its box on the 480-line screen),
// in the page's pixels where the canvas shows it.
async function capOnPage(page, x, y, w, h) {
  const box = await page.$eval('#screen', c => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  return { x: box.x + (x + w / 2) * box.width / 640, y: box.y + (y + h / 2) * box.height / 480 };
}

test('clicks and taps on the face type the keys: 1 + 2 = gives the tape of the typed keys', async () => {
  const shot = nativeShot('tapecalc', '1+2<Enter>', []);
  // 1, +, 2 and Enter of the key pad, from x 459, y 224.
  const caps = [[469, 389, 35, 35], [589, 309, 35, 75], [509, 389, 35, 35], [589, 389, 35, 75]];
  for (const how of ['click', 'tap']) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, hasTouch: how === 'tap' });
    page.qvErrors = [];
    page.on('pageerror', e => page.qvErrors.push(String(e)));
    await page.goto(programUrl(base, 'tapecalc', []));
    let waits = await waitForKeyWait(page);
    for (const cap of caps) {
      const at = await capOnPage(page, ...cap);
      if (how === 'tap') await page.touchscreen.tap(at.x, at.y);
      else await page.mouse.click(at.x, at.y);
      waits = await waitForKeyWait(page, waits);
    }
    await assertSameScreen(page, shot, `1 + 2 = by ${how}s`);
    await page.close();
  }
});

test('a paste types the number it holds, Ctrl+C copies the tape to the browser', async () => {
  await browser.defaultBrowserContext().overridePermissions(new URL(base).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await webScreen('tapecalc', '5+', []);
  // The browser's clipboard takes a copy only from the page in front.
  await page.bringToFront();
  let waits = await waitForKeyWait(page);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', ' 1,250.5\n');
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  });
  waits = await waitForKeyWait(page, waits);
  await page.keyboard.press('Enter');
  waits = await waitForKeyWait(page, waits);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => document.body.dataset.copied !== undefined, { timeout: 20000 });
  const copied = await page.evaluate(() => document.body.dataset.copied);
  assert.equal(copied, '+                  5\n+            1,250.5\n=            1,255.5\n\n');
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

test('Save picture gives the chart on the screen as SVG and PDF', async () => {
  const page = await webScreen('quorva', 'g', ['SALES'], { downloads });
  for (const [format, start, end] of [['svg', '<?xml', '</svg>\n'], ['pdf', '%PDF-', '%%EOF\n']]) {
    await page.select('#picture-format', format);
    await page.click('#save-picture');
    const got = (await waitForDownload(`quorva-screen.${format}`)).toString('latin1');
    assert.ok(got.startsWith(start) && got.endsWith(end), `a whole ${format} picture`);
    assert.ok(got.includes('Quarterly Sales'), `the chart's title as text in the ${format}`);
  }
  await page.close();
});

// The folder of the page, read through the program's file system.
function pageFile(page, file) {
  return page.evaluate(f => {
    const FS = window.Module.FS;
    return FS.analyzePath(f).exists ? new TextDecoder('latin1').decode(FS.readFile(f)) : null;
  }, file);
}

test('a chart the visitor saves is there after a reload and downloads as the Linux program writes it', async () => {
  const dir = chartFolder();
  assert.equal(runNative('quorva', ['--keys=<Esc>/FGSALES<Enter><Enter>/FSWEBCOPY<Enter>'], dir).status, 3);
  let page = await ownPage('quorva', { downloads });
  await typeKeys(page, '<Esc>/FGSALES<Enter><Enter>/FSWEBCOPY<Enter>');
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

test('a chart chosen with "Open" is opened and listed by Directory; what is no chart is refused', async () => {
  let page = await ownPage('quorva');
  await uploadFile(page, 'uploaded chart.qvx', fs.readFileSync(path.join(examples, 'TREND.QVX')));
  const garbage = Buffer.alloc(3000);
  for (let i = 0; i < garbage.length; ++i) garbage[i] = (i * 7919) % 256;
  await uploadFile(page, 'garbage.qvx', garbage);
  const text = await page.evaluate(() => document.getElementById('messages').innerText);
  assert.match(text, /UPLOADED\.QVX is stored and opened/);
  assert.match(text, /quorva: garbage\.qvx is not a chart file \(885 lines\); nothing was opened/);
  assert.equal(await pageFile(page, '/folder/GARBAGE.QVX'), null);
  await page.close();

  page = await webScreen('quorva', '/FD<shot:/tmp/dir>', []);
  const listing = await pageFile(page, '/tmp/dir.txt');
  assert.match(listing, /UPLOADED\s*\.QVX/);
  assert.doesNotMatch(listing, /GARBAGE/);
  await page.close();
});

test('Get reads a file that is no chart by the reader rules', async () => {
  const garbage = Buffer.alloc(3000);
  for (let i = 0; i < garbage.length; ++i) garbage[i] = (i * 7919) % 256;
  // Put there as another program would leave it: the page's own ways refuse it.
  const context = await browser.createBrowserContext();
  let page = await ownPage('quorva', {}, context);
  await page.evaluate(async bytes => {
    const FS = window.Module.FS;
    FS.writeFile('/folder/GARBAGE.QVX', Uint8Array.from(atob(bytes), c => c.charCodeAt(0)));
    await new Promise(resolve => FS.syncfs(false, resolve));
  }, garbage.toString('base64'));
  await page.close();
  const dir = chartFolder();
  fs.writeFileSync(path.join(dir, 'GARBAGE.QVX'), garbage);
  const get = '/FGGARBAGE<Enter><Enter>';
  const shot = nativeShot('quorva', get, [], dir);
  page = await openPage(context, programUrl(base, 'quorva', [`--keys=${get}`]));
  await waitForKeyWait(page);
  await assertSameScreen(page, shot, 'Get of a file that is no chart');
  await context.close();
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
  await page.goto(programUrl(base, 'quorva', []));
  await waitForKeyWait(page);
  // What the page answers the program's save (the program shows "The save
  // has failed!" on 1, as its own tests show).
  await page.evaluate(() => {
    const keep = window.Module.qvPage.keepWritten;
    window.Module.qvPage.keepWritten = async (...a) => {
      const answer = await keep(...a);
      document.body.dataset.keptAnswer = a[0] + ' ' + answer;
      return answer;
    };
  });
  await typeKeys(page, '<Esc>/FSREFUSED<Enter>');
  assert.equal(await page.evaluate(() => document.body.dataset.keptAnswer), '/folder/REFUSED.QVX 1');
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

// What the page's own folder holds, read by a page the visitor opens.
async function storedFile(name) {
  const page = await ownPage('quorva');
  const text = await pageFile(page, '/folder/' + name);
  await page.close();
  return text;
}

async function endedPage(url) {
  const page = await openPage(browser, url);
  await page.waitForFunction(() => document.body.dataset.exitStatus !== undefined, { timeout: 20000 });
  return page;
}

test('a link can show, never change: its keys work on a copy of the stored files', async () => {
  const sales = fs.readFileSync(path.join(examples, 'SALES.QVX'), 'latin1');
  assert.equal(await storedFile('SALES.QVX'), sales);
  // Resets the chart and saves the empty one over SALES, with no key of the visitor's.
  const page = await endedPage(`${base}/quorva.html?args=--keys%3D%2FFRy%2FFSSALES%3CEnter%3Ey%2Fqq%20SALES`);
  assert.notEqual(await pageFile(page, '/folder/SALES.QVX'), sales, 'the keys of the link did not run');
  assert.match(await page.evaluate(() => document.getElementById('messages').innerText),
               /works on a copy of your stored files/);
  assert.deepEqual(page.qvErrors, []);
  await page.close();
  assert.equal(await storedFile('SALES.QVX'), sales);
});

test('the end of a run from the address is told, with no error thrown into the page', async t => {
  const dir = chartFolder();
  // Node gives a child a socket for its output, which /dev/stdout cannot open: a file instead.
  assert.equal(spawnSync(programs.quorva, ['--export=native.csv', 'SALES'], { cwd: dir }).status, 0);
  const exported = fs.readFileSync(path.join(dir, 'native.csv'), 'latin1');
  const trace = runNative('quorva', ['--trace=/dev/full', '--keys=/qq'], dir);
  const cases = [
    { what: '/qq', words: ['--keys=/qq'], status: '0' },
    // Ended inside the program (the page's build throws nothing).
    { what: 'keys run out with --ui=headless', words: ['--ui=headless', '--keys=/FG'], status: '3' },
    { what: '--export=/dev/stdout', words: ['--export=/dev/stdout', 'SALES'], status: '0', log: exported.trim() },
    { what: '--trace=/dev/full', words: ['--trace=/dev/full', '--keys=/qq'], status: String(trace.status), log: trace.err.trim() },
  ];
  assert.equal(trace.status, 1);
  for (const c of cases) {
    await t.test(c.what, async () => {
      const page = await endedPage(programUrl(base, 'quorva', c.words));
      assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), c.status);
      if (c.log) assert.ok((await page.evaluate(() => document.getElementById('messages').innerText)).includes(c.log));
      assert.deepEqual(page.qvErrors, []);
      await page.close();
    });
  }
  await t.test('/qq typed after the program has waited', async () => {
    const page = await ownPage('quorva');
    await page.keyboard.type('/qq');
    await page.waitForFunction(() => document.body.dataset.exitStatus !== undefined, { timeout: 20000 });
    assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), '0');
    assert.deepEqual(page.qvErrors, []);
    await page.close();
  });
});

test('--render=- gives the PNG as a download, never as characters in the messages', async () => {
  const r = spawnSync(programs.quorva, ['--render=-', 'SALES'], { cwd: chartFolder() });
  assert.equal(r.status, 0);
  const page = await endedPage(programUrl(base, 'quorva', ['--render=-', 'SALES']));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  assert.equal(await page.evaluate(() => document.body.dataset.exitStatus), '0');
  const text = await page.evaluate(() => document.getElementById('messages').innerText);
  assert.match(text, /wrote \d+ bytes to its standard output that are no text \(a PNG picture\)/);
  assert.doesNotMatch(text, /IHDR|\uFFFD/);
  await page.click('#messages button');
  // The page's PNG is of stored blocks, the Linux program's compressed: the same pixels.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-render-'));
  fs.writeFileSync(path.join(dir, 'web.png'), await waitForDownload('quorva-output.png'));
  fs.writeFileSync(path.join(dir, 'native.png'), r.stdout);
  const [web, want] = [await decodePng(page, path.join(dir, 'web.png')), await decodePng(page, path.join(dir, 'native.png'))];
  assert.equal(`${web.width}x${web.height}`, `${want.width}x${want.height}`);
  assert.equal(differingPixels(web, want), '', 'the downloaded picture differs');
  await page.close();
});

// Drops files on the screen, as the browser gives a drop of files from the desktop.
async function dropFiles(page, files) {
  const before = await page.evaluate(() => document.getElementById('messages').childElementCount);
  await page.evaluate(list => {
    const data = new DataTransfer();
    for (const f of list) {
      const bytes = f.base64 !== undefined ? Uint8Array.from(atob(f.base64), c => c.charCodeAt(0)) : new Uint8Array(f.size);
      data.items.add(new File([bytes], f.name));
    }
    document.getElementById('screen').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, files);
  await page.waitForFunction(n => document.getElementById('messages').childElementCount >= n,
                             { timeout: 20000 }, before + files.length);
}

// What the Linux program says importing `file` (its bytes) into `chart`
// in `dir`, line by line.
function nativeImport(dir, file, bytes, chart) {
  fs.writeFileSync(path.join(dir, file), bytes);
  const r = runNative('quorva', [`--import=${file}`, chart], dir);
  return { status: r.status, said: r.err.split('\n').filter(l => l !== '') };
}

async function messages(page) {
  return page.evaluate(() => document.getElementById('messages').innerText);
}

test('a chart and a CSV dropped on the screen open as Files > Get and --import open them', async t => {
  const share = fs.readFileSync(path.join(examples, 'SHARE.QVX'));
  const data = Buffer.from('Region,North,South\nQ1,12,x7\nQ2,5,6\n');
  const cases = [
    { what: 'a chart', file: 'dropped.qvx', bytes: share, chart: 'DROPPED', said: ['DROPPED.QVX is stored and opened.'] },
    { what: 'a CSV', file: 'new data.csv', bytes: data, chart: 'NEW_DATA', csv: true },
    // Into the chart's own data: its titles stay, as --import keeps them.
    { what: 'a CSV of a chart there', file: 'sales.csv', bytes: data, chart: 'SALES', csv: true },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      const dir = chartFolder();
      let said = c.said;
      if (c.csv) {
        const r = nativeImport(dir, c.file, c.bytes, c.chart);
        assert.equal(r.status, 0);
        said = [...r.said, `${c.file} is imported into ${c.chart}.QVX, which is stored and opened.`];
      } else {
        fs.writeFileSync(path.join(dir, c.chart + '.QVX'), c.bytes);
      }
      const shot = nativeShot('quorva', `<Esc>FG${c.chart}<Enter>y`, [], dir);
      const context = await browser.createBrowserContext();
      const page = await ownPage('quorva', {}, context);
      const waits = await waitForKeyWait(page);
      await dropFiles(page, [{ name: c.file, base64: c.bytes.toString('base64') }]);
      await waitForKeyWait(page, waits);
      await assertSameScreen(page, shot, `${c.what} dropped`);
      const text = await messages(page);
      for (const line of said) assert.ok(text.includes(line), `${text} lacks ${line}`);
      assert.equal(await pageFile(page, `/folder/${c.chart}.QVX`),
                   fs.readFileSync(path.join(dir, c.chart + '.QVX'), 'latin1'));
      assert.deepEqual(await page.evaluate(() => window.Module.FS.readdir('/given')), ['.', '..', 'taken']);
      await context.close();
    });
  }
});

test('a dropped file that is no chart gives the program\'s message and changes nothing', async t => {
  const context = await browser.createBrowserContext();
  const page = await ownPage('quorva', {}, context);
  const get = '<Esc>FGSALES<Enter>y';
  await typeKeys(page, get);
  const folder = () => page.evaluate(() => {
    const FS = window.Module.FS;
    return FS.readdir('/folder').sort().map(n => `${n} ${FS.stat('/folder/' + n).size}`);
  });
  const kept = await folder();
  const sales = fs.readFileSync(path.join(examples, 'SALES.QVX'), 'latin1');
  const garbage = Buffer.alloc(3000, 0x41);
  const cases = [
    { what: 'a 50 MB binary', file: { name: 'huge.bin', size: 50 << 20 },
      said: 'huge.bin is larger than 4 MB and is no chart file: it was not opened.' },
    { what: 'a file that is no chart, named as the chart in hand', file: { name: 'sales.qvx', base64: garbage.toString('base64') },
      said: 'quorva: sales.qvx is not a chart file (885 lines); nothing was opened' },
    { what: 'an empty file', file: { name: 'empty.qvx', size: 0 },
      said: 'quorva: empty.qvx is not a chart file (885 lines); nothing was opened' },
    { what: 'a CSV with a quote never closed', file: { name: 'sales.csv', base64: Buffer.from('a,b\n1,"2\n').toString('base64') },
      csv: 'a,b\n1,"2\n' },
    { what: 'an empty CSV', file: { name: 'empty.csv', size: 0 }, csv: '' },
  ];
  const shot = nativeShot('quorva', get, []);
  for (const c of cases) {
    await t.test(c.what, async () => {
      let said = [c.said];
      if (c.csv !== undefined) {
        const r = nativeImport(chartFolder(), c.file.name, c.csv, c.file.name.replace(/\..*/, '').toUpperCase());
        assert.equal(r.status, 1);
        said = r.said;
      }
      await dropFiles(page, [c.file]);
      const text = await messages(page);
      for (const line of said) assert.ok(text.includes(line), `${text} lacks ${line}`);
      assert.deepEqual(await folder(), kept);
      assert.equal(await pageFile(page, '/folder/SALES.QVX'), sales);
      await assertSameScreen(page, shot, `SALES still in hand after ${c.what}`);
    });
  }
  await t.test('a chart dropped where no file opens (the input data form)', async () => {
    let waits = await waitForKeyWait(page);
    for (const key of ['Escape', 'Escape', 'F3']) {
      await page.keyboard.press(key);
      waits = await waitForKeyWait(page, waits);
    }
    const share = fs.readFileSync(path.join(examples, 'SHARE.QVX'));
    await dropFiles(page, [{ name: 'share copy.qvx', base64: share.toString('base64') }]);
    assert.match(await messages(page), /share copy\.qvx was not opened: quorva opens a file on its data screen or in its menus/);
    assert.deepEqual(await folder(), kept);
    await assertSameScreen(page, nativeShot('quorva', get + '<Esc><Esc><F3>', []), 'the form after the drop');
  });
  assert.deepEqual(await page.evaluate(() => window.Module.FS.readdir('/given')), ['.', '..', 'taken']);
  await context.close();
});

test('a file dropped once the program has ended is told so and not taken', async () => {
  const page = await endedPage(programUrl(base, 'quorva', ['--keys=/qq']));
  const share = fs.readFileSync(path.join(examples, 'SHARE.QVX'));
  await dropFiles(page, [{ name: 'late.qvx', base64: share.toString('base64') }]);
  assert.match(await messages(page), /quorva has ended: reload the page, then open late\.qvx again\./);
  assert.deepEqual(await page.evaluate(() => window.Module.FS.readdir('/given')), ['.', '..']);
  await page.close();
});

test('a file dropped on the calculator is refused in words and the calculator keeps its tape', async () => {
  const page = await ownPage('tapecalc');
  await typeKeys(page, '12+');
  await dropFiles(page, [{ name: 'figures.csv', base64: Buffer.from('a,1\n').toString('base64') }]);
  assert.match(await messages(page), /tapecalc opens no files: figures\.csv was not opened\./);
  await typeKeys(page, '3<Enter>');
  await assertSameScreen(page, nativeShot('tapecalc', '12+3<Enter>', []), 'the tape after the drop');
  await page.close();
});

test('on a phone (390 pixels wide) the screen fills the width and every key button is on the page', async () => {
  for (const program of ['quorva', 'tapecalc']) {
    const page = await openPage(browser, programUrl(base, program, []), { width: 390, height: 844 });
    await waitForKeyWait(page);
    const layout = await page.evaluate(() => {
      const box = e => e.getBoundingClientRect();
      return {
        canvas: box(document.getElementById('screen')).width,
        keys: [...document.querySelectorAll('[data-key]')].map(b => { const r = box(b); return [r.left, r.right, r.top, r.bottom]; }),
        scroll: document.documentElement.scrollWidth,
      };
    });
    assert.ok(Math.abs(layout.canvas - 390) < 1, `${program}: the screen is ${layout.canvas} pixels wide`);
    assert.equal(layout.scroll, 390, `${program}: the page scrolls sideways`);
    for (const [left, right, top, bottom] of layout.keys) assert.ok(left >= 0 && right <= 390 && top >= 0 && bottom <= 844);
    await page.close();
  }
});

// The page as a screen reader has it (the accessibility tree): its nodes in
// reading order, each { role, name }, and what the polite live region says.
async function readerView(page) {
  const nodes = [];
  const walk = (n, inStatus, inMirror) => {
    nodes.push({ role: n.role, name: n.name || '', inStatus, inMirror });
    const mirror = inMirror || (n.role === 'region' && / screen in words$/.test(n.name));
    for (const c of n.children || []) walk(c, inStatus || n.role === 'status', mirror);
  };
  walk(await page.accessibility.snapshot(), false, false);
  const said = nodes.filter(n => n.inStatus && n.role === 'StaticText').map(n => n.name.trim()).join(' ');
  return { nodes, said, names: nodes.map(n => `${n.role} ${n.name}`) };
}

// The names that follow the heading `title` in the mirror, up to the next heading.
function underHeading(view, title) {
  const at = view.names.indexOf(`heading ${title}`);
  assert.ok(at >= 0, `no heading "${title}" in ${view.names.join(' | ')}`);
  const after = view.nodes.slice(at + 1).filter(n => n.inMirror);
  const end = after.findIndex(n => n.role === 'heading');
  return after.slice(0, end < 0 ? after.length : end).map(n => n.name);
}

test('the data screen in words: the hilite item as the hilite moves, the keys and the focus the screen\'s', async () => {
  const page = await webScreen('quorva', '', ['SALES']);
  let view = await readerView(page);
  assert.ok(view.names.includes('image Text screen, on Graph'), view.names.join(' | '));
  assert.ok(view.names.includes('StaticText Highlighted: Graph'));
  assert.ok(view.names.includes('StaticText 1. Q1 120 95 80 141'), 'the rows of the text screen');
  assert.equal(view.said, 'Graph');
  const waits = await waitForKeyWait(page);
  await page.keyboard.press('ArrowDown');
  await waitForKeyWait(page, waits);
  view = await readerView(page);
  assert.ok(view.names.includes('StaticText Highlighted: Data'), view.names.join(' | '));
  assert.ok(!view.names.includes('StaticText Highlighted: Graph'));
  assert.equal(view.said, 'Data');
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true,
               'the mirror took the focus');
  await assertSameScreen(page, nativeShot('quorva', '<Down>', ['SALES']), 'Down in the View menu');
  await page.close();
});

test('the field being edited is said as it is typed', async () => {
  const page = await webScreen('quorva', '<Esc><Esc><F3><Right>', ['SALES']);
  let view = await readerView(page);
  assert.ok(view.names.includes('StaticText Field: 120'), view.names.join(' | '));
  assert.equal(view.said, '120');
  const waits = await waitForKeyWait(page);
  await page.keyboard.type('9');
  await waitForKeyWait(page, waits);
  view = await readerView(page);
  assert.ok(view.names.includes('image Text screen, field 9'), view.names.join(' | '));
  assert.equal(view.said, '9');
  await page.close();
});

test('tapecalc in words: 1 + 2 = and its total as tape lines, the registers as a list', async () => {
  const page = await ownPage('tapecalc');
  await typeKeys(page, '1+2=');
  const view = await readerView(page);
  const tape = underHeading(view, 'Tape');
  assert.deepEqual(tape.slice(-3), ['+ 1', '+ 2', '= 3']);
  assert.equal(view.said, '+ 2. = 3');
  const registers = underHeading(view, 'Current Value of Memory registers:');
  assert.deepEqual(registers, ['1. 0.00', '2. 0.00', '3. 0.00', '4. 0.00', '5. 0.00', '6. 0.00',
                               '7. 0.00', '8. 0.00', '9. 0.00']);
  await assertSameScreen(page, nativeShot('tapecalc', '1+2=', []), '1 + 2 = typed');
  await page.close();
});

// The first table of the accessibility tree, all of it: its rows, each
// the { role, name } of its cells.
async function readerTable(page) {
  const rows = [];
  const walk = (n, inTable) => {
    if (inTable && n.role === 'row') rows.push([]);
    if (inTable && /^(cell|columnheader|rowheader)$/.test(n.role)) rows.at(-1).push(`${n.role} ${n.name || ''}`);
    for (const c of n.children || []) walk(c, inTable || n.role === 'table');
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }), false);
  return rows;
}

test('a chart in words after View > Graph: its summary names the canvas, its data a table', async () => {
  const page = await webScreen('quorva', '<Esc>vg', ['SALES']);
  const view = await readerView(page);
  const summary = 'Vertical bar chart, Quarterly Sales, by region, 2025: 4 sets of 4 values, values 80 to 188';
  assert.ok(view.names.includes(`image ${summary}`), view.names.join(' | '));
  assert.ok(view.names.includes(`heading ${summary}`));
  assert.ok(view.names.includes('StaticText Set 1, North: light blue, solid fill; lowest 120, highest 172, total 577.'));
  assert.equal(view.said, summary);
  assert.equal(await page.$eval('#screen', c => c.getAttribute('aria-describedby')), 'chart-description');
  const table = await readerTable(page);
  assert.deepEqual(table[0], ['columnheader ', 'columnheader North', 'columnheader South', 'columnheader East',
                              'columnheader West']);
  assert.deepEqual(table[1], ['rowheader Q1', 'cell 120', 'cell 95', 'cell 80', 'cell 141']);
  assert.equal(table.length, 5);
  await page.close();
});
