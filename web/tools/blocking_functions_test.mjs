// The analysis of blocking_functions.mjs on a program whose waits are known
// (blocking_fixture.cpp): what can wait, directly or through indirect
// calls, is listed, and what cannot is not; and the list's names as
// binaryen reads them.
//   node blocking_functions_test.mjs FIXTURE.js
import { strict as assert } from 'node:assert';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { blockingFunctions, inList, listEntry } from './blocking_functions.mjs';

const fixture = process.argv[2];
const kWaiting = ['main', 'DirectWait(int)', 'ThroughVirtual(Source&, int)',
  'ThroughFunction(std::__2::function<int (int)> const&, int)', 'Waiting::Take(int)',
  'WaitingSink::Put(char const*, unsigned long)', 'ThroughSink(Sink&)'];
const kNeverWaiting = ['NeverWaits(double)', 'Counting::Take(int)', 'Prints(int)', 'fflush', '__fwritex'];

function assertWaits(list) {
  for (const name of kWaiting) assert.ok(list.includes(name), `${name} is missing from ${list.join(' | ')}`);
  for (const name of kNeverWaiting) assert.ok(!list.includes(name), `${name} is listed`);
}

test('the fixture\'s waiting functions, and only they, are listed', () => {
  assertWaits(blockingFunctions(fixture));
});

test('a script that names none of its waits (as Closure leaves it) gives the same list', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'blocking-'));
  try {
    const script = path.join(dir, 'fixture.js');
    fs.copyFileSync(fixture.replace(/\.js$/, '.wasm'), path.join(dir, 'fixture.wasm'));
    fs.writeFileSync(script, fs.readFileSync(fixture, 'utf8').replaceAll('__asyncjs__', 'renamed'));
    assertWaits(blockingFunctions(script));
  } finally {
    fs.rmSync(dir, { recursive: true });
  }
});

test('numbered copies are listed without their number and found after a renumbering', () => {
  const cases = [
    // [name in the build, its entry, a name the entry must take, one it must not]
    ['detail::format_string_impl(char const*, void*) (.2585)', 'detail::format_string_impl(char const*, void*)*',
      'detail::format_string_impl(char const*, void*) (.2601)', 'detail::report_impl(char const*, void*) (.2585)'],
    ['pc::Graphics::~Graphics().1', 'pc::Graphics::~Graphics()*', 'pc::Graphics::~Graphics().2',
      'pc::Console::~Console().1'],
    ['Wait(int)', 'Wait(int)', 'Wait(int)', 'Wait(int) (.7)'],
    ['std::operator<<(std::ostream&, char)', 'std::operator*', 'std::operator<<(std::ostream&, int)', 'std::swap(int&, int&)'],
  ];
  for (const [name, entry, taken, refused] of cases) {
    assert.equal(listEntry(name), entry);
    const list = new Set([listEntry(name)]);
    assert.ok(inList(list, name), `${entry} does not take ${name}`);
    assert.ok(inList(list, taken), `${entry} does not take ${taken}`);
    assert.ok(!inList(list, refused), `${entry} takes ${refused}`);
  }
});
