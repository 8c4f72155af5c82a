// The site as an installed, offline web app: manifests, the service worker,
// a start with the network gone, a new build at the next visit, the files
// kept across it, and pages opened from a file or with a file missing.
//   node offline_test.mjs --site build/web --native build/default
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { strict as assert } from 'node:assert';
import { test, after, before } from 'node:test';

import {
  closeChromium, launchChromium, openPage, programUrl, typeKeys, waitForKeyWait,
} from './browser.mjs';
import { assertSameScreen, nativeShot, root, site } from './compare.mjs';
import { serveFolder } from './serve.mjs';

let browser;
const servers = [];

before(async () => { browser = await launchChromium(); });
after(async () => {
  if (browser) await closeChromium(browser);
  for (const server of servers) server.close();
});

async function serve(folder) {
  const server = await serveFolder(folder);
  servers.push(server);
  return `http://127.0.0.1:${server.address().port}`;
}

// A copy of the built site, to change as a new build would.
function siteCopy(without = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-site-'));
  for (const name of fs.readdirSync(site)) {
    if (!without.includes(name)) fs.copyFileSync(path.join(site, name), path.join(dir, name));
  }
  return dir;
}

// Waits until the page's service worker is active.
function workerActive(page) {
  return page.waitForFunction(async () => (await navigator.serviceWorker.ready).active.state === 'activated',
                              { timeout: 20000 });
}

const kPrograms = [
  { program: 'quorva', words: ['SALES'], keys: '<Esc>vg', title: 'quorva, the chart program' },
  { program: 'tapecalc', words: [], keys: '12.5+7*3=', title: 'tapecalc, the desk calculator' },
];

test('installable and offline: the manifest parses, the worker is active, a reload with no network works', async t => {
  const base = await serve(site);
  for (const c of kPrograms) {
    await t.test(c.program, async () => {
      const page = await openPage(browser, programUrl(base, c.program, c.words));
      const session = await page.createCDPSession();
      const manifest = await session.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      const data = JSON.parse(manifest.data);
      assert.equal(data.name, c.title);
      assert.equal(data.display, 'standalone');
      assert.deepEqual(data.icons.map(i => i.sizes), ['192x192', '512x512']);
      for (const icon of data.icons) {
        const size = await page.evaluate(async src => {
          const image = await createImageBitmap(await (await fetch(src)).blob());
          return `${image.width}x${image.height}`;
        }, icon.src);
        assert.equal(size, icon.sizes);
      }
      await workerActive(page);
      const workers = browser.targets().filter(t => t.type() === 'service_worker' && t.url().startsWith(base));
      assert.equal(workers.length, 1);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });

      await page.setOfflineMode(true);
      await page.reload();
      await typeKeys(page, c.keys);
      await assertSameScreen(page, nativeShot(c.program, c.keys, c.words), `${c.program} offline`);
      assert.equal(await page.evaluate(async () => (await fetch('favicon.ico')).status), 200);
      await page.setOfflineMode(false);
      await page.close();
    });
  }
});

test('a new build reaches the next visit; the old cache goes; the stored files stay', async () => {
  const dir = siteCopy();
  const base = await serve(dir);
  let page = await openPage(browser, programUrl(base, 'quorva', []));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await typeKeys(page, '<Esc>/FSKEPT<Enter>');
  assert.equal(await page.evaluate(() => document.body.dataset.build), undefined);

  // The rebuild: one page file changed, the worker made again as the build makes it.
  fs.appendFileSync(path.join(dir, 'machine.js'), "\ndocument.body.dataset.build = 'second';\n");
  const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/const kFiles = (.*);/)[1]);
  execFileSync(process.execPath, [path.join(root, 'web/tools/make_worker.mjs'),
    path.join(root, 'web/page/service_worker.js'), path.join(dir, 'sw.js'), dir, ...files]);

  // This visit finds the new build; it is kept for the next one.
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
  await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
                             { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.body.dataset.build), undefined);
  await page.reload();
  await waitForKeyWait(page);
  assert.equal(await page.evaluate(() => document.body.dataset.build), 'second');
  const version = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/kVersion = '(.*)'/)[1];
  assert.deepEqual(await page.evaluate(() => caches.keys()), ['qv-site-' + version]);
  const kept = await page.evaluate(() => window.Module.FS.analyzePath('/folder/KEPT.QVX').exists);
  assert.ok(kept, 'the chart saved before the update is gone');
  await page.close();
});

async function noticeOf(page) {
  await page.waitForFunction(() => document.body.dataset.notice !== undefined ||
                                   document.body.dataset.waiting === 'key', { timeout: 20000 });
  return page.evaluate(() => document.body.dataset.notice);
}

test('opened from a file, the page runs the program', async () => {
  const page = await openPage(browser, `file://${site}/quorva.html?args=SALES`);
  await waitForKeyWait(page);
  await assertSameScreen(page, nativeShot('quorva', '', ['SALES']), 'quorva from a file');
  await page.close();
});

test('a page that cannot load its program says why in words', async t => {
  const cases = [
    { what: 'from a file, without the program in a script', without: ['quorva.wasm.js'], file: true, says: /python3 -m http.server/ },
    { what: 'served, without the .wasm', without: ['quorva.wasm', 'sw.js'], says: /quorva could not start: quorva\.wasm .* did not load/ },
    { what: 'served, without the program\'s script', without: ['quorva.js', 'sw.js'], says: /quorva could not start: quorva\.js did not load/ },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      const dir = siteCopy(c.without);
      const url = c.file ? `file://${dir}/quorva.html` : `${await serve(dir)}/quorva.html`;
      const page = await openPage(browser, url);
      assert.match(await noticeOf(page) || '', c.says);
      assert.ok(await page.$eval('#notice', n => n.getBoundingClientRect().height > 0), 'the notice is not shown');
      await page.close();
    });
  }
  await t.test('a browser without WebAssembly', async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(`${await serve(siteCopy())}/quorva.html`);
    assert.match(await noticeOf(page), /no WebAssembly/);
    await page.close();
  });
});
