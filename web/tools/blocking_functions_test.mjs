// The analysis of blocking_functions.mjs on a program whose waits are known
// (blocking_fixture.cpp): what can wait, directly or through indirect
// calls, is listed, and what cannot is not.
//   node blocking_functions_test.mjs FIXTURE.js
import { strict as assert } from 'node:assert';
import { test } from 'node:test';

import { blockingFunctions } from './blocking_functions.mjs';

test('the fixture\'s waiting functions, and only they, are listed', () => {
  const list = blockingFunctions(process.argv[2]);
  for (const name of ['main', 'DirectWait(int)', 'ThroughVirtual(Source&, int)',
    'ThroughFunction(std::__2::function<int (int)> const&, int)', 'Waiting::Take(int)']) {
    assert.ok(list.includes(name), `${name} is missing from ${list.join(' | ')}`);
  }
  for (const name of ['NeverWaits(double)', 'Counting::Take(int)']) assert.ok(!list.includes(name), `${name} is listed`);
});
