// The Linux programs beside the pages: their runs, snapshots and files, and
// the comparison of a page's screen with a snapshot, pixel for pixel.
// The folders come from the command line: --site build/web --native build/default.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { strict as assert } from 'node:assert';

import { canvasPixels, decodePng, differingPixels } from './browser.mjs';

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? path.resolve(process.argv[i + 1]) : fallback;
}
export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const site = option('--site', path.join(root, 'build/web'));
const native = option('--native', path.join(root, 'build/default'));
export const examples = path.join(root, 'examples');
export const programs = {
  quorva: path.join(native, 'quorva/quorva'),
  tapecalc: path.join(native, 'tapecalc/tapecalc'),
};

// A folder holding the example charts, as the page's folder does at first start.
export function chartFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-native-'));
  for (const name of fs.readdirSync(examples)) {
    if (name.endsWith('.QVX')) fs.copyFileSync(path.join(examples, name), path.join(dir, name));
  }
  return dir;
}

// The Linux program headless in `dir`: its exit status and stderr.
export function runNative(program, words, dir) {
  const r = spawnSync(programs[program], ['--ui=headless', ...words], { cwd: dir, encoding: 'latin1' });
  return { status: r.status, err: r.stderr };
}

// The native snapshot after `keys`, and its cursor.
export function nativeShot(program, keys, words, dir = chartFolder()) {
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

export async function assertSameScreen(page, shot, what) {
  const web = withoutCursor(await canvasPixels(page), shot.cursor);
  const want = withoutCursor(await decodePng(page, shot.png), shot.cursor);
  assert.equal(`${web.width}x${web.height}`, `${want.width}x${want.height}`, what);
  assert.equal(differingPixels(web, want), '', `${what}: the page differs from ${shot.png}`);
  assert.deepEqual(page.qvErrors, [], what);
}

