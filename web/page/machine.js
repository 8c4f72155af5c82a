// The page around one program (quorva or tapecalc, from <body data-program>):
// the canvas it draws into, the keys and buttons it reads, its speaker, the
// folder it keeps in the browser's storage, and its prints as downloads.
// The page loads the program and says in words why when it cannot; it keeps
// the site for offline use through the service worker (sw.js). The program
// calls in through Module.qvPage; tests read the state the page keeps in
// document.body.dataset.
'use strict';

(function () {
  const body = document.body;
  const program = body.dataset.program;
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', { alpha: false });
  const messages = document.getElementById('messages');
  const fileList = document.getElementById('files');

  const kFolder = '/folder';          // the current directory of the program
  const kCopy = '/folder-copy';       // a copy of the stored folder, while it is made
  const kDevices = '/devices';        // LPT1 ... COM2, read after each print
  const kExamples = '/examples';      // the example charts linked into quorva
  const kGivenMarker = kFolder + '/.examples-given';
  const kGiven = '/given';            // files to open, until the program has taken them
  const kGivenMax = 4 * 1024 * 1024;  // a chart file is a few KB, its data's CSV not much more
  const kEventMax = 64;               // events beyond this are typed too fast to matter

  // emscripten's file system, once the program's runtime is up.
  let FS = null, IDBFS = null;

  // ---- Messages on the page ----------------------------------------------

  function say(text) {
    const line = document.createElement('div');
    line.textContent = text;
    messages.appendChild(line);
    messages.scrollTop = messages.scrollHeight;
    return line;
  }

  // What the page says over the screen when the program cannot run: text,
  // and an optional command to show.
  function notice(text, command) {
    const box = document.getElementById('notice');
    box.textContent = text;
    if (command) {
      const code = document.createElement('code');
      code.textContent = command;
      box.append(document.createElement('br'), code);
    }
    body.dataset.notice = box.textContent;
  }

  // The program's standard output: lines of text go to the messages; output
  // that is no text (a PNG of --render=-) is offered as a download when the
  // run ends, and never shown as characters.
  const output = { bytes: [], line: [], binary: false };

  function isTextByte(b) { return b >= 0x20 || b === 0x09 || b === 0x0a || b === 0x0d; }

  function writeOutput(b) {
    if (b === null || b === undefined) return;
    output.bytes.push(b);
    if (output.binary) return;
    if (!isTextByte(b)) {
      output.binary = true;
      return;
    }
    if (b !== 0x0a) {
      output.line.push(b);
      return;
    }
    say(new TextDecoder().decode(new Uint8Array(output.line)));
    output.line = [];
  }

  function finishOutput() {
    if (output.binary) {
      const bytes = new Uint8Array(output.bytes);
      const png = bytes.length > 8 && bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47;
      const name = program + '-output' + (png ? '.png' : '.bin');
      const line = say(program + ' wrote ' + bytes.length + ' bytes to its standard output that are no text' +
                       (png ? ' (a PNG picture)' : '') + ': ');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Download ' + name;
      button.addEventListener('click', () => download(bytes, name, png ? 'image/png' : undefined));
      line.appendChild(button);
      body.dataset.binaryOutput = String(bytes.length);
    } else if (output.line.length > 0) {
      say(new TextDecoder().decode(new Uint8Array(output.line)));
    }
    output.bytes = [];
    output.line = [];
  }

  // ---- Events: keys, buttons, the space the screen is shown in -----------

  const events = [];
  let wake = null;

  function queue(event) {
    if (events.length >= kEventMax) return;
    events.push(event);
    if (wake) wake();
  }

  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
        (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0);
  }

  // Keys typed into the page's own controls stay theirs.
  function forControl(e) {
    const t = e.target;
    return t && (t.tagName === 'INPUT' || t.tagName === 'SELECT' || t.tagName === 'TEXTAREA');
  }

  function onKeyDown(e) {
    if (forControl(e) || e.metaKey) return;
    startSpeaker();
    // Ctrl+V is left to the browser, whose paste brings the clipboard's text
    // (or, with nothing there, the key after all).
    if (e.code === 'KeyV' && e.ctrlKey && !e.altKey && !e.shiftKey) return;
    queue({ type: e.repeat ? 2 : 1, code: e.code, key: e.key, mods: modifiers(e) });
    // The program has every key; the browser keeps only what it will not give
    // (Ctrl+W, Ctrl+N, Ctrl+T in most browsers).
    e.preventDefault();
  }

  function onKeyUp(e) {
    if (forControl(e) || e.metaKey) return;
    queue({ type: 3, code: e.code, key: e.key, mods: modifiers(e) });
    e.preventDefault();
  }

  // A button of the key row types its key as the keyboard would.
  function typeKey(code) {
    startSpeaker();
    queue({ type: 1, code: code, key: code, mods: 0 });
    queue({ type: 3, code: code, key: code, mods: 0 });
  }

  function onResize() { queue({ type: 4, code: '', key: '', mods: 0 }); }

  // ---- Mouse, touch and the clipboard --------------------------------------

  const kDoubleClickMs = 400;
  let lastClick = null;

  // A press of the mouse, a finger or a pen on the screen: a click at the
  // screen's pixel under it; the second on the same place soon after is a
  // double click.
  function onPointerDown(e) {
    if (e.button !== 0) return;
    e.preventDefault();
    startSpeaker();
    const x = Math.floor(e.offsetX * canvas.width / canvas.clientWidth);
    const y = Math.floor(e.offsetY * canvas.height / canvas.clientHeight);
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    const now = performance.now();
    const second = lastClick && now - lastClick.at < kDoubleClickMs &&
        Math.abs(x - lastClick.x) < 8 && Math.abs(y - lastClick.y) < 14;
    lastClick = second ? null : { at: now, x, y };
    queue({ type: 5, code: '', key: '', mods: second ? 2 : 1, x, y });
  }

  function onWheel(e) {
    e.preventDefault();
    if (e.deltaY !== 0) queue({ type: 6, code: '', key: '', mods: e.deltaY < 0 ? 1 : -1 });
  }

  let pasted = '';
  function onPaste(e) {
    if (forControl(e)) return;
    e.preventDefault();
    const text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    if (text === '') {
      queue({ type: 1, code: 'KeyV', key: 'v', mods: 2 });
      queue({ type: 3, code: 'KeyV', key: 'v', mods: 2 });
      return;
    }
    queue({ type: 7, code: '', key: text, mods: 0 });
  }
  // The text of the paste the program took last.
  function pasteText() { return pasted; }

  // A copy of the program's, on the key press that asked for it; false
  // where the page has no clipboard (an insecure page, an old browser).
  function copy(text) {
    if (!navigator.clipboard || !window.isSecureContext) return false;
    navigator.clipboard.writeText(text).then(
        () => { body.dataset.copied = text; },
        e => say('The browser did not take the copy: ' + e.message));
    return true;
  }

  function waitEvent(timeoutMs, forKey) {
    if (events.length > 0) return Promise.resolve();
    if (forKey) {
      body.dataset.keyWaits = String(Number(body.dataset.keyWaits || 0) + 1);
      body.dataset.waiting = 'key';
    }
    return new Promise(resolve => {
      let timer = null;
      const done = () => {
        wake = null;
        if (timer !== null) clearTimeout(timer);
        delete body.dataset.waiting;
        resolve();
      };
      wake = done;
      if (timeoutMs >= 0) timer = setTimeout(done, timeoutMs);
    });
  }

  function nextEvent() {
    const e = events.shift() || null;
    if (e && (e.type === 7 || e.type === 9)) pasted = e.key;
    return e;
  }

  // ---- The screen ---------------------------------------------------------

  function present(rgba, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    // A view of the program's memory: no copy before the browser's own.
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    const now = performance.now();
    body.dataset.presents = String(Number(body.dataset.presents || 0) + 1);
    body.dataset.lastPresentMs = String(now);
    if (!body.dataset.firstScreenMs) body.dataset.firstScreenMs = String(now);
  }

  function space() {
    const ratio = window.devicePixelRatio || 1;
    return { width: Math.floor(stage.clientWidth * ratio), height: Math.floor(stage.clientHeight * ratio) };
  }

  function place(x, y, width, height, smooth) {
    const ratio = window.devicePixelRatio || 1;
    canvas.style.imageRendering = smooth ? 'auto' : 'pixelated';
    canvas.style.left = (x / ratio) + 'px';
    canvas.style.top = (y / ratio) + 'px';
    canvas.style.width = (width / ratio) + 'px';
    canvas.style.height = (height / ratio) + 'px';
  }

  // ---- The screen in words: a mirror for screen readers -------------------

  // The program gives the screen in words (platform/frontends/screen_words.h)
  // whenever they change: the canvas is named after it, the hidden mirror
  // holds it, and what is new is said in the polite live region. The mirror
  // holds nothing that takes the focus or a key.
  const spoken = document.getElementById('spoken');
  const mirrored = {};
  let spokenTurn = false;

  function element(tag, text) {
    const e = document.createElement(tag);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function listOf(items) {
    const list = element('ul');
    for (const item of items) list.appendChild(element('li', item));
    return list;
  }

  // The data table, its head row first: names down, set labels across.
  function tableOf(rows) {
    const table = element('table');
    table.appendChild(element('caption', 'The chart\'s data'));
    rows.forEach((cells, r) => {
      const row = table.appendChild(element('tr'));
      cells.forEach((cell, c) => {
        const head = r === 0 || c === 0;
        const e = row.appendChild(element(head ? 'th' : 'td', cell));
        if (head && (r > 0 || c > 0)) e.scope = r === 0 ? 'col' : 'row';
      });
    });
    return table;
  }

  // Replaces a part of the mirror only when it changed, so that a reader
  // keeps its place in the others.
  function mirror(id, value, build) {
    const key = JSON.stringify(value);
    if (mirrored[id] === key) return;
    mirrored[id] = key;
    const box = document.getElementById('mirror-' + id);
    box.textContent = '';
    build(box);
  }

  function showWords(w) {
    canvas.setAttribute('aria-label', w.label || program + '\'s screen');
    mirror('focus', [w.hilite, w.field], box => {
      if (w.hilite) box.appendChild(element('p', 'Highlighted: ' + w.hilite));
      if (w.field) box.appendChild(element('p', 'Field: ' + w.field));
    });
    mirror('display', w.display, box => {
      if (w.display) box.appendChild(element('p', 'Display: ' + w.display));
    });
    const chart = w.chart;
    mirror('chart', chart, box => {
      if (!chart.summary) return;
      box.appendChild(element('h2', chart.summary));
      const description = box.appendChild(element('div'));
      description.id = 'chart-description';
      for (const line of chart.description) description.appendChild(element('p', line));
      if (chart.table.length > 0) box.appendChild(tableOf(chart.table));
    });
    // The long description of a chart is the canvas's description.
    if (chart.summary) canvas.setAttribute('aria-describedby', 'chart-description');
    else canvas.removeAttribute('aria-describedby');
    mirror('lists', w.lists, box => {
      for (const list of w.lists) {
        if (list.title) box.appendChild(element('h2', list.title));
        box.appendChild(listOf(list.items));
      }
    });
    mirror('rows', w.rows, box => {
      if (w.rows.length > 0) box.appendChild(listOf(w.rows)).setAttribute('aria-label', 'The text screen');
    });
    // The same words said again differ by a blank, so that they are said.
    const say = w.say.join('. ');
    if (say) {
      spokenTurn = !spokenTurn;
      spoken.textContent = say + (spokenTurn ? '' : '\u00a0');
    }
  }

  // ---- The speaker: a square wave, started with the first key or click ----

  let audio = null, gain = null, oscillator = null, pendingHz = 0;

  function startSpeaker() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio = new Context();
      gain = audio.createGain();
      gain.gain.value = 0;
      gain.connect(audio.destination);
      oscillator = audio.createOscillator();
      oscillator.type = 'square';
      oscillator.connect(gain);
      oscillator.start();
      tone(pendingHz);
    }
    if (audio.state === 'suspended') audio.resume();
  }

  function tone(hz) {
    pendingHz = hz;
    if (!audio) return;
    const now = audio.currentTime;
    if (hz > 0) oscillator.frequency.setValueAtTime(hz, now);
    // Short ramps, so that starting and stopping never clicks.
    gain.gain.setTargetAtTime(hz > 0 ? 0.06 : 0, now, 0.002);
  }

  // ---- Files and devices --------------------------------------------------

  let storageWorks = true;
  let lastChart = '';
  // A page whose command line comes from its address (a link anyone can
  // make) works on a copy of the stored files: it shows what it likes, and
  // nothing it does reaches the visitor's storage.
  let scratch = false;

  function saveFolder() {
    return new Promise(resolve => {
      if (scratch) return resolve(true);
      if (!storageWorks) return resolve(false);
      try {
        FS.syncfs(false, error => resolve(!error));
      } catch (e) {
        resolve(false);
      }
    });
  }

  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    body.dataset.downloads = String(Number(body.dataset.downloads || 0) + 1);
  }

  function baseName(path) { return path.slice(path.lastIndexOf('/') + 1); }

  function inFolder(path) { return path.startsWith(kFolder + '/'); }

  // A file closed after writing: a device's stream becomes a download, a
  // print file one too, and the folder is saved.
  async function keepWritten(path, device, job) {
    if (device) {
      const bytes = FS.readFile(path);
      FS.writeFile(path, new Uint8Array(0));  // the device is ready for the next print
      if (bytes.length > 0) download(bytes, (job || baseName(path)) + '.prn');
      return 0;
    }
    if (!inFolder(path)) return 0;
    if (job) download(FS.readFile(path), baseName(path));
    if (/\.qvx$/i.test(path)) lastChart = baseName(path);
    const saved = await saveFolder();
    listFiles();
    return saved ? 0 : 1;
  }

  async function keepErasure(path) {
    if (!inFolder(path)) return 0;
    const saved = await saveFolder();
    listFiles();
    return saved ? 0 : 1;
  }

  function storedNames() {
    return FS.readdir(kFolder).filter(name => !name.startsWith('.') &&
        FS.isFile(FS.stat(kFolder + '/' + name).mode)).sort();
  }

  function listFiles() {
    fileList.textContent = '';
    for (const name of storedNames()) {
      const item = document.createElement('li');
      const link = document.createElement('button');
      link.type = 'button';
      link.textContent = name;
      link.title = 'Download ' + name;
      link.addEventListener('click', () => download(FS.readFile(kFolder + '/' + name), name));
      item.appendChild(link);
      item.appendChild(document.createTextNode(' ' + FS.stat(kFolder + '/' + name).size + ' bytes'));
      fileList.appendChild(item);
    }
  }

  // A file dropped on the page or chosen with "Open" is opened by the
  // program at its next key wait, as Files > Get opens a chart: a .CSV
  // file imported first, as --import does, into the chart of its name, and
  // any other file stored here as that chart once the program has found it
  // one. The chart's name is the file's in DOS's 8 characters.
  const given = [];
  let givenCount = 0;

  async function openFiles(files) {
    if (body.dataset.exitStatus !== undefined && files.length > 0)
      return say(program + ' has ended: reload the page, then open ' + files[0].name + ' again.');
    for (const file of files) {
      if (file.size > kGivenMax) {
        say(file.name + ' is larger than 4 MB and is no chart file: it was not opened.');
        continue;
      }
      const dot = file.name.lastIndexOf('.');
      const csv = /\.csv$/i.test(file.name);
      const base = (dot > 0 ? file.name.slice(0, dot) : file.name).toUpperCase()
          .replace(/[^A-Z0-9_$~!#%&@^()\-{}]/g, '_').slice(0, 8) || 'CHART';
      const dir = kGiven + '/' + ++givenCount;
      FS.mkdir(dir);
      const path = dir + '/' + (file.name || base);
      FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      given.push({ path, dir, file: file.name, chart: base + '.QVX', csv });
      queue({ type: 9, code: base + (csv ? '.CSV' : '.QVX'), key: path, mods: 0 });
    }
  }

  // What became of the file the program took: 0 opened, 1 refused (the
  // program has said why), 2 not opened on the screen it showed.
  function opened(outcome) {
    const g = given.shift();
    if (outcome === 0 && !g.csv) {
      FS.writeFile(kFolder + '/' + g.chart, FS.readFile(g.path));
      saveFolder().then(listFiles);
    }
    // The page's script renames files and deletes none: each given file
    // goes in place of the one taken before.
    FS.rename(g.path, kGiven + '/taken');
    FS.rmdir(g.dir);
    if (outcome === 0) say(g.csv ? g.file + ' is imported into ' + g.chart + ', which is stored and opened.'
                                 : g.chart + ' is stored and opened.');
    if (outcome === 2) say(g.file + ' was not opened: ' + program + ' opens a file on its data screen or in its ' +
                           'menus. Finish what the screen shows and open it again.');
  }

  function downloadChart() {
    const names = storedNames();
    const chart = names.includes(lastChart) ? lastChart : names.find(n => /\.qvx$/i.test(n));
    if (!chart) {
      say('There is no chart in the folder yet: save one with Files > Save.');
      return;
    }
    download(FS.readFile(kFolder + '/' + chart), chart);
  }

  function savePicture() {
    const choice = document.getElementById('picture-format');
    const format = choice ? choice.value : 'png';
    if (format !== 'png') return queue({ type: 8, code: '', key: format, mods: 0 });
    canvas.toBlob(blob => {
      if (blob) blob.arrayBuffer().then(b => download(new Uint8Array(b), program + '-screen.png', 'image/png'));
    }, 'image/png');
  }

  // The screen's chart as the program wrote it in a vector format.
  function savedPicture(bytes, format) {
    if (bytes.length === 0) return say('SVG and PDF pictures are of a chart: draw one first (View > Graph).');
    download(bytes, program + '-screen.' + format, format === 'svg' ? 'image/svg+xml' : 'application/pdf');
  }

  // Reads the browser's storage into `where`; false when the browser refuses.
  function readStorage(where) {
    FS.mkdir(where);
    return new Promise(resolve => {
      try {
        FS.mount(IDBFS, {}, where);
        FS.syncfs(true, error => resolve(!error));
      } catch (e) {
        resolve(false);
      }
    });
  }

  function copyTree(from, to) {
    for (const name of FS.readdir(from)) {
      if (name === '.' || name === '..') continue;
      const mode = FS.stat(from + '/' + name).mode;
      if (FS.isDir(mode)) {
        FS.mkdir(to + '/' + name);
        copyTree(from + '/' + name, to + '/' + name);
      } else if (FS.isFile(mode)) {
        FS.writeFile(to + '/' + name, FS.readFile(from + '/' + name));
      }
    }
  }

  function giveExamples() {
    if (!FS.analyzePath(kExamples).exists || FS.analyzePath(kGivenMarker).exists) return false;
    for (const name of FS.readdir(kExamples)) {
      if (name.startsWith('.')) continue;
      if (!FS.analyzePath(kFolder + '/' + name).exists)
        FS.writeFile(kFolder + '/' + name, FS.readFile(kExamples + '/' + name));
    }
    FS.writeFile(kGivenMarker, '');
    return true;
  }

  // Reads the folder from the browser's storage, or a copy of it for a page
  // run from its address; gives the example charts at the first start.
  async function openFolder() {
    storageWorks = await readStorage(kFolder);
    if (scratch) {
      // The browser's storage is named after the folder's path: it is read
      // there, copied, and let go.
      FS.mkdir(kCopy);
      copyTree(kFolder, kCopy);
      if (FS.isMountpoint(FS.lookupPath(kFolder, { follow_mount: false }).node)) FS.unmount(kFolder);
      FS.rmdir(kFolder);
      FS.rename(kCopy, kFolder);
      say('This page\'s command line comes from its address: ' + program +
          ' works on a copy of your stored files, and nothing it saves is kept. ' +
          'Open ' + program + '.html without "?args=" to work with them.');
    }
    if (!storageWorks) say('The browser refuses to store files here: saves will fail, and what is in the folder lasts until the page is closed.');
    if (giveExamples()) await saveFolder();
  }

  // Writes to /dev/full fail as on Linux: the disk is full.
  function openFullDevice() {
    const kNoSpace = 51;  // ENOSPC of the program's C library
    const device = FS.makedev(1, 7);
    FS.registerDevice(device, {
      read: (stream, buffer, offset, length) => {
        buffer.fill(0, offset, offset + length);
        return length;
      },
      write: () => { throw new FS.ErrnoError(kNoSpace); },
    });
    FS.mkdev('/dev/full', device);
  }

  function openDevices() {
    FS.mkdir(kGiven);
    FS.mkdir(kDevices);
    for (const name of ['LPT1', 'LPT2', 'COM1', 'COM2']) FS.writeFile(kDevices + '/' + name, new Uint8Array(0));
  }

  // ---- The run ------------------------------------------------------------

  // ?args=WORDS: the command line, URL-encoded, words separated by spaces.
  // A "+" stays a plus (tapecalc's key scripts are full of them); a space
  // is %20.
  function commandLine() {
    const field = location.search.slice(1).split('&').find(f => f.startsWith('args='));
    if (!field) return [];
    let words;
    try {
      words = decodeURIComponent(field.slice(5));
    } catch (e) {
      say('The command line in ?args= is not URL-encoded text: ' + field.slice(5));
      words = '';
    }
    return words.split(' ').filter(w => w.length > 0);
  }

  // Told by the program at its end, and by the runtime when main returns
  // before any wait: the first tells.
  function ended(status) {
    if (body.dataset.exitStatus !== undefined) return;
    finishOutput();
    body.dataset.exitStatus = String(status);
    delete body.dataset.waiting;
    say(program + ' has ended' + (status === 0 ? '' : ' with status ' + status) +
        '. Reload the page to start it again.');
  }

  async function start(words) {
    scratch = words.length > 0;
    await openFolder();
    openDevices();
    openFullDevice();
    FS.chdir(kFolder);
    listFiles();
    body.dataset.started = String(performance.now());
    Module.callMain(words);
  }

  // ---- Loading ------------------------------------------------------------

  const kServeHint = 'python3 -m http.server -d build/web 8000 --bind 127.0.0.1';

  // Why the program did not start, in words; the runtime's own reason last.
  function failedToLoad(what) {
    if (body.dataset.started) return false;
    body.dataset.exitStatus = 'abort';
    if (location.protocol === 'file:') {
      notice(program + ' cannot start from a file here: the browser refused to read ' +
             what + '. Serve the folder with a web server and open the page from it, for example:',
             kServeHint + '   then http://127.0.0.1:8000/' + program + '.html');
    } else {
      notice(program + ' could not start: ' + what + ' did not load. Reload the page; if this stays, ' +
             'the site is missing a file or the network is down.');
    }
    return true;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src));
      document.body.appendChild(script);
    });
  }

  function fromBase64(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  // A page opened from a file cannot fetch its .wasm: it comes in a script.
  async function loadProgram() {
    if (typeof WebAssembly !== 'object') {
      body.dataset.exitStatus = 'abort';
      notice('This browser cannot run ' + program + ': it has no WebAssembly. Open the page in a current ' +
             'browser (Firefox, Chrome, Edge or Safari), with WebAssembly allowed.');
      return;
    }
    if (location.protocol === 'file:') {
      try {
        await loadScript(program + '.wasm.js');
        window.Module.wasmBinary = fromBase64(window.qvWasmBase64);
        delete window.qvWasmBase64;
      } catch (e) {
        failedToLoad(program + '.wasm.js');
        return;
      }
    }
    try {
      await loadScript(program + '.js');
    } catch (e) {
      failedToLoad(program + '.js');
    }
  }

  // The site for offline use; a new build is taken at the next visit.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then(registration => {
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) {
            say('A new version of the site is ready: it starts when this page is reloaded or opened again.');
          }
        });
      });
    }, e => say('The browser keeps no copy of the site for offline use: ' + e.message));
  }

  function wireControls() {
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('keyup', onKeyUp);
    document.addEventListener('pointerdown', startSpeaker);
    canvas.addEventListener('pointerdown', onPointerDown);
    canvas.addEventListener('wheel', onWheel, { passive: false });
    canvas.style.touchAction = 'none';
    document.addEventListener('paste', onPaste);
    // The stage changes with the window and with the footer (the list of
    // stored files, messages).
    if (window.ResizeObserver) new ResizeObserver(onResize).observe(stage);
    else window.addEventListener('resize', onResize);
    for (const button of document.querySelectorAll('[data-key]')) {
      button.addEventListener('mousedown', e => e.preventDefault());  // keeps the focus off the button
      button.addEventListener('click', () => typeKey(button.dataset.key));
    }
    const uploader = document.getElementById('upload');
    // A file dropped anywhere on the page opens as one chosen with "Open";
    // on a page without "Open" it is refused, so that the browser does not
    // show it in place of the running program.
    document.addEventListener('dragover', e => e.preventDefault());
    document.addEventListener('drop', e => {
      e.preventDefault();
      const files = e.dataTransfer ? Array.from(e.dataTransfer.files) : [];
      if (!uploader) {
        if (files.length > 0) say(program + ' opens no files: ' + files[0].name + ' was not opened.');
      } else if (FS) {
        openFiles(files);
      }
    });
    if (uploader) {
      uploader.addEventListener('change', () => {
        if (FS) openFiles(Array.from(uploader.files)).then(() => { uploader.value = ''; });
      });
    }
    const chartButton = document.getElementById('download-chart');
    if (chartButton) chartButton.addEventListener('click', downloadChart);
    document.getElementById('save-picture').addEventListener('click', savePicture);
  }

  // The programs catch no exceptions in the page: one thrown (memory
  // exhausted, a fault) stops the program, and the page says so.
  function stopped(what) {
    if (!body.dataset.started || body.dataset.exitStatus !== undefined) return;
    body.dataset.exitStatus = 'abort';
    say(program + ' stopped: ' + what + '. Reload the page to start it again.');
  }

  wireControls();
  window.addEventListener('error', e => stopped(e.message));
  window.addEventListener('unhandledrejection', e => stopped(String(e.reason)));
  const words = commandLine();
  window.Module = {
    qvPage: { waitEvent, nextEvent, pasteText, copy, present, space, place, tone, words: showWords, keepWritten, keepErasure,
              ended, savePicture: savedPicture, opened },
    stdout: writeOutput,
    printErr: say,
    onExit: ended,
    onAbort: what => {
      if (failedToLoad(program + '.wasm (' + what + ')')) return;
      say(program + ' stopped: ' + what);
      body.dataset.exitStatus = 'abort';
    },
    onRuntimeInitialized: () => {
      FS = window.Module.FS;
      IDBFS = window.Module.IDBFS;
      start(words).catch(e => {
        body.dataset.exitStatus = 'abort';
        notice(program + ' could not start: the page could not set up its folder (' + e.message +
               (e.errno ? ', error ' + e.errno : '') + '). Reload the page.');
        console.error(e);
      });
    },
  };
  loadProgram();
  keepOffline();
})();
