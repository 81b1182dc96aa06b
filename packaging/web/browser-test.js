// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// Types sessions into the web page, as its users meet it, in the three
// browser engines: Chromium, Firefox ESR and WebKitGTK (webdriver.js drives
// them), from two origins: the unzipped folder's index.html as a file, and
// plain http under a host name that is not this computer's
// (http://gcdlcm.test/sub/), through a proxy of the test's own on
// 127.0.0.1 that serves the folder for that name and no other, so that
// the page is no secure context. The engines run at the same time.
//
// Each session's terminal lines, trailing spaces included, at every point
// where the program waits and at its end, and its exit status, are
// compared with what the native program writes given the same bytes,
// stopped at the same points (where it waits in its read). Between them:
// the keys a desktop user presses (paste, copy over a selection, a way out
// of the terminal), the focus, the screen reader's rows, "Run it again"
// without the network; apart: the page in a browser without WebAssembly,
// and (in Chromium) on a phone's screen, with text inserted as a phone's
// keyboard inserts it, an input method's composition and a turn of the
// phone. After the sessions, in the same browser: the page under hosts'
// Content-Security-Policies that forbid what it needs, each of which it
// must name, and (in Chromium) the README's session at a zoom of 200%,
// with the contrast of the page's texts.
//   node browser-test.js SITE NATIVE SCREENSHOT [--measure-paste] [ENGINE...]
// SITE is the unpacked download's folder, NATIVE the native gcdlcm,
// SCREENSHOT the PNG written of the README's session in Chromium; ENGINE
// is chromium, firefox or webkit (all three if none is named). With
// --measure-paste it tests nothing and prints how long a paste of 2^20
// characters takes in each engine, two runs each.
'use strict';
// The functions that the test hands to the page (Page.until) run there.
/* global document, getComputedStyle */

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const webdriver = require('./webdriver');

const [site, native, screenshot, ...chosen] = process.argv.slice(2);
if (!screenshot) {
  console.error(
    'usage: node browser-test.js SITE NATIVE SCREENSHOT [ENGINE...]');
  process.exit(2);
}
const host = 'gcdlcm.test';
const httpUrl = `http://${host}/sub/`;

// The engines: how each starts, and how it starts without WebAssembly
// (V8 has none without its compilers; JavaScriptCore has a switch of its
// own) or turns it off (Firefox's setting).
const engines = {
  chromium: {
    start: (proxy) => webdriver.chromium({ proxy }),
    withoutWasm: (proxy) => webdriver.chromium(
      { proxy, args: ['--js-flags=--jitless'] }),
    phone: (proxy) => webdriver.chromium({ proxy, options: { mobileEmulation: {
      deviceMetrics: {
        width: phone.width, height: phone.height, pixelRatio: 2, touch: true,
      },
    } } }),
    async accessibilityTree(session) {
      const tree = await session.send('cdp',
        { cmd: 'Accessibility.getFullAXTree', params: {} });
      return tree.nodes.filter((node) => !node.ignored && node.role &&
        node.role.value === 'StaticText' && node.name)
        .map((node) => node.name.value);
    },
    zoomed: true,
    // Its window's size, for a screenshot that is the same in every run,
    // the whole page in it.
    async prepare(session) {
      await session.send('cdp', { cmd: 'Emulation.setDeviceMetricsOverride',
        params: {
          width: 860, height: 720, deviceScaleFactor: 1, mobile: false,
        } });
    },
  },
  firefox: {
    start: (proxy) => webdriver.firefox({ proxy }),
    // A page loaded after its switch is turned takes it: no second start.
    turnOffWasm: (session) => session.inBrowser(
      "Services.prefs.setBoolPref('javascript.options.wasm', false);"),
  },
  webkit: {
    start: (proxy) => webdriver.webkit({ proxy }),
    withoutWasm: (proxy) => webdriver.webkit(
      { proxy, env: { JSC_useWasm: 'false' } }),
    // WebKitGTK binds no paste to Shift-Insert, in any text field: there
    // the other paste key of the page's text stands for it.
    keys: { 'Shift+Insert': 'Control+Shift+v' },
  },
};

// A phone's screen, in CSS pixels.
const phone = { width: 375, height: 667 };

// An entry: what is done at the prompt (`before`, given the page), the keys
// pressed, and the bytes the program then gets ('' is the end of the
// input, null none: Ctrl-C ends it); `echo` is what the terminal shows of
// it, the bytes unless said.
const line = (text) => ({ keys: [...text, 'Enter'], bytes: text + '\n' });
const pasted = (text, key) => ({
  before: (page) => page.putOnClipboard(text),
  keys: [key, 'Enter'], bytes: text + '\n',
});
const sessions = [
  { name: 'the README\'s session', entries: [line('12'), line('18'), line('q')],
    screenshot: true, readAloud: true },
  { name: 'an error line', entries: [line('x')] },
  { name: 'both numbers on one line, pasted with Ctrl-V',
    entries: [pasted('12 18', 'Control+v'), line('q')] },
  {
    // Escape then Tab leaves the terminal, a tap comes back; a Tab typed
    // into the line stays in it. Ctrl-C over the selected multiple copies
    // it, and Ctrl-V hands it to the closing pause.
    name: 'a Tab between the numbers, then Ctrl-C over the multiple and Ctrl-V',
    entries: [
      { before: (page) => page.leaveAndComeBack(),
        keys: ['1', '2', 'Tab', '1', '8', 'Enter'], bytes: '12\t18\n' },
      { before: (page) => page.selectWord('36'),
        keys: ['Control+c', 'Control+v', 'Enter'], bytes: '36\n' },
    ],
  },
  { name: 'a pasted with Shift-Insert, then Ctrl-C with nothing selected',
    entries: [
      pasted('12', 'Shift+Insert'),
      { keys: ['Control+c'], bytes: null, echo: '^C' },
    ] },
];

// The page's own marks on its terminal element: data-state (starting,
// running, waiting, ended, cannot-run), data-waits (the reads that
// waited), data-status (the exit status, once ended).
const stateScript = `const e = document.getElementById('terminal');
  return { state: e.dataset.state, waits: Number(e.dataset.waits),
    status: e.dataset.status };`;

// The status line's text.
const statusScript = 'return document.getElementById(\'status\').textContent;';

// The terminal's lines, from the first to the cursor's: each row up to its
// last cell written (a space written is kept, a cell never written is
// not), a row that continues the one above joined to it.
const screenScript = `const term = globalThis.term;
  const buffer = term.buffer.active;
  const lines = [];
  for (let y = 0; y <= buffer.baseY + buffer.cursorY; y++) {
    const row = buffer.getLine(y);
    if (row.isWrapped && lines.length > 0) {
      lines[lines.length - 1] += row.translateToString(true);
    } else {
      lines.push(row.translateToString(true));
    }
  }
  return lines;`;

// The lines of `text` as a terminal shows them: a Tab moves to the next
// column that is a multiple of 8.
function shown(text) {
  return text.split('\n').map((row) => {
    let out = '';
    for (const c of row) {
      out += c === '\t' ? ' '.repeat(8 - (out.length % 8)) : c;
    }
    return out;
  });
}

// A value as JSON, an object's keys in order.
function canonical(value) {
  return JSON.stringify(value, (key, v) => (
    v && typeof v === 'object' && !Array.isArray(v) ?
      Object.fromEntries(Object.entries(v).sort()) : v));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs the native program on the entries through node's pipe, its output
// and error both into one file, in the order written. Before each entry it
// waits until the program waits in its read of the pipe, or ends. Returns
// what it wrote before each entry and after the last, and its exit status
// as a shell gives it.
async function runNative(entries) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gcdlcm-native-'));
  const file = path.join(dir, 'screen');
  const fd = fs.openSync(file, 'w+');
  const child = childProcess.spawn(native, [], { stdio: ['pipe', fd, fd] });
  fs.closeSync(fd);
  let status = null;
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => {
    status = code !== null ? code : 128 + os.constants.signals[signal];
    resolve();
  }));
  let seen = 0;
  const written = () => {
    const bytes = fs.readFileSync(file);
    const part = bytes.subarray(seen).toString();
    seen = bytes.length;
    return part;
  };
  const waiting = () => {
    try {
      // A read of node's pipe, which is a socket.
      return /pipe_read|unix_stream_read/.test(
        fs.readFileSync(`/proc/${child.pid}/wchan`, 'utf8'));
    } catch {
      return false;  // gone
    }
  };
  const outputs = [];
  for (const entry of entries) {
    const limit = Date.now() + 10000;
    while (status === null && !waiting()) {
      if (Date.now() > limit) {
        child.kill();
        throw new Error(`the native program neither waits nor ends: ${native}`);
      }
      await sleep(2);
    }
    if (status !== null) {
      break;
    }
    outputs.push(written());
    if (entry.bytes === null) {
      child.kill('SIGINT');
    } else if (entry.bytes === '') {
      child.stdin.end();
    } else {
      child.stdin.write(entry.bytes);
    }
  }
  child.stdin.destroy();
  await exited;
  outputs.push(written());
  fs.rmSync(dir, { recursive: true });
  return { outputs, status };
}

// Hosts whose Content-Security-Policy forbids what the page needs, each
// with the words its status line must have and the page's state (a page
// none of whose scripts runs stays 'starting'), and each served by the
// proxy at a path of its own, /NAME/.
const policies = {
  'no-wasm': {
    header: "script-src 'unsafe-inline'; style-src 'unsafe-inline'",
    says: "its script-src needs 'wasm-unsafe-eval'", state: 'cannot-run',
  },
  'no-inline-style': {
    header: "script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'self'",
    says: "its style-src needs 'unsafe-inline'", state: 'cannot-run',
  },
  'no-inline-script': {
    header: "script-src 'self'; style-src 'unsafe-inline'",
    says: "the page needs script-src 'unsafe-inline' 'wasm-unsafe-eval'",
    state: 'starting',
  },
};

// The proxy that the browsers are pointed at: it serves the folder `root`
// for http://gcdlcm.test/sub/ (a file's bytes and its type, no other
// header), and for http://gcdlcm.test/NAME/ with the Content-Security-Policy
// of `policies[NAME]`, and answers 404 to any other address. `offline`
// makes it drop every connection, as a network that is gone; `requests`
// lists what was asked.
async function proxyFor(root) {
  const types = { '.html': 'text/html', '.txt': 'text/plain' };
  const proxy = { offline: false, requests: [] };
  const server = http.createServer((request, response) => {
    proxy.requests.push(request.url);
    if (proxy.offline) {
      request.socket.destroy();
      return;
    }
    let url;
    try {
      url = new URL(request.url);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const name = decodeURIComponent(url.pathname);
    const top = name.split('/')[1];
    const policy = Object.hasOwn(policies, top) ? policies[top] : null;
    const file = path.join(root, path.normalize(name.slice(top.length + 1)) +
      (name.endsWith('/') ? 'index.html' : ''));
    if (url.host !== host || (top !== 'sub' && !policy) ||
        !name.startsWith(`/${top}/`) || !file.startsWith(root + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        ...(policy ? { 'Content-Security-Policy': policy.header } : {}),
      }).end(bytes);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  proxy.server = server;
  proxy.capability = { proxyType: 'manual',
    httpProxy: `127.0.0.1:${server.address().port}` };
  return proxy;
}

// What the test does with one page in one engine: `fail` records a
// failure, each with what was typed.
class Page {
  constructor(engine, session, fail) {
    this.engine = engine;
    this.session = session;
    this.failures = 0;
    this.fail = (text) => {
      this.failures++;
      fail(text);
    };
  }

  // Resolves to the value of `test` (a function's source, called with
  // `argument` in the page) once it is true, polled in the page every
  // 10 ms; fails after `ms` with `what`.
  async until(test, argument, ms, what) {
    const value = await this.session.execute(`const test = ${test};
      const [argument, ms] = arguments;
      return new Promise((resolve) => {
        const limit = Date.now() + ms;
        const poll = () => {
          let value = null;
          try {
            value = test(argument);
          } catch {
            value = null;
          }
          if (value || Date.now() > limit) {
            resolve(value || null);
          } else {
            setTimeout(poll, 10);
          }
        };
        poll();
      });`, argument, ms);
    if (!value) {
      throw new Error(`${what}: not within ${ms / 1000} s`);
    }
    return value;
  }

  // Waits until the program waits for a read after the `waits` it has
  // made, or ends, or has started again (its reads counted from 0);
  // returns the page's marks.
  async nextState(waits) {
    await this.until((before) => {
      const e = document.getElementById('terminal');
      const count = Number(e.dataset.waits);
      return e.dataset.state === 'ended' ||
        (e.dataset.state === 'waiting' && count !== before);
    }, waits, 20000, 'the program neither waits for a read nor ends');
    return this.session.execute(stateScript);
  }

  screen() {
    return this.session.execute(screenScript);
  }

  // Where the focus is: 'terminal' (in it), an element's id, or its tag.
  focus() {
    return this.session.execute(`const e = document.activeElement;
      if (!e || e === document.body) return 'body';
      if (document.getElementById('terminal').contains(e)) return 'terminal';
      return e.id || e.tagName.toLowerCase();`);
  }

  // The centre of the terminal's screen, in the viewport.
  async terminalCentre() {
    const rect = await this.session.execute(`const r = document
        .querySelector('#terminal .xterm-screen').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + Math.min(r.height / 2, 40)];`);
    return rect;
  }

  // Puts `text` on the clipboard as a user does: selected in a field of
  // its own and copied with Ctrl-C; then the terminal has the focus again,
  // by a click on it.
  async putOnClipboard(text) {
    await this.session.execute(`
      const field = document.createElement('textarea');
      field.id = 'clipboard-source';
      field.value = arguments[0];
      document.body.prepend(field);
      field.focus();
      field.select();`, text);
    await this.session.press('Control+c');
    await this.session.execute(
      'document.getElementById(\'clipboard-source\').remove();');
    const [x, y] = await this.terminalCentre();
    await this.session.tap(x, y);
    this.expect('the focus after a click on the terminal',
      await this.focus(), 'terminal');
  }

  // Escape then Tab leaves the terminal, for the element after it (one of
  // the test's, as the page has none while the program runs: WebKitGTK
  // would keep the focus where it is, Firefox would give it to its own
  // window); a tap on the terminal comes back.
  async leaveAndComeBack() {
    await this.session.execute(`const next = document.createElement('button');
      next.id = 'after-terminal';
      next.textContent = 'after the terminal';
      document.getElementById('terminal').after(next);`);
    await this.session.press('Escape', 'Tab');
    this.expect('the focus after Escape then Tab', await this.focus(),
      'after-terminal');
    await this.session.execute(
      'document.getElementById(\'after-terminal\').remove();');
    const [x, y] = await this.terminalCentre();
    await this.session.tap(x, y);
    this.expect('the focus after a tap on the terminal', await this.focus(),
      'terminal');
  }

  // Selects the word `word` of the terminal with a double click on it.
  async selectWord(word) {
    const at = await this.session.execute(`const term = globalThis.term;
      const buffer = term.buffer.active;
      const screen = document.querySelector('#terminal .xterm-screen')
        .getBoundingClientRect();
      for (let y = 0; y < term.rows; y++) {
        const row = buffer.getLine(buffer.viewportY + y)
          .translateToString(true);
        const x = row.search(new RegExp('\\\\b' + arguments[0] + '\\\\b'));
        if (x >= 0) {
          return [screen.left + (x + 0.5) * screen.width / term.cols,
            screen.top + (y + 0.5) * screen.height / term.rows];
        }
      }
      return null;`, word);
    if (!at) {
      throw new Error(`no ${word} on the screen to select`);
    }
    await this.session.tap(at[0], at[1], 'mouse', 2);
    const selected = await this.session.execute(
      `return globalThis.term.getSelection();`);
    this.expect('the selection after a double click', selected, word);
  }

  expect(what, actual, expected) {
    if (canonical(actual) !== canonical(expected)) {
      this.fail(`${what}:\n    shown:    ${JSON.stringify(actual)}` +
        `\n    expected: ${JSON.stringify(expected)}`);
      return false;
    }
    return true;
  }

  // Types the session into the page, whose program has just started, and
  // compares it with the native program's run `expected`. Returns the
  // marks at the end, and the screen's lines.
  async run(session, expected) {
    let text = '';
    let waits = 0;
    let state = null;
    for (let i = 0; i < session.entries.length; i++) {
      const entry = session.entries[i];
      state = await this.nextState(waits);
      waits = state.waits;
      text += expected.outputs[i];
      if (!this.expect(
        `before entry ${i + 1}, the program's state and the screen`,
        { state: state.state, screen: await this.screen() },
        { state: 'waiting', screen: shown(text) })) {
        return null;
      }
      if (entry.before) {
        await entry.before(this);
      }
      const keys = this.engine.keys || {};
      await this.session.press(...entry.keys.map((key) => keys[key] || key));
      text += entry.echo !== undefined ? entry.echo : entry.bytes;
    }
    state = await this.nextState(waits);
    text += expected.outputs[session.entries.length];
    const passed = this.expect(
      'at the end, the program\'s state, the screen and the exit status',
      { state: state.state, screen: await this.screen(), status: state.status },
      { state: 'ended', screen: shown(text), status: String(expected.status) });
    return passed ? { ...state, screen: shown(text) } : null;
  }
}

// The screen reader's view of the terminal: the text of its rows in the
// accessibility tree, which xterm keeps for a screen reader. Given the
// lines expected, true once each is a row; given null, the rows.
const readAloudScript = `(expected) => {
  const tree = document.querySelector('#terminal .xterm-accessibility-tree');
  if (!tree || tree.closest('[aria-hidden="true"]')) return null;
  const rows = [...tree.children]
    .map((row) => row.textContent.replace(/\\u00a0/g, ' '));
  return expected ? expected.every((line) => rows.includes(line)) : rows;
}`;

// Runs the sessions in one engine, from one origin, in one page: the first
// as the page starts, each next one by Enter on "Run it again", which has
// the focus once the program has ended. With `proxy`, the network is gone
// after the first session.
async function sessionsAt(page, url, expectations, proxy, report) {
  page.context = `${url.split(':')[0]}: the page`;
  const started = Date.now();
  await page.session.navigate(url);
  const origin = await page.session.execute(
    `return { secure: window.isSecureContext, origin: location.origin,
      protocol: location.protocol };`);
  if (url.startsWith('http:')) {
    page.expect('the origin', origin,
      { secure: false, origin: `http://${host}`, protocol: 'http:' });
  } else {
    page.expect('the protocol', origin.protocol, 'file:');
  }
  // The first read that waits (or the end, which the session then shows).
  await page.nextState(0);
  report.firstPrompt = Date.now() - started;
  page.expect('the focus on load', await page.focus(), 'terminal');
  for (let i = 0; i < sessions.length; i++) {
    const session = sessions[i];
    const failed = page.failures;
    page.context = `${url.split(':')[0]}: ${session.name}`;
    const state = await page.run(session, expectations[i]);
    if (!state) {
      report.results.push([session.name, false]);
      return;  // the page is in no known state
    }
    if (session.readAloud) {
      // xterm draws the rows for a screen reader once it has drawn the
      // screen.
      const screen = state.screen.filter((row) => row !== '');
      const rows = await page.until(readAloudScript, screen, 5000,
        'the screen reader\'s rows').catch(() => null);
      if (rows && page.engine.accessibilityTree) {
        // What the browser hands a screen reader: each row a text of the
        // accessibility tree.
        const texts = await page.engine.accessibilityTree(page.session);
        const missing = screen.filter((row) => !texts.includes(row));
        if (missing.length > 0) {
          page.fail('the accessibility tree lacks the rows ' +
            JSON.stringify(missing));
        }
      }
      if (!rows) {
        const read = await page.session.execute(
          `return (${readAloudScript})(null)`);
        page.fail('the screen reader\'s rows:' +
          `\n    read:     ${JSON.stringify(read)}` +
          `\n    expected: ${JSON.stringify(screen)} among them`);
      }
    }
    if (session.screenshot && page.engine.prepare && url.startsWith('http:')) {
      fs.writeFileSync(screenshot, await page.session.screenshot());
    }
    const said = await page.session.execute(statusScript);
    if (!said.includes(`exit status ${state.status}`)) {
      page.fail(`the status line at the end says "${said}"`);
    }
    page.expect('the focus at the end', await page.focus(), 'again');
    report.results.push([session.name, page.failures === failed]);
    if (proxy) {
      proxy.offline = true;
    }
    if (i + 1 < sessions.length) {
      await page.session.press('Enter');  // on "Run it again"
      await page.until(
        () => document.getElementById('terminal').dataset.state !== 'ended',
        null, 5000, 'Enter on "Run it again"');
    }
  }
  if (proxy) {
    const asked = proxy.requests.length;
    if (asked > 1) {
      page.fail('the page asked the network for more than itself: ' +
        proxy.requests.join(' '));
    }
  }
}

// The page in a browser without WebAssembly must say so in its own words,
// and not wait.
async function withoutWasm(page, url) {
  await page.session.navigate(url);
  const state = await page.until(() => {
    const e = document.getElementById('terminal');
    return e.dataset.state !== 'starting' && e.dataset.state;
  }, null, 15000, 'the page without WebAssembly is still starting');
  page.expect('the state without WebAssembly', state, 'cannot-run');
  const said = await page.session.execute(statusScript);
  if (!/WebAssembly/.test(said)) {
    page.fail(`without WebAssembly the page says "${said}"`);
  }
  return said;
}

// The page under each host's policy: its status line, once shown, names
// what the policy must allow, and no wrong directive (the browsers' own
// errors name 'unsafe-eval'). Returns the names of the policies whose
// page said otherwise.
async function underPolicies(page) {
  const wrong = [];
  for (const [name, policy] of Object.entries(policies)) {
    page.context = `under the Content-Security-Policy "${policy.header}"`;
    const failed = page.failures;
    await page.session.navigate(`http://${host}/${name}/`);
    // The status line's text without scripts is shown after 2 s.
    const said = await page.until((expected) => {
      const status = document.getElementById('status');
      const state = document.getElementById('terminal').dataset.state;
      return (state !== 'starting' || expected === 'starting') &&
        getComputedStyle(status).visibility === 'visible' &&
        status.textContent.replace(/\s+/g, ' ');
    }, policy.state, 5000, 'no status line shown').catch((e) => {
      page.fail(e.message);
      return null;
    });
    if (said !== null) {
      page.expect('the state', await page.session.execute(stateScript).then(
        (marks) => marks.state), policy.state);
      if (!said.includes(policy.says) || /(^|[^-])'unsafe-eval'/.test(said)) {
        page.fail(`the status line says "${said}", not "${policy.says}"`);
      }
    }
    if (page.failures !== failed) {
      wrong.push(name);
    }
  }
  return wrong;
}

// The WCAG contrast ratio of each text of the page (its heading, its
// paragraphs, the status line, the buttons) against the background it is
// drawn on, the nearest one that is not transparent; each as [what,
// ratio].
const contrastScript = `const rgb = (colour) => colour.match(/[\\d.]+/g)
    .map(Number);
  const luminance = (colour) => {
    const [r, g, b] = rgb(colour).slice(0, 3).map((c) => {
      const v = c / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const background = (e) => {
    for (; e; e = e.parentElement) {
      const colour = getComputedStyle(e).backgroundColor;
      const alpha = rgb(colour)[3];
      if (alpha === undefined || alpha > 0) return colour;
    }
    return 'rgb(255, 255, 255)';
  };
  return [...document.querySelectorAll('h1, main p, button:not([hidden])')]
    .filter((e) => e.textContent.trim() !== '' && e.offsetParent !== null)
    .map((e) => {
      const [a, b] = [luminance(getComputedStyle(e).color),
        luminance(background(e))].sort((x, y) => y - x);
      return [e.id || e.tagName.toLowerCase() + ' ' +
        e.textContent.trim().slice(0, 20), (a + 0.05) / (b + 0.05)];
    });`;

// The README's session at a zoom of 200% in a desktop's window of 1280 by
// 800: the page is 640 by 400 CSS pixels, each two device pixels. The
// terminal fits its width, the session runs as the native program's, and
// each text keeps a contrast of 4.5:1 at least with its background.
async function zoomedSession(page, url, expected) {
  const width = 640;
  await cdp(page, 'Emulation.setDeviceMetricsOverride',
    { width, height: 400, deviceScaleFactor: 2, mobile: false });
  await page.session.navigate(url);
  await page.nextState(0);
  await page.until(fitsScript, width, 5000,
    `a terminal that fits a page ${width} wide`).catch(async (e) => {
    const seen = await page.session.execute(`const s = document
        .querySelector('#terminal .xterm-screen').getBoundingClientRect();
      return { innerWidth, left: s.left, right: s.right,
        scrollWidth: document.documentElement.scrollWidth };`);
    page.fail(`${e.message}: ${JSON.stringify(seen)}`);
  });
  if (!await page.run(sessions[0], expected)) {
    return;
  }
  for (const [what, ratio] of await page.session.execute(contrastScript)) {
    if (!(ratio >= 4.5)) {
      page.fail(`the text of ${what} has a contrast of ${ratio.toFixed(2)}` +
        ':1 with its background, not 4.5:1');
    }
  }
}

// Chromium's DevTools command `cmd`.
function cdp(page, cmd, params = {}) {
  return page.session.send('cdp', { cmd, params });
}

// Whether the terminal fits a screen `width` wide: the page does not
// reach past it (a phone's browser would zoom out, or scroll sideways),
// nor does the terminal.
const fitsScript = `(width) => {
  const screen = document.querySelector('#terminal .xterm-screen')
    .getBoundingClientRect();
  const page = document.documentElement;
  return screen.left >= 0 && screen.right <= width &&
    page.scrollWidth <= width && innerWidth === width;
}`;

// The README's session on a phone's screen, with touch: the terminal fits
// its width; a tap focuses it; a is text inserted with no key, as a
// phone's keyboard inserts a word; the phone turns and turns back while
// the program waits for b, and the terminal keeps its text; b is an input
// method's composition, committed and followed at once by Enter; the
// closing pause's q is inserted text again, after those Enter keys.
async function phoneSession(page, url, expected) {
  await page.session.navigate(url);
  let state = await page.nextState(0);
  const fits = (width) => page.until(fitsScript, width, 5000,
    `a terminal that fits a screen ${width} wide`).catch(async (e) => {
    const seen = await page.session.execute(`const s = document
        .querySelector('#terminal .xterm-screen').getBoundingClientRect();
      return { innerWidth, left: s.left, right: s.right,
        scrollWidth: document.documentElement.scrollWidth };`);
    page.fail(`${e.message}: ${JSON.stringify(seen)}`);
  });
  page.context = 'the page on a phone';
  await fits(phone.width);
  await page.session.execute('document.activeElement.blur();');
  const [x, y] = await page.terminalCentre();
  await page.session.tap(x, y, 'touch');
  page.expect('the focus after a tap', await page.focus(), 'terminal');
  page.context = 'the README\'s session on a phone';
  let text = '';
  // After each entry, the program's state and the screen.
  const next = async (what, i) => {
    state = await page.nextState(state.waits);
    text += expected.outputs[i];
    const ended = i === expected.outputs.length - 1;
    return page.expect(`${what}, the program's state and the screen` +
      (ended ? ' and the exit status' : ''),
    { state: state.state, screen: await page.screen(),
      ...(ended ? { status: state.status } : {}) },
    { state: ended ? 'ended' : 'waiting', screen: shown(text),
      ...(ended ? { status: String(expected.status) } : {}) });
  };
  text += expected.outputs[0];
  if (!page.expect('before a, the screen', await page.screen(), shown(text))) {
    return;
  }
  await cdp(page, 'Input.insertText', { text: '12' });
  await page.session.press('Enter');
  text += '12\n';
  if (!await next('after text inserted and Enter', 1)) {
    return;
  }
  // The phone turns and turns back. A resize is drawn in a frame, which
  // the held timers below would hold too: it comes before them.
  const turns = [[phone.height, phone.width], [phone.width, phone.height]];
  for (const [width, height] of turns) {
    await cdp(page, 'Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: 2, mobile: true });
    await fits(width);
    page.expect(`the screen ${width} wide`, await page.screen(), shown(text));
  }
  // The composition, its commit and Enter, with the page's timers held
  // until Enter is in: no timer runs between them, as when a phone's
  // keyboard sends them at once (xterm.js hands the composed text over
  // from a timer). From then on the page's clock is Chromium's virtual
  // time, which runs on whenever the page has nothing else to do.
  await cdp(page, 'Emulation.setVirtualTimePolicy', { policy: 'pause' });
  await cdp(page, 'Input.imeSetComposition',
    { text: '1', selectionStart: 1, selectionEnd: 1 });
  await cdp(page, 'Input.imeSetComposition',
    { text: '18', selectionStart: 2, selectionEnd: 2 });
  await cdp(page, 'Input.insertText', { text: '18' });
  for (const type of ['keyDown', 'keyUp']) {
    await cdp(page, 'Input.dispatchKeyEvent', {
      type, key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13,
      ...(type === 'keyDown' ? { text: '\r' } : {}),
    });
  }
  await cdp(page, 'Emulation.setVirtualTimePolicy', { policy: 'advance' });
  text += '18\n';
  if (!await next('after a composition and Enter', 2)) {
    return;
  }
  await cdp(page, 'Input.insertText', { text: 'q' });
  await page.session.press('Enter');
  text += 'q\n';
  await next('after text inserted and Enter, at the end', 3);
}

// Runs `body(page, proxy)` on a browser of the engine that `start(proxy)`
// launches, pointed at a proxy of its own; records what fails in `report`
// under `title`. Resolves to whether nothing failed.
async function inBrowser(report, engine, title, root, start, body) {
  const proxy = await proxyFor(root);
  const page = new Page(engine, null, (text) => {
    report.failures.push(`${title}: ${page.context}: ${text}`);
  });
  page.context = 'the page';
  let session = null;
  try {
    session = await start(proxy.capability);
    page.session = session;
    await session.send('setTimeouts', { script: 30000 });
    await body(page, proxy);
  } catch (e) {
    page.fail(e.message.split('\n')[0]);
  } finally {
    if (session) {
      await session.quit();
    }
    proxy.server.close();
  }
  return page.failures === 0;
}

// One engine: in one browser, the sessions from the file and then over
// http; at the same time, in browsers of their own, the page without
// WebAssembly and (in Chromium) on a phone's screen. Returns its report:
// each check's name and whether it passed, the failures, and the time to
// the first prompt from each origin.
async function inEngine(name, root, expectations) {
  const engine = engines[name];
  const report = { name, results: [], failures: [], times: {} };
  const origins = [
    ['file', 'file://' + path.join(root, 'index.html')], ['http', httpUrl],
  ];
  const sessionsOf = async (page, proxy) => {
    if (engine.prepare) {
      await engine.prepare(page.session);
    }
    for (const [originName, url] of origins) {
      const part = { results: [] };
      proxy.requests = [];
      try {
        await sessionsAt(page, url, expectations,
          originName === 'http' && proxy, part);
      } catch (e) {
        page.fail(`${originName}: ${e.message.split('\n')[0]}`);
        part.results.push(['the page', false]);
      } finally {
        proxy.offline = false;
      }
      report.times[originName] = part.firstPrompt;
      for (const [what, passed] of part.results) {
        report.results.push([`${name}, ${originName}: ${what}`, passed]);
      }
    }
  };
  const withoutWasmTitle = `${name}, without WebAssembly`;
  const withoutWasmOf = async (page) => {
    const said = await withoutWasm(page, httpUrl);
    return [`${withoutWasmTitle}, it says: ${said}`, page.failures === 0];
  };
  const everything = async (page, proxy) => {
    await sessionsOf(page, proxy);
    const policyTitle = `${name}, under a host's Content-Security-Policy`;
    const policyPage = new Page(engine, page.session, (text) => {
      report.failures.push(`${policyTitle}: ${policyPage.context}: ${text}`);
    });
    const wrong = await underPolicies(policyPage).catch((e) => {
      policyPage.fail(e.message.split('\n')[0]);
      return ['the browser'];
    });
    report.results.push([`${policyTitle}, each says what it needs`,
      wrong.length === 0]);
    if (engine.zoomed) {
      const zoomTitle = `${name}, at a zoom of 200%`;
      const zoomPage = new Page(engine, page.session, (text) => {
        report.failures.push(`${zoomTitle}: ${zoomPage.context}: ${text}`);
      });
      zoomPage.context = 'the README\'s session';
      await zoomedSession(zoomPage, httpUrl, expectations[0]).catch((e) => {
        zoomPage.fail(e.message.split('\n')[0]);
      });
      report.results.push([`${zoomTitle}: it fits, runs the README's ` +
        'session, and its texts keep their contrast', zoomPage.failures === 0]);
    }
    if (engine.turnOffWasm) {
      await engine.turnOffWasm(page.session);
      const checked = new Page(engine, page.session, (text) => {
        report.failures.push(`${withoutWasmTitle}: ${text}`);
      });
      report.results.push(await withoutWasmOf(checked).catch((e) => {
        checked.fail(e.message.split('\n')[0]);
        return [withoutWasmTitle, false];
      }));
    }
  };
  const tasks = [
    inBrowser(report, engine, name, root, engine.start, everything),
  ];
  if (engine.withoutWasm) {
    let result = [withoutWasmTitle, false];
    tasks.push(inBrowser(report, engine, withoutWasmTitle, root,
      engine.withoutWasm, async (page) => {
        result = await withoutWasmOf(page);
      }).then((passed) => [result[0], passed]));
  }
  if (engine.phone) {
    const title = `${name}, on a phone's screen, with touch`;
    tasks.push(inBrowser(report, engine, title, root, engine.phone,
      (page) => phoneSession(page, httpUrl, expectations[0]))
      .then((passed) => [title, passed]));
  }
  const [main, ...others] = await Promise.all(tasks);
  if (!main && report.results.every(([, passed]) => passed)) {
    // What failed was outside every session: the browser, or its start.
    report.results.push([`${name}: the browser`, false]);
  }
  report.results.push(...others);
  return report;
}

// Measures, without judging (no test asserts a time), a paste of 2^20
// characters in each engine: 12, blanks, 18, then Enter; the time from the
// paste event to the program's results and its next wait, and the longest
// gap between two timers of 0 ms meanwhile, in which the page was frozen.
async function measurePaste(name, root, runs) {
  const engine = engines[name];
  const report = { name, failures: [] };
  const figures = [];
  const text = '12' + ' '.repeat(2 ** 20 - 4) + '18';
  await inBrowser(report, engine, name, root, engine.start, async (page) => {
    for (let run = 0; run < runs; run++) {
      await page.session.navigate(httpUrl);
      const { waits } = await page.nextState(0);
      await page.putOnClipboard(text);
      await page.session.execute(`const clock = { gap: 0 };
        const before = arguments[0];
        document.addEventListener('paste', () => {
          clock.pasted = performance.now();
          let last = clock.pasted;
          const tick = () => {
            const now = performance.now();
            clock.gap = Math.max(clock.gap, now - last);
            last = now;
            const e = document.getElementById('terminal');
            if (e.dataset.state === 'waiting' &&
                Number(e.dataset.waits) !== before) {
              // On the page's element: Firefox runs each script of the
              // test in a global of its own.
              document.documentElement.dataset.pasted =
                JSON.stringify([now - clock.pasted, clock.gap]);
            } else {
              setTimeout(tick, 0);
            }
          };
          setTimeout(tick, 0);
        }, { capture: true, once: true });`, waits);
      const keys = engine.keys || {};
      await page.session.press(keys['Control+v'] || 'Control+v', 'Enter');
      const [done, gap] = JSON.parse(await page.until(
        () => document.documentElement.dataset.pasted, null, 25000,
      'the program\'s results after the paste').catch(async (e) => {
        const seen = await page.session.execute(`return [
          document.getElementById('terminal').dataset.state,
          document.getElementById('terminal').dataset.waits];`);
        throw new Error(`${e.message}: ${JSON.stringify(seen)}`);
      }));
      figures.push(`${(done / 1000).toFixed(2)} s (longest gap ` +
        `${Math.round(gap)} ms)`);
    }
  });
  console.log(`${name}: a paste of 2^20 characters, to the results: ` +
    figures.join(', '));
  for (const failure of report.failures) {
    console.error(failure);
  }
  return report.failures.length === 0;
}

async function main() {
  const root = fs.realpathSync(site);
  const measuring = chosen[0] === '--measure-paste';
  const names = chosen.length > Number(measuring) ?
    chosen.slice(Number(measuring)) : Object.keys(engines);
  for (const name of names) {
    if (!engines[name]) {
      console.error(`no engine ${name}: ${Object.keys(engines).join(', ')}`);
      process.exit(2);
    }
  }
  if (measuring) {
    // One engine after the other, each alone on the machine.
    let measured = true;
    for (const name of names) {
      measured = await measurePaste(name, root, 2) && measured;
    }
    process.exitCode = measured ? 0 : 1;
    return;
  }
  const expectations = [];
  for (const session of sessions) {
    expectations.push(await runNative(session.entries));
  }
  const reports = await Promise.all(
    names.map((name) => inEngine(name, root, expectations)));
  let passed = 0;
  let failed = 0;
  for (const report of reports) {
    const after = (ms) => (ms === undefined ? 'none' : `${ms} ms`);
    console.log(`${report.name}: the first prompt after ` +
      `${after(report.times.file)} from the file (the browser's first ` +
      `page), ${after(report.times.http)} over http`);
    for (const [what, ok] of report.results) {
      console.log(`${ok ? 'passed' : 'FAILED'}: ${what}`);
      if (ok) {
        passed++;
      } else {
        failed++;
      }
    }
  }
  for (const report of reports) {
    for (const failure of report.failures) {
      console.error(failure);
    }
  }
  const stray = reports.some((report) => report.failures.length > 0);
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && !stray ? 0 : 1;
}

main().catch((e) => {
  console.error(e);
  process.exitCode = 1;
});
