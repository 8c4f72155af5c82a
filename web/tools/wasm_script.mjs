// Writes a program's WebAssembly as a script, for a page opened from a
// file, where the browser fetches no .wasm but still runs scripts beside it.
//   node wasm_script.mjs PROGRAM.wasm OUT.js
import fs from 'node:fs';

const [wasm, out] = process.argv.slice(2);
fs.writeFileSync(out, `window.qvWasmBase64 = '${fs.readFileSync(wasm).toString('base64')}';\n`);
