// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// Types each session of the table below into the web page, in headless
// Chromium (driven by playwright-core) and headless Firefox (by
// puppeteer-core, through WebDriver BiDi), and compares the terminal's
// lines, trailing spaces included, at every point where the program waits
// and when it ends, and its exit status, with what the native program
// writes given the same bytes, stopped at the same points (where it waits
// in its read). The page is served by a plain static server on 127.0.0.1
// that sends no special headers, so its service worker must isolate it. A
// page that cannot run (opened as a file, without its service worker, or
// without SharedArrayBuffer) must say so; from a host that sends the isolating headers, it runs
// without its service worker.
//   node browser-test.js SITE NATIVE SCREENSHOT
// SITE is the unpacked site's folder, NATIVE the native gcdlcm, SCREENSHOT
// the PNG written of the README's session in Chromium. The browsers are
// chromium and firefox-esr on PATH.
'use strict';

const { chromium } = require('playwright-core');
const puppeteer = require('puppeteer-core');
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const [site, native, screenshot] = process.argv.slice(2);
if (!screenshot) {
  console.error('usage: node browser-test.js SITE NATIVE SCREENSHOT');
  process.exit(2);
}

// An entry: the keys typed (or text pasted, then keys), and the bytes the
// terminal then hands over; '' is the end of the input. Ctrl-C hands over
// nothing: it ends the program.
const line = (text) => ({ keys: [...text, 'Enter'], bytes: text + '\n' });
const endOfInput = { keys: ['Control+KeyD'], bytes: '' };
const interrupt = { keys: ['Control+KeyC'], interrupt: true };
const sessions = [
  { name: 'the README\'s session', entries: [line('12'), line('18'), line('q')] },
  { name: 'hexadecimal and octal on one line', entries: [line('0x1E 014'), line('q')] },
  { name: 'a negative and zero', entries: [line('-4'), line('0'), line('q')] },
  { name: 'a is not a number', entries: [line('x')] },
  { name: 'b is not a number', entries: [line('12'), line('0x')] },
  { name: 'a is out of range', entries: [line('2147483648')] },
  { name: 'b is out of range', entries: [line('1'), line('-2147483649')] },
  { name: 'Ctrl-D before a', entries: [endOfInput] },
  { name: 'Ctrl-D before b, after a blank line', entries: [line('12'), line(''), endOfInput] },
  { name: 'the closing pause through blank lines', entries: [line('12'), line('18'), line(''), line('  '), line('q')] },
  { name: 'Ctrl-D ending the closing pause', entries: [line('12'), line('18'), endOfInput] },
  {
    name: 'Backspace',
    entries: [
      { keys: ['1', '3', 'Backspace', '2', 'Enter'], bytes: '12\n' },
      { keys: ['1', '8', '9', 'Backspace', 'Enter'], bytes: '18\n' },
      line('q'),
    ],
  },
  {
    // 80 blanks fill the terminal's row; the ninth character wraps, and
    // Backspace erases it and then a blank on the row above.
    name: 'Backspace across a wrapped line',
    entries: [
      { keys: [...' '.repeat(80), '9', 'Backspace', 'Backspace', '1', '2', 'Enter'],
        bytes: ' '.repeat(79) + '12\n' },
      line('18'), line('q'),
    ],
  },
  {
    name: 'Ctrl-U',
    entries: [
      { keys: ['9', '9', 'Control+KeyU', '1', '2', 'Enter'], bytes: '12\n' },
      line('18'), line('q'),
    ],
  },
  { name: 'a paste of 12 18', entries: [{ paste: '12 18', keys: ['Enter'], bytes: '12 18\n' }, line('q')] },
  { name: 'a paste of two lines', entries: [{ paste: '12\n18\n', keys: [], bytes: '12\n18\n' }, line('q')] },
  { name: 'Ctrl-C at b', entries: [line('12'), interrupt] },
];
const screenshotSession = 0;

// What the terminal shows of an entry as it is typed.
function echo(entry) {
  return entry.interrupt ? '^C' : entry.bytes;
}

// A static server of `root` on 127.0.0.1, on a free port: a file's bytes
// and its type, and no other header but `headers`.
function serve(root, headers) {
  const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.png': 'image/png', '.txt': 'text/plain',
  };
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (name.endsWith('/')) {
      name += 'index.html';
    }
    const file = path.join(root, path.normalize(name));
    fs.readFile(file, (error, bytes) => {
      if (error || !file.startsWith(root + path.sep)) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        ...headers,
      }).end(bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs the native program on the session's entries through node's pipe, its
// output and error both into one file, in the order written. Before each
// entry it waits until the program waits in its read of the pipe, or ends.
// Returns what it wrote before each entry and after the last, and its exit
// status as a shell gives it.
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
      return /pipe_read|unix_stream_read/.test(fs.readFileSync(`/proc/${child.pid}/wchan`, 'utf8'));
    } catch (e) {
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
    if (entry.interrupt) {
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

// The terminal's lines, from the first to the cursor's: each row up to its
// last cell written (a space written is kept, a cell never written is
// not), a row that continues the one above joined to it.
function screenLines(page) {
  return page.evaluate(() => {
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
    return lines;
  });
}

// What the two drivers do differently.
const drivers = {
  chromium: {
    async launch() {
      return chromium.launch({
        executablePath: onPath('chromium'),
        args: ['--disable-gpu', '--disable-quic', '--no-first-run',
          '--disable-background-networking', '--disable-component-update',
          '--disable-sync'],
      });
    },
    async newPage(browser, options) {
      const context = await browser.newContext({
        viewport: { width: 860, height: 600 }, ...options,
      });
      return context.newPage();
    },
    waitFor(page, test, argument, timeout) {
      return page.waitForFunction(test, argument, { timeout });
    },
    async press(page, key) {
      await page.keyboard.press(key);
    },
    async close(page) {
      await page.context().close();
    },
  },
  firefox: {
    async launch() {
      return puppeteer.launch({
        browser: 'firefox', executablePath: onPath('firefox-esr'),
        headless: true,
      });
    },
    async newPage(browser) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 860, height: 600 });
      return page;
    },
    waitFor(page, test, argument, timeout) {
      return page.waitForFunction(test, { timeout }, argument);
    },
    async press(page, key) {
      const [modifier, code] = key.includes('+') ? key.split('+') : [null, key];
      if (modifier) {
        await page.keyboard.down(modifier);
      }
      await page.keyboard.press(code);
      if (modifier) {
        await page.keyboard.up(modifier);
      }
    },
    async close(page) {
      await page.browserContext().close();
    },
  },
};

// Waits until the page's program waits for a read after the `waits` it has
// made, or ends; returns the state.
async function nextState(driver, page, waits) {
  await driver.waitFor(page, (before) => {
    const screen = document.getElementById('terminal');
    return screen.dataset.state === 'ended' ||
      (screen.dataset.state === 'waiting' && Number(screen.dataset.waits) > before);
  }, waits, 20000);
  return page.$eval('#terminal', (e) => ({
    state: e.dataset.state, waits: Number(e.dataset.waits), status: e.dataset.status,
  }));
}

async function type(driver, page, entry) {
  if (entry.paste !== undefined) {
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      const paste = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
      if (!paste.clipboardData || paste.clipboardData.getData('text/plain') !== text) {
        // Firefox gives a made event data of its own
        Object.defineProperty(paste, 'clipboardData', { value: data });
      }
      document.querySelector('.xterm-helper-textarea').dispatchEvent(paste);
    }, entry.paste);
  }
  for (const key of entry.keys) {
    await driver.press(page, key);
  }
}

const failures = [];
function expectSame(what, actual, expected) {
  if (JSON.stringify(actual) !== JSON.stringify(expected)) {
    failures.push(`${what}:\n  shown:    ${JSON.stringify(actual)}\n  expected: ${JSON.stringify(expected)}`);
    return false;
  }
  return true;
}

// Types one session into the page, whose program has just started, and
// compares it with the native program's run `expected`.
async function runSession(driver, page, session, expected, name) {
  let text = '';
  let waits = 0;
  let state = null;
  for (let i = 0; i < session.entries.length; i++) {
    state = await nextState(driver, page, waits);
    waits = state.waits;
    text += expected.outputs[i];
    if (!expectSame(`${name}: the state before entry ${i + 1}`, state.state, 'waiting') ||
        !expectSame(`${name}: the screen before entry ${i + 1}`, await screenLines(page), text.split('\n'))) {
      return false;
    }
    await type(driver, page, session.entries[i]);
    text += echo(session.entries[i]);
  }
  state = await nextState(driver, page, waits);
  text += expected.outputs[session.entries.length];
  return expectSame(`${name}: the state at the end`, state.state, 'ended') &&
    expectSame(`${name}: the screen at the end`, await screenLines(page), text.split('\n')) &&
    expectSame(`${name}: the exit status`, state.status, String(expected.status));
}

// A page that cannot run must say so, and not wait. Returns what it says.
async function expectCannotRun(driver, page, url, why) {
  try {
    await page.goto(url);
    await driver.waitFor(page, () => document.getElementById('terminal').dataset.state !== 'starting',
      null, 15000);
    const said = await page.$eval('#status', (e) => e.textContent);
    const state = await page.$eval('#terminal', (e) => e.dataset.state);
    if (expectSame(`${why}: the page's state`, state, 'cannot-run') &&
        !said.startsWith('gcdlcm cannot run here: ')) {
      failures.push(`${why}: the page says "${said}"`);
    }
    return said;
  } catch (e) {
    failures.push(`${why}: the page said nothing: ${e.message.split('\n')[0]}`);
    return '';
  }
}

// The full path of the command `name` on PATH.
function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir || '.', name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (e) {
      // not in this folder
    }
  }
  throw new Error(`no ${name} on PATH`);
}

// Runs every session in the browser `name`, one after another in one page,
// each started with the page's button to run the program again. A session
// that fails is followed by a new page.
async function inBrowser(name, url, isolatingUrl, root, expectations, results) {
  const driver = drivers[name];
  const browser = await driver.launch();
  const open = async (options) => {
    const opened = await driver.newPage(browser, options);
    opened.on('pageerror', (e) => failures.push(`${name}: the page threw: ${e.message}`));
    return opened;
  };
  try {
    let page = await open();
    await page.goto(url);
    let fresh = true;  // the program has just started, on a new page
    for (let i = 0; i < sessions.length; i++) {
      const title = `${name}: ${sessions[i].name}`;
      if (!fresh) {
        await page.click('#again');
      }
      let passed = false;
      let timer = null;
      try {
        // A page that hangs answers no key: its session fails.
        passed = await Promise.race([
          runSession(driver, page, sessions[i], expectations[i], title),
          new Promise((resolve, reject) => {
            timer = setTimeout(() => reject(new Error('the page hangs')), 60000);
          }),
        ]);
      } catch (e) {
        failures.push(`${title}: ${e.message.split('\n')[0]}`);
      } finally {
        clearTimeout(timer);
      }
      results.push([title, passed]);
      if (name === 'chromium' && i === screenshotSession) {
        await page.screenshot({ path: screenshot })
          .catch((e) => failures.push(`the screenshot: ${e.message}`));
      }
      fresh = !passed;
      if (!passed) {
        await driver.close(page);
        page = await open();
        await page.goto(url);
      }
    }
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null &&
      self.crossOriginIsolated);
    results.push([`${name}: the page is isolated by its service worker`,
      expectSame(`${name}: the page is isolated by its service worker`, controlled, true)]);
    await driver.close(page);

    const cannotRun = [['opened as a file', {}, 'file://' + path.join(root, 'index.html')]];
    if (name === 'chromium') {  // Playwright's contexts can block service workers
      cannotRun.push(['without its service worker', { serviceWorkers: 'block' }, url]);
      // As a browser without shared memory, from a host that isolates it.
      cannotRun.push(['without SharedArrayBuffer', {}, isolatingUrl,
        () => { delete self.SharedArrayBuffer; }]);
    }
    for (const [why, options, address, before] of cannotRun) {
      const other = await open(options);
      if (before) {
        await other.addInitScript(before);
      }
      const failed = failures.length;
      const said = await expectCannotRun(driver, other, address, `${name}: ${why}`);
      results.push([`${name}: ${why}, it says: ${said}`, failures.length === failed]);
      await driver.close(other);
    }
    if (name === 'chromium') {
      // From a host that sends the headers, it runs without its service
      // worker.
      const title = `${name}: the README's session from a host that isolates the page, without its service worker`;
      const other = await open({ serviceWorkers: 'block' });
      await other.goto(isolatingUrl);
      let passed = false;
      try {
        passed = await runSession(driver, other, sessions[screenshotSession],
          expectations[screenshotSession], title);
      } catch (e) {
        failures.push(`${title}: ${e.message.split('\n')[0]}`);
      }
      results.push([title, passed]);
      await driver.close(other);
    }
  } finally {
    await browser.close();
  }
}

async function main() {
  const root = fs.realpathSync(site);
  const expectations = [];
  for (const session of sessions) {
    expectations.push(await runNative(session.entries));
  }
  const server = await serve(root, {});
  // A host that isolates the page itself.
  const isolating = await serve(root, {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const isolatingUrl = `http://127.0.0.1:${isolating.address().port}/`;
  const results = [];
  try {
    for (const name of Object.keys(drivers)) {
      const started = Date.now();
      try {
        await inBrowser(name, url, isolatingUrl, root, expectations, results);
      } catch (e) {
        failures.push(`${name}: ${e.message.split('\n')[0]}`);
        results.push([`${name} ran`, false]);
      }
      console.log(`${name}: ${Date.now() - started} ms`);
    }
  } finally {
    server.close();
    isolating.close();
  }
  for (const [name, passed] of results) {
    console.log(`${passed ? 'passed' : 'FAILED'}: ${name}`);
  }
  for (const failure of failures) {
    console.error(failure);
  }
  const failed = results.filter(([, passed]) => !passed).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && failures.length === 0 ? 0 : 1;
}

main().catch((e) => {
  console.error(e);
  process.exitCode = 1;
});
