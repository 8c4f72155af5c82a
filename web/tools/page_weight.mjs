// What a page of the site weighs: each file it loads to run its program
// (the page, its style and script, the program's script and WebAssembly),
// plain and as gzip -9 bytes. The benchmark reports it; as a check,
//   node page_weight.mjs SITE PROGRAM MOST_KIB
// fails when the page weighs more than MOST_KIB KiB gzipped.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

export function pageFiles(program) {
  return [`${program}.wasm`, `${program}.js`, `${program}.html`, 'machine.js', 'page.css'];
}

export function pageWeight(site, program) {
  return pageFiles(program).map(file => {
    const bytes = fs.readFileSync(path.join(site, file));
    return { file, plain: bytes.length, gzipped: zlib.gzipSync(bytes, { level: 9 }).length };
  });
}

if (process.argv[1] && process.argv[1].endsWith('page_weight.mjs')) {
  const [site, program, most] = process.argv.slice(2);
  const files = pageWeight(site, program);
  const total = files.reduce((sum, f) => sum + f.gzipped, 0);
  const kib = n => (n / 1024).toFixed(1);
  for (const f of files) console.log(`${f.file.padEnd(14)} ${kib(f.gzipped).padStart(7)} KiB gzip`);
  if (total > Number(most) * 1024) {
    console.error(`${program}'s page weighs ${kib(total)} KiB gzipped, more than its ${most} KiB: ` +
                  'find what the page links that it does not need (docs/architecture.md, "The web edition").');
    process.exit(1);
  }
  console.log(`${program}'s page weighs ${kib(total)} KiB gzipped, within its ${most} KiB`);
}
