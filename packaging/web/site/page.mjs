// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The page: gcdlcm in a terminal (xterm.js), on the page's own thread. The
// program is the module embedded in the page, transformed so that a read
// that waits for a line returns to the page (wasi.mjs); the page edits each
// line as a terminal does (line-editor.mjs) and hands it over on Enter.
import { edit, encode, newState, unicodeVersion } from './line-editor.mjs';
import { run } from './wasi.mjs';

// xterm.js and its fit addon, whose scripts come before this one.
/* global Terminal, FitAddon */

const screen = document.getElementById('terminal');
const statusLine = document.getElementById('status');
const again = document.getElementById('again');
const touchKeys = document.getElementById('touch-keys');

function say(text) {
  statusLine.textContent = text;
}
say('Starting gcdlcm…');
delete statusLine.dataset.unstarted;

function cannotRun(why) {
  screen.dataset.state = 'cannot-run';
  screen.hidden = true;
  touchKeys.hidden = true;
  say(`gcdlcm cannot run here: ${why}`);
}

// What a host's Content-Security-Policy blocked, as the browser reports it.
const blocked = [];
document.addEventListener('securitypolicyviolation', (event) => {
  blocked.push(`${event.effectiveDirective} ${event.blockedURI}`);
});

// Where the page cannot run, why, in its own words; otherwise null.
function unfit() {
  if (typeof WebAssembly !== 'object') {
    return 'this browser has no WebAssembly, in which the program is ' +
      'written, or it is turned off.';
  }
  if (typeof Intl.Segmenter !== 'function') {
    return 'this browser is too old: it cannot tell the characters of a ' +
      'line apart (Intl.Segmenter), which Backspace needs.';
  }
  if (getComputedStyle(document.documentElement)
    .getPropertyValue('--gcdlcm-styled').trim() !== '1') {
    return 'the host\'s Content-Security-Policy forbids the styles written ' +
      'in the page, which the terminal needs to be seen: its style-src ' +
      'needs \'unsafe-inline\'.';
  }
  return null;
}

// Whether the error `e` of WebAssembly's compile or instantiate (WebKit
// refuses the latter) is the host's policy, and what the page then says.
function forbidden(e) {
  return blocked.some((what) => /wasm/.test(what)) ||
    /Content.Security|CSP|unsafe-eval/i.test(String(e));
}
const forbiddenWasm = 'the host\'s Content-Security-Policy forbids ' +
  'WebAssembly, in which the program is written: its script-src needs ' +
  '\'wasm-unsafe-eval\'.';

// The program, from the page itself: the module's bytes in base64.
async function compile() {
  const text = document.getElementById('program').textContent.trim();
  const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  try {
    return await WebAssembly.compile(bytes);
  } catch (e) {
    if (forbidden(e)) {
      throw new Error(forbiddenWasm);
    }
    throw new Error(`the program could not be loaded: ${e.message}`);
  }
}

const rows = 20;
const widest = 80;
const term = new Terminal({
  cols: widest,
  rows,
  convertEol: true,
  cursorBlink: false,
  fontFamily: 'monospace',
  fontSize: 15,
  scrollback: 1000,
  screenReaderMode: true,
  allowProposedApi: true,
});
// The terminal, for whoever inspects the page (its test reads the screen).
globalThis.term = term;
term.unicode.register(unicodeVersion);
term.unicode.activeVersion = unicodeVersion.version;
const fit = new FitAddon.FitAddon();
term.loadAddon(fit);
// Backspace then goes back over a row's start to the end of the row above.
const reverseWraparound = '\x1b[?45h';
const hideCursor = '\x1b[?25l';

// The page's side of the program's run.
let running = false;
let editor = newState(widest);
let entries = [];       // what was handed over, from entries[head] on not
let head = 0;           // ... yet read: a read takes one entry at most
let wake = null;        // resolves the program's wait
let stopStatus = null;  // the status to end the program with, after Ctrl-C
let reads = 0;          // the reads that had to wait, so that a late mark
let waits = 0;          // ... is for this one; those drawn, for the test
let drawn = Promise.resolve();  // the terminal drew all written so far
let decoders = [];

// Writes to the terminal, in parts that it can draw between.
const part = 4096;

function write(text) {
  for (let at = 0; at < text.length; at += part) {
    const piece = text.slice(at, at + part);
    drawn = new Promise((resolve) => term.write(piece, resolve));
  }
}

function apply(event) {
  const out = edit(editor, event);
  editor = out.state;
  write(out.echo);
  if (out.entries.length > 0) {
    for (const bytes of encode(out.entries)) {
      entries.push(bytes);
    }
    awaken();
  }
  if (out.interrupted) {
    stopStatus = 130;
    awaken();
  }
}

function awaken() {
  if (wake) {
    wake();
    wake = null;
  }
}

const terminal = {
  write(fd, bytes) {
    const text = decoders[fd].decode(bytes, { stream: true });
    apply({ type: 'output', text });
    write(text);
  },
  take(size) {
    if (head === entries.length) {
      return null;
    }
    if (size === 0) {
      return new Uint8Array(0);
    }
    const entry = entries[head];
    if (entry.length > size) {
      entries[head] = entry.subarray(size);
      return entry.subarray(0, size);
    }
    head++;
    if (head === entries.length) {
      entries = [];
      head = 0;
    }
    return entry;
  },
  wait() {
    screen.dataset.state = 'running';
    const read = ++reads;
    drawn.then(() => {
      if (read === reads && wake) {
        screen.dataset.state = 'waiting';
        screen.dataset.waits = String(++waits);
      }
    });
    return new Promise((resolve) => {
      wake = () => {
        screen.dataset.state = 'running';
        resolve();
      };
    });
  },
  stopped() {
    return stopStatus;
  },
};

// The keys and text that xterm.js hands over, and what is pasted, a slice
// at a time, so that a long paste neither freezes the page nor waits for
// the program. A paste's line ends become Enter, as xterm.js makes them.
const slice = 16384;
let inbox = [];         // [text, pasted]
let pumping = false;

function pump() {
  let budget = slice;
  while (inbox.length > 0 && budget > 0 && running) {
    const pasted = inbox[0][1];
    let data = inbox[0][0];
    if (data.length > budget) {
      // Neither between the two halves of a surrogate pair nor in a CR LF.
      const cut = /[\udc00-\udfff]/.test(data[budget]) ||
        data.slice(budget - 1, budget + 1) === '\r\n' ? budget - 1 : budget;
      inbox[0] = [data.slice(cut), pasted];
      data = data.slice(0, cut);
    } else {
      inbox.shift();
    }
    budget -= data.length;
    apply({ type: 'data', data: pasted ? data.replace(/\r?\n/g, '\r') : data });
  }
  if (!running) {
    inbox = [];
  }
  pumping = inbox.length > 0;
  if (pumping) {
    setTimeout(pump, 0);
  }
}

function typed(data, pasted = false) {
  if (!running) {
    return;
  }
  inbox.push([data, pasted]);
  if (!pumping) {
    pump();
  }
}

// Keys that the page takes before the terminal does: Ctrl-V (and
// Ctrl-Shift-V, Shift-Insert) and Ctrl-C over a selection go to the
// browser, which pastes or copies; Escape then Tab leaves the terminal; a
// key pressed while an input method's text is on its way waits for it.
let escaped = false;
let composing = false;
const keyData = { Enter: '\r', Backspace: '\x7f', Tab: '\t' };

// A key is down: the text that an input event brings meanwhile is the
// key's, which xterm.js takes. A key such as Enter brings none, so the flag
// ends with the key, and a word inserted after it is the page's to take.
let keyDown = false;

function keyHandler(event) {
  if (event.type === 'keyup') {
    keyDown = false;
  }
  if (event.type !== 'keydown') {
    return true;
  }
  keyDown = true;
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  const ctrl = event.ctrlKey && !event.altKey && !event.metaKey;
  const wasEscaped = escaped;
  escaped = key === 'Escape';
  if ((ctrl && key === 'v') || (event.shiftKey && key === 'Insert')) {
    return false;
  }
  if (ctrl && key === 'c' && (event.shiftKey || term.hasSelection())) {
    return false;
  }
  if (key === 'Tab' && wasEscaped) {
    return false;
  }
  if (composing && !event.isComposing && event.keyCode !== 229) {
    const data = keyData[key] ?? (key.length === 1 && !ctrl ? event.key : null);
    if (data !== null) {
      event.preventDefault();
      apply({ type: 'typed', data });
      return false;
    }
  }
  return true;
}

function ended(status, text) {
  running = false;
  wake = null;
  entries = [];
  head = 0;
  write(hideCursor);
  drawn.then(() => {
    screen.dataset.state = 'ended';
    screen.dataset.status = String(status);
    say(text);
    again.hidden = false;
    again.focus();
  });
}

function refit() {
  const size = fit.proposeDimensions();
  if (!size || Number.isNaN(size.cols)) {
    return;
  }
  const columns = Math.max(2, Math.min(widest, size.cols));
  if (columns !== term.cols) {
    term.resize(columns, rows);
    apply({ type: 'resize', columns });
  }
}

async function start(module) {
  term.reset();
  write(reverseWraparound);
  editor = newState(term.cols);
  entries = [];
  head = 0;
  inbox = [];
  stopStatus = null;
  waits = 0;
  decoders = [null, new TextDecoder(), new TextDecoder()];
  screen.dataset.state = 'running';
  screen.dataset.waits = '0';
  delete screen.dataset.status;
  again.hidden = true;
  say('gcdlcm is running.');
  running = true;
  term.focus();
  let status;
  try {
    status = await run(module, terminal);
  } catch (e) {
    running = false;
    if (forbidden(e)) {
      cannotRun(forbiddenWasm);
      return;
    }
    ended(-1, `gcdlcm could not run: ${e.message}`);
    return;
  }
  if (status === 130 && stopStatus === 130) {
    ended(status, 'gcdlcm was ended by Ctrl-C: exit status 130, as a ' +
      'shell reports a program ended so.');
  } else {
    ended(status, `gcdlcm ended with exit status ${status}.`);
  }
}

async function main() {
  const why = unfit();
  if (why) {
    cannotRun(why);
    return;
  }
  let module;
  try {
    module = await compile();
  } catch (e) {
    cannotRun(e.message);
    return;
  }
  term.open(screen);
  refit();
  new ResizeObserver(refit).observe(screen);
  term.onData((data) => typed(data));
  // A paste, before xterm.js would change its line ends all at once.
  screen.addEventListener('paste', (event) => {
    const text = event.clipboardData?.getData('text/plain');
    if (text) {
      event.preventDefault();
      event.stopPropagation();
      typed(text, true);
    }
  }, true);
  term.attachCustomKeyEventHandler(keyHandler);
  term.textarea.addEventListener('compositionend', () => {
    // xterm.js hands the text over after this event, from a timer set
    // before the one here.
    composing = true;
    apply({ type: 'composed' });
    setTimeout(() => {
      composing = false;
      apply({ type: 'settled' });
    }, 0);
  });
  const touchData = { enter: '\r', end: '\x04', interrupt: '\x03' };
  // Text inserted with no key (as a phone's keyboard inserts a word, or an
  // emoji picker), which xterm.js leaves alone in its screen reader mode.
  term.textarea.addEventListener('input', (event) => {
    const fromKey = keyDown;
    keyDown = false;
    if (event.inputType === 'insertText' && event.data &&
        !event.isComposing && !fromKey) {
      typed(event.data);
    }
  });
  for (const button of touchKeys.querySelectorAll('button')) {
    // The terminal keeps the focus, and the phone its keyboard.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      typed(touchData[button.dataset.key]);
      term.focus();
    });
  }
  again.addEventListener('click', () => start(module));
  start(module);
}

main();
