// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The page: gcdlcm in a terminal. The program runs in a worker
// (worker.js); the page edits each line as a terminal does, with its echo,
// and hands the line over when Enter is pressed. A read blocks the worker
// on shared memory until then, which needs a cross-origin isolated page: a
// host that sends no such headers gets them from service-worker.js, after
// one reload.
'use strict';

const screen = document.getElementById('terminal');
const statusLine = document.getElementById('status');
const again = document.getElementById('again');

function say(text) {
  statusLine.textContent = text;
}

function cannotRun(why) {
  screen.dataset.state = 'cannot-run';
  screen.hidden = true;
  say('gcdlcm cannot run here: ' + why);
}

// The flag of the one reload that the service worker needs, so that a page
// it cannot isolate says so instead of reloading again and again.
const reloadFlag = 'gcdlcm-reloaded-for-isolation';

function remembered() {
  try {
    return sessionStorage.getItem(reloadFlag) !== null;
  } catch (e) {
    return false;
  }
}

function remember(set) {
  try {
    if (set) {
      sessionStorage.setItem(reloadFlag, '1');
    } else {
      sessionStorage.removeItem(reloadFlag);
    }
  } catch (e) {
    // Without storage the page cannot tell a second load from the first.
  }
}

// Resolves to true when the page is isolated; otherwise installs the
// service worker and reloads, or says why it cannot.
async function isolated() {
  if (self.crossOriginIsolated) {
    remember(false);
    return true;
  }
  if (!self.isSecureContext || !('serviceWorker' in navigator)) {
    cannotRun('the program needs a service worker, which this browser ' +
      'gives only to a page from https:// or from this computer ' +
      '(http://localhost or http://127.0.0.1).');
    return false;
  }
  if (navigator.serviceWorker.controller || remembered()) {
    remember(false);
    cannotRun('the browser did not isolate the page from other sites, so ' +
      'it gives the program no shared memory (SharedArrayBuffer). A host ' +
      'that sends the headers Cross-Origin-Opener-Policy: same-origin and ' +
      'Cross-Origin-Embedder-Policy: require-corp needs no service worker.');
    return false;
  }
  say('Preparing the page…');
  try {
    const started = navigator.serviceWorker.register('service-worker.js')
      .then((registration) => {
        if (!registration || (!registration.installing &&
            !registration.waiting && !registration.active)) {
          throw new Error('the browser gave it no worker');
        }
        return navigator.serviceWorker.ready;
      });
    await Promise.race([
      started,
      new Promise((resolve, reject) => setTimeout(
        () => reject(new Error('it did not start within 10 s')), 10000)),
    ]);
  } catch (e) {
    cannotRun('its service worker, which the page needs, did not start: ' +
      e.message);
    return false;
  }
  remember(true);
  location.reload();
  return false;
}

const term = new Terminal({
  cols: 80,
  rows: 20,
  convertEol: true,
  cursorBlink: false,
  fontFamily: 'monospace',
  fontSize: 15,
  scrollback: 1000,
});
// Backspace then erases a character that wrapped onto the line before.
const reverseWraparound = '\x1b[?45h';

// What the worker shares with the page: the state of a read (0 while the
// program waits, 1 once a line is handed over), the line's length, and its
// bytes.
const shared = self.SharedArrayBuffer ? new SharedArrayBuffer(8 + 65536) : null;
const control = shared && new Int32Array(shared, 0, 2);
const handed = shared && new Uint8Array(shared, 8);
const encoder = new TextEncoder();

let program = null;
let compiled = null;
let line = [];      // the characters of the line being typed
let entries = [];   // lines handed over but not yet read; empty: end of input
let wanted = 0;     // how many bytes the waiting read takes, 0 when none waits
let reads = 0;      // the reads made, so that a late mark is for this one
let waits = 0;      // the reads that waited, for whoever watches the page
let drawn = Promise.resolve();  // the terminal has drawn all written so far

function write(text) {
  drawn = new Promise((resolve) => term.write(text, resolve));
}

function handOver() {
  if (wanted === 0 || entries.length === 0) {
    return;
  }
  const entry = entries[0];
  const count = Math.min(entry.length, wanted, handed.length);
  handed.set(entry.subarray(0, count));
  if (count < entry.length) {
    entries[0] = entry.subarray(count);
  } else {
    entries.shift();
  }
  wanted = 0;
  screen.dataset.state = 'running';
  control[1] = count;
  Atomics.store(control, 0, 1);
  Atomics.notify(control, 0);
}

function enter(text) {
  entries.push(encoder.encode(text));
  handOver();
}

function eraseOne() {
  if (line.length > 0) {
    line.pop();
    // Back one cell and erase it; erasing to the end of the row instead
    // would undo the row's wrap, and the next Backspace would stop there.
    write('\b\x1b[X');
  }
}

// The keys, as a terminal's line editing takes them.
function typed(data) {
  if (!program || data.startsWith('\x1b')) {
    return;  // nothing runs, or a cursor or function key
  }
  for (const c of data) {
    if (c === '\r' || c === '\n') {
      write('\r\n');
      enter(line.join('') + '\n');
      line = [];
    } else if (c === '\x7f' || c === '\b') {
      eraseOne();
    } else if (c === '\x15') {  // Ctrl-U
      while (line.length > 0) {
        eraseOne();
      }
    } else if (c === '\x04') {  // Ctrl-D: the line as it is, or the end
      enter(line.join(''));
      line = [];
    } else if (c === '\x03') {  // Ctrl-C
      write('^C');
      ended(130, 'gcdlcm was ended by Ctrl-C: exit status 130, as a ' +
        'shell reports a program ended so.');
      return;
    } else if (c >= ' ' || c === '\t') {
      line.push(c);
      write(c);
    }
  }
}

function ended(status, text) {
  program.terminate();
  program = null;
  wanted = 0;
  drawn.then(() => {
    screen.dataset.state = 'ended';
    screen.dataset.status = String(status);
    say(text);
    again.hidden = false;
  });
}

function heard(message) {
  const data = message.data;
  if (message.target !== program) {
    return;  // from a run that Ctrl-C ended
  }
  if (data.output) {
    write(data.output);
  } else if (data.read !== undefined) {
    wanted = data.read;
    const read = ++reads;
    handOver();
    drawn.then(() => {
      if (wanted !== 0 && read === reads) {
        screen.dataset.state = 'waiting';
        screen.dataset.waits = String(++waits);
      }
    });
  } else if (data.exit !== undefined) {
    ended(data.exit, 'gcdlcm ended with exit status ' + data.exit + '.');
  }
}

function run() {
  term.reset();
  term.write(reverseWraparound);
  line = [];
  entries = [];
  wanted = 0;
  waits = 0;
  Atomics.store(control, 0, 0);
  screen.dataset.state = 'running';
  screen.dataset.waits = '0';
  delete screen.dataset.status;
  again.hidden = true;
  say('gcdlcm is running.');
  program = new Worker('worker.js');
  program.onmessage = heard;
  program.onerror = (e) => {
    if (e.target === program) {
      ended(-1, 'gcdlcm could not run: ' + e.message);
    }
  };
  program.postMessage({ module: compiled, shared });
  term.focus();
}

async function start() {
  if (location.protocol === 'file:') {
    cannotRun('the page was opened as a file, and a browser runs a ' +
      'program of a page only when a web server serves it. In the ' +
      'folder that holds index.html, run "python3 -m http.server 8000 ' +
      '--bind 127.0.0.1" and open http://127.0.0.1:8000/.');
    return;
  }
  if (!(await isolated())) {
    return;
  }
  if (!shared) {
    cannotRun('this browser has no shared memory (SharedArrayBuffer), ' +
      'which the program needs to wait for what is typed.');
    return;
  }
  try {
    const response = await fetch('gcdlcm.wasm');
    if (!response.ok) {
      throw new Error('gcdlcm.wasm: ' + response.status + ' ' +
        response.statusText);
    }
    compiled = await WebAssembly.compile(await response.arrayBuffer());
  } catch (e) {
    cannotRun('the program could not be loaded: ' + e.message);
    return;
  }
  term.open(screen);
  term.onData(typed);
  again.addEventListener('click', run);
  run();
}

start();
