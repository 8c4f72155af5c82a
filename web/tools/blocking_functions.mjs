// The functions of a program's WebAssembly that can be on the stack when it
// waits for the page (an import that suspends through Asyncify): the only
// ones Asyncify must instrument (ASYNCIFY_ONLY). Indirect calls are followed
// to every function of the table with the called type (wasm checks that
// type at the call), and invoke_* (calls made through JavaScript where
// exceptions are caught) to the function of a constant table slot, else to
// every table function of the signature their name spells. The C library's
// streams call only their own operations, which the C library alone sets
// (kStreamCallers).
//   node blocking_functions.mjs build/web-build/linked/quorva.js > web/asyncify/quorva.txt
//   node blocking_functions.mjs PROGRAM.js --check LIST  fails on a function
//                                                        missing from LIST
// QV_WHY=NAME prints the chain of calls by which NAME can wait.
import fs from 'node:fs';
import path from 'node:path';

// The imports that suspend: emscripten's own (emcc's DEFAULT_ASYNCIFY_IMPORTS;
// fsync waits for the browser's storage), and the page's waits, the
// EM_ASYNC_JS functions (found in the sources: a script made smaller by
// Closure keeps none of their names).
const kEmscriptenSuspending = ['emscripten_sleep', 'emscripten_wget', 'emscripten_wget_data',
  'emscripten_idb_load', 'emscripten_idb_store', 'emscripten_idb_delete', 'emscripten_idb_exists',
  'emscripten_idb_load_blob', 'emscripten_idb_store_blob', 'SDL_Delay', 'emscripten_scan_registers',
  'emscripten_lazy_load_code', 'emscripten_fiber_swap', 'fd_sync', '__wasi_fd_sync', '_emval_await',
  '_dlopen_js'];
const kRoot = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const kSourceFolders = ['platform', 'quorva', 'tapecalc', 'web/tools'].map(f => path.join(kRoot, f));

// The C library's functions that call through a pointer only what the C
// library itself put there: a stream's read, write, seek and close (set by
// fopen, the standard streams, the string streams of snprintf and strtod,
// fopencookie's own), and printf's reader of a long double argument. Their
// indirect calls reach the table's C functions of the type (names without
// a parameter list), never the program's. Any other C function (raise, with
// the program's signal handlers; atexit's and qsort's callers) is followed
// as every other.
const kStreamCallers = new Set(['__fwritex', '__overflow', '__toread', '__towrite', '__uflow',
  '__shgetc', '__stdio_exit', 'close_file', 'fflush', 'fclose', 'fread', 'fwrite', 'fputs',
  '__fseeko_unlocked', '__ftello_unlocked', 'fseeko', 'ftello', '__vfprintf_internal', 'pop_arg']);
const isCFunction = name => name !== undefined && name !== 'main' && !name.includes('(');

// The names of the EM_ASYNC_JS functions in the C and C++ files of these folders.
export function waitsInSources(folders = kSourceFolders) {
  const waits = new Set();
  const visit = dir => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) {
        if (entry.name !== 'node_modules') visit(file);
      } else if (/\.(c|cc|cpp|h)$/.test(entry.name)) {
        for (const [, name] of fs.readFileSync(file, 'utf8').matchAll(/EM_ASYNC_JS\(\s*[^,]+,\s*(\w+)\s*,/g)) waits.add(name);
      }
    }
  };
  for (const folder of folders) if (fs.existsSync(folder)) visit(folder);
  return waits;
}

function readModule(bytes) {
  let p = 0;
  const u32 = () => {
    let r = 0, shift = 0, b;
    do { b = bytes[p++]; r += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
    return r;
  };
  const skipLeb = () => { while (bytes[p++] & 0x80); };
  const s32 = () => {
    let r = 0, shift = 0, b;
    do { b = bytes[p++]; r |= (b & 0x7f) << shift; shift += 7; } while (b & 0x80);
    return shift < 32 && (b & 0x40) ? r | (-1 << shift) : r;
  };
  const name = () => { const n = u32(); const s = Buffer.from(bytes.subarray(p, p + n)).toString(); p += n; return s; };
  const kValue = { 0x7f: 'i', 0x7e: 'j', 0x7d: 'f', 0x7c: 'd', 0x7b: 'V', 0x70: 'r', 0x6f: 'x' };

  const types = [], imports = [], funcTypes = [], table = new Set(), slots = new Map(), bodies = [];
  const names = new Map();
  p = 8;
  while (p < bytes.length) {
    const id = bytes[p++], size = u32(), end = p + size;
    if (id === 1) {
      for (let n = u32(); n > 0; --n) {
        p++;  // 0x60
        const params = []; for (let k = u32(); k > 0; --k) params.push(kValue[bytes[p++]]);
        const results = []; for (let k = u32(); k > 0; --k) results.push(kValue[bytes[p++]]);
        types.push((results[0] || 'v') + params.join(''));
      }
    } else if (id === 2) {
      for (let n = u32(); n > 0; --n) {
        const module = name(), field = name(), kind = bytes[p++];
        if (kind === 0) imports.push({ module, field, type: u32() });
        else if (kind === 1) { p++; const f = u32(); u32(); if (f & 1) u32(); }
        else if (kind === 2) { const f = u32(); u32(); if (f & 1) u32(); }
        else { p += 2; }
      }
    } else if (id === 3) {
      for (let n = u32(); n > 0; --n) funcTypes.push(u32());
    } else if (id === 9) {
      for (let n = u32(); n > 0; --n) {
        const flags = u32();
        if (flags & 2) u32();                       // a table index
        let slot = -1;
        if (!(flags & 1) || (flags & 2)) {          // an offset expression
          if (bytes[p] === 0x41) { p++; slot = s32(); }
          while (bytes[p] !== 0x0b) { const op = bytes[p++]; if (op === 0x41 || op === 0x23) skipLeb(); }
          p++;
        }
        if (flags & 3) p++;                         // the element kind or type
        for (let k = 0, n = u32(); k < n; ++k) {
          let f = -1;
          if (flags & 4) {                          // expressions: ref.func N end
            if (bytes[p] === 0xd2) { p++; f = u32(); } else { p++; p++; }
            p++;
          } else {
            f = u32();
          }
          if (f >= 0) {
            table.add(f);
            if (slot >= 0) slots.set(slot + k, f);
          }
        }
      }
    } else if (id === 10) {
      for (let n = u32(); n > 0; --n) {
        const bodySize = u32(), bodyEnd = p + bodySize;
        for (let k = u32(); k > 0; --k) { u32(); p++; }
        const calls = new Set(), indirect = new Set(), invokes = [];
        // The last instructions, for the constant first operand of a call
        // through invoke_*: {simple: pushes one value and pops none, value}.
        const recent = [];
        while (p < bodyEnd) {
          const op = bytes[p++];
          if (op === 0x41) {
            recent.push({ simple: true, value: s32() });
            continue;
          }
          if (op === 0x20 || op === 0x23) {
            skipLeb();
            recent.push({ simple: true });
            continue;
          }
          recent.push({ simple: false });
          if (recent.length > 32) recent.splice(0, recent.length - 32);
          if (op === 0x10) {
            const callee = u32();
            calls.add(callee);
            invokes.push({ callee, before: recent.slice(0, -1) });
          }
          else if (op === 0x11) { indirect.add(u32()); u32(); }
          else if (op >= 0x02 && op <= 0x04) {
            const b = bytes[p];
            if (b === 0x40 || kValue[b]) p++; else skipLeb();
          } else if (op === 0x0c || op === 0x0d || (op >= 0x20 && op <= 0x26) || op === 0xd2 || op === 0x41 || op === 0x42) skipLeb();
          else if (op === 0x0e) { for (let k = u32(); k >= 0; --k) skipLeb(); }
          else if (op === 0x1c) { for (let k = u32(); k > 0; --k) p++; }
          else if (op >= 0x28 && op <= 0x3e) { skipLeb(); skipLeb(); }
          else if (op === 0x3f || op === 0x40 || op === 0xd0) p++;
          else if (op === 0x43) p += 4;
          else if (op === 0x44) p += 8;
          else if (op === 0xfc) {
            const sub = u32();
            if (sub === 8) { skipLeb(); p++; }
            else if (sub === 9 || sub === 13 || (sub >= 15 && sub <= 17)) skipLeb();
            else if (sub === 10) p += 2;
            else if (sub === 11) p++;
            else if (sub === 12 || sub === 14) { skipLeb(); skipLeb(); }
          } else if (op === 0xfd || op === 0xfb || (op >= 0x06 && op <= 0x09) || op === 0x12 || op === 0x13) {
            throw new Error(`opcode 0x${op.toString(16)} is not read here (SIMD, GC, exceptions, tail calls)`);
          }
        }
        bodies.push({ calls, indirect, invokes });
        p = bodyEnd;
      }
    } else if (id === 0 && name() === 'name') {
      while (p < end) {
        const sub = bytes[p++], subSize = u32(), subEnd = p + subSize;
        if (sub === 1) for (let n = u32(); n > 0; --n) { const i = u32(); names.set(i, name()); }
        p = subEnd;
      }
    }
    p = end;
  }
  return { types, imports, funcTypes, table, slots, bodies, names };
}

// Function index -> name, from the module's names or emscripten's symbol
// map (which writes some characters as \XX, in hexadecimal).
function readSymbols(file) {
  const names = new Map();
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const at = line.indexOf(':');
    if (at > 0) {
      const name = line.slice(at + 1).replace(/\\([0-9a-f]{2})/gi, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
      names.set(Number(line.slice(0, at)), name);
    }
  }
  return names;
}

// `script` is the program's .js, beside its .wasm and (for a build without
// names) its .js.symbols.
export function blockingFunctions(script, sourceFolders = kSourceFolders) {
  const base = script.replace(/\.js$/, '');
  const m = readModule(fs.readFileSync(base + '.wasm'));
  const names = fs.existsSync(script + '.symbols') ? readSymbols(script + '.symbols') : m.names;
  const suspending = new Set([...kEmscriptenSuspending, ...waitsInSources(sourceFolders)]);
  for (const [, name] of fs.readFileSync(script, 'utf8').matchAll(/function __asyncjs__(\w+)\(/g)) suspending.add(name);
  const nImports = m.imports.length;
  const typeOf = i => m.types[i < nImports ? m.imports[i].type : m.funcTypes[i - nImports]];
  const tableByType = new Map();
  for (const f of m.table) {
    const t = typeOf(f);
    if (!tableByType.has(t)) tableByType.set(t, []);
    tableByType.get(t).push(f);
  }
  // callers[f]: who can call f, directly or through the table.
  const callers = new Map();
  const edge = (from, to) => { if (!callers.has(to)) callers.set(to, new Set()); callers.get(to).add(from); };
  // Imports are named by the names section or the symbol map (their fields are minified).
  const importName = i => names.get(i) || m.imports[i].field;
  const invokeTargets = i => tableByType.get(importName(i).slice('invoke_'.length)) || [];
  const isInvoke = c => c < nImports && importName(c).startsWith('invoke_');
  // The function an invoke_* call reaches when its first operand, the table
  // slot, is a constant (a direct call where an exception may pass).
  const constantTarget = (c, before) => {
    const operands = m.types[m.imports[c].type].length - 1;
    if (before.length < operands) return undefined;
    const args = before.slice(before.length - operands);
    if (!args.every(a => a.simple) || args[0].value === undefined) return undefined;
    return m.slots.get(args[0].value);
  };
  m.bodies.forEach((body, k) => {
    const f = nImports + k;
    for (const c of body.calls) if (!isInvoke(c)) edge(f, c);
    for (const { callee, before } of body.invokes) {
      if (!isInvoke(callee)) continue;
      const target = constantTarget(callee, before);
      if (target !== undefined) edge(f, target);
      else for (const t of invokeTargets(callee)) edge(f, t);
    }
    const ownPointers = kStreamCallers.has(names.get(f));
    for (const t of body.indirect) {
      for (const target of tableByType.get(m.types[t]) || []) {
        if (!ownPointers || isCFunction(names.get(target))) edge(f, target);
      }
    }
  });
  const blocking = new Set();
  const work = m.imports.map((imp, i) => suspending.has(importName(i)) ? i : -1).filter(i => i >= 0);
  for (const i of work) blocking.add(i);
  const why = new Map();
  while (work.length > 0) {
    const callee = work.shift();
    for (const caller of callers.get(callee) || []) {
      if (!blocking.has(caller)) { blocking.add(caller); why.set(caller, callee); work.push(caller); }
    }
  }
  if (process.env.QV_WHY) {
    const byName = new Map([...names].map(([i, n]) => [n, i]));
    for (let f = byName.get(process.env.QV_WHY); f !== undefined; f = why.get(f)) console.error('  <- ' + names.get(f));
  }
  const list = new Set();
  for (const f of blocking) {
    if (f < nImports) continue;
    const n = names.get(f);
    if (n === undefined) throw new Error(`function ${f} has no name: give the symbol map`);
    list.add(n);
  }
  return [...list].sort();
}

// Binaryen reads the list as names split at commas outside brackets: a name
// whose brackets do not pair (operator<<) is listed as its part before the
// operator, with binaryen's wildcard; one without such an operator (a
// decltype of a cast to a function pointer) as its part before any bracket.
// emcc reads a "." in the list as a space: a dot becomes the wildcard.
// The copies LLVM makes of a function are numbered (" (.2585)"), and so is
// the second function of one name (".1"): an unrelated change renumbers
// them, so such a name is listed without its number, as a pattern.
const kNumbered = /(?: \(\.\d+\)|\.\d+)+$/;

export function listEntry(name) {
  const unnumbered = name.replace(kNumbered, '');
  const entry = bracketsPaired(unnumbered).replaceAll('.', '*');
  return unnumbered === name || entry.endsWith('*') ? entry : entry + '*';
}

function bracketsPaired(name) {
  if (paired(name)) return name;
  const operator = name.lastIndexOf('operator');
  if (operator >= 0 && paired(name.slice(0, operator))) return name.slice(0, operator) + 'operator*';
  return name.slice(0, name.search(/[(<[]/)) + '*';
}

function paired(name) {
  const open = [];
  const pairs = { ')': '(', '>': '<', ']': '[' };
  for (const c of name) {
    if ('(<['.includes(c)) open.push(c);
    else if (pairs[c] && open.pop() !== pairs[c]) return false;
  }
  return open.length === 0;
}

// Whether binaryen takes the function for one of the list's entries.
export function inList(entries, name) {
  if (entries.has(name)) return true;
  for (const e of entries) {
    if (e.includes('*') && new RegExp('^' + e.split('*').map(p => p.replace(/[.+?^${}()|[\]\\]/g, '\\$&')).join('.*') + '$').test(name)) return true;
  }
  return false;
}

if (process.argv[1] && process.argv[1].endsWith('blocking_functions.mjs')) {
  const listed = process.argv.indexOf('--check');
  const found = blockingFunctions(process.argv[2]);
  if (listed < 0) {
    process.stdout.write([...new Set(found.map(listEntry))].sort().join('\n') + '\n');
  } else {
    const list = new Set(fs.readFileSync(process.argv[listed + 1], 'utf8').split('\n').filter(l => l));
    const missing = found.filter(n => !inList(list, n));
    if (missing.length > 0) {
      console.error(`${missing.length} functions can wait for the page but are not in ${process.argv[listed + 1]}:`);
      for (const n of missing) console.error('  ' + n);
      console.error(`Asyncify would not instrument them, and a wait there would go on without the page's answer.\n` +
                    `Make the list anew from this build: node web/tools/blocking_functions.mjs ${process.argv[2]} > ${process.argv[listed + 1]}`);
      process.exit(1);
    }
    console.log(`all ${found.length} functions that can wait for the page are in the list`);
  }
}
