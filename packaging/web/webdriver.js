// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// A small WebDriver client: the classic commands that the browser test
// sends, to the three engines as each takes them. Chromium and WebKitGTK
// take them over HTTP from their drivers (chromedriver, WebKitWebDriver);
// Firefox takes the same commands over its own Marionette socket, which is
// what a geckodriver would translate them to, so no such driver is needed.
// Each start() launches the browser's processes and resolves to a session;
// session.quit() ends them.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

// The commands: the method and path under /session/ID/ of the HTTP
// protocol, and Marionette's name.
const commands = {
  navigate: ['POST', 'url', 'WebDriver:Navigate'],
  execute: ['POST', 'execute/sync', 'WebDriver:ExecuteScript'],
  performActions: ['POST', 'actions', 'WebDriver:PerformActions'],
  releaseActions: ['DELETE', 'actions', 'WebDriver:ReleaseActions'],
  screenshot: ['GET', 'screenshot', 'WebDriver:TakeScreenshot'],
  setWindowRect: ['POST', 'window/rect', 'WebDriver:SetWindowRect'],
  setTimeouts: ['POST', 'timeouts', 'WebDriver:SetTimeouts'],
  // Chromium's own: a command of the DevTools protocol.
  cdp: ['POST', 'goog/cdp/execute', null],
  // Firefox's own: where scripts run, the page ('content') or the browser
  // itself ('chrome').
  setContext: [null, null, 'Marionette:SetContext'],
};

// The key values of WebDriver's actions, by the name the test gives.
const keys = {
  Enter: '\uE007', Backspace: '\uE003', Tab: '\uE004', Escape: '\uE00C',
  Shift: '\uE008', Control: '\uE009', Insert: '\uE016',
};

class WebDriverError extends Error {}

// How long a command may take: longer than any script's own limit, so that
// only a browser that answers nothing (a page that hangs its thread) meets
// it.
const commandLimit = 60000;

// A session whose commands go through `send(command, parameters)`, which
// resolves to the command's value. `processes` are ended by quit().
class Session {
  constructor(name, send, quit) {
    this.name = name;
    this.send = send;
    this.quitting = quit;
  }

  // Runs `script` (a function's body, with `arguments`) in the page and
  // resolves to its value; a promise it returns is awaited.
  execute(script, ...args) {
    return this.send('execute', { script, args });
  }

  navigate(url) {
    return this.send('navigate', { url });
  }

  // Presses and releases each key of `sequence` in turn: a key's name from
  // `keys`, a character, or 'Control+v' for keys held together.
  async press(...sequence) {
    const actions = [];
    for (const name of sequence) {
      const held = name.length > 1 && name.includes('+') ?
        name.split('+') : [name];
      const values = held.map((key) => keys[key] || key);
      for (const value of values) {
        actions.push({ type: 'keyDown', value });
      }
      for (const value of values.reverse()) {
        actions.push({ type: 'keyUp', value });
      }
    }
    // Every key is up again at the end: nothing to release.
    await this.send('performActions',
      { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // Types each character of `text` as a key.
  type(text) {
    return this.press(...text);
  }

  // A pointer's press and release at the viewport's point (x, y): a click,
  // or with `pointerType` 'touch' a tap.
  async tap(x, y, pointerType = 'mouse', count = 1) {
    const actions = [{ type: 'pointerMove', x: Math.round(x),
      y: Math.round(y), duration: 0 }];
    for (let i = 0; i < count; i++) {
      actions.push({ type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 });
    }
    await this.send('performActions', { actions: [{
      type: 'pointer', id: pointerType, parameters: { pointerType }, actions,
    }] });
    await this.send('releaseActions', {});
  }

  // Firefox only: runs `script` in the browser's own process, with its
  // privileges, as for Services.prefs.
  async inBrowser(script) {
    await this.send('setContext', { value: 'chrome' });
    try {
      return await this.execute(script);
    } finally {
      await this.send('setContext', { value: 'content' });
    }
  }

  // The viewport as a PNG.
  async screenshot() {
    return Buffer.from(await this.send('screenshot', {}), 'base64');
  }

  async quit() {
    await this.quitting();
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Resolves once `test()` is true, polled every 20 ms, or rejects with
// `what` after `ms`, or at once if `child` ends first.
async function until(test, what, ms, child) {
  const limit = Date.now() + ms;
  for (;;) {
    if (child && child.exitCode !== null) {
      throw new WebDriverError(
        `${what}: it ended with status ${child.exitCode}`);
    }
    const value = await test();
    if (value) {
      return value;
    }
    if (Date.now() > limit) {
      throw new WebDriverError(`${what}: not within ${ms / 1000} s`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A process of the browser's, ended with its process group.
function launch(command, args, options = {}) {
  const child = childProcess.spawn(command, args, {
    stdio: ['ignore', 'ignore', 'pipe'], detached: true, ...options,
  });
  child.log = '';
  if (child.stderr) {
    child.stderr.on('data', (data) => {
      child.log = (child.log + data).slice(-4000);
    });
  }
  child.on('error', (e) => {
    child.log += String(e);
  });
  return child;
}

async function end(child) {
  if (child.exitCode !== null || child.signalCode !== null) {
    return;
  }
  const gone = new Promise((resolve) => child.on('exit', resolve));
  try {
    process.kill(-child.pid, 'SIGTERM');
  } catch {
    return;  // gone already
  }
  const timer = setTimeout(() => {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {
      // gone meanwhile
    }
  }, 3000);
  await gone;
  clearTimeout(timer);
}

// A folder of the browser's own, its temporary folder (TMPDIR) and
// profile, removed when it has ended: the browsers leave files there.
function scratch(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `gcdlcm-${name}-`));
  return {
    dir,
    env: { ...process.env, TMPDIR: dir },
    remove: () => fs.rmSync(dir, { recursive: true, force: true }),
  };
}

// A session of a driver that speaks HTTP on `port`; quit() ends the
// `processes`, last first, and removes the folder `own`.
async function httpSession(name, port, capabilities, processes, own) {
  const base = `http://127.0.0.1:${port}/session`;
  const request = async (method, url, body) => {
    const response = await fetch(url, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(commandLimit),
    });
    const answer = await response.json();
    if (!response.ok) {
      const value = answer.value || {};
      throw new WebDriverError(`${value.error}: ${value.message}`);
    }
    return answer.value;
  };
  const ending = async () => {
    for (const child of processes.reverse()) {
      await end(child);
    }
    own.remove();
  };
  let id = null;
  try {
    id = (await request('POST', base,
      { capabilities: { alwaysMatch: capabilities } })).sessionId;
  } catch (e) {
    await ending();
    throw e;
  }
  const send = (command, parameters) => {
    const [method, where] = commands[command];
    return request(method, `${base}/${id}/${where}`,
      method === 'POST' ? parameters : undefined);
  };
  const quit = async () => {
    await request('DELETE', `${base}/${id}`).catch(() => {});
    await ending();
  };
  return new Session(name, send, quit);
}

// Chromium, headless, through chromedriver. `options` are merged into
// goog:chromeOptions; `args` are the browser's command line.
async function chromium({ args = [], options = {}, proxy } = {}) {
  const own = scratch('chromium');
  const driver = launch('chromedriver', ['--port=0'],
    { stdio: ['ignore', 'pipe', 'pipe'], env: own.env });
  let said = '';
  driver.stdout.on('data', (data) => {
    said += data;
  });
  let port;
  try {
    const started = /started successfully on port (\d+)/;
    port = await until(() => (started.exec(said) || [])[1],
      'chromedriver did not start', 10000, driver);
  } catch (e) {
    await end(driver);
    own.remove();
    throw e;
  }
  const capabilities = {
    'goog:chromeOptions': {
      binary: '/usr/bin/chromium',
      args: ['--headless=new', '--disable-gpu', '--no-first-run',
        '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--disable-quic',
        // Its sandbox will not start as root.
        ...(process.getuid() === 0 ? ['--no-sandbox'] : []), ...args],
      ...options,
    },
  };
  if (proxy) {
    capabilities.proxy = proxy;
  }
  return httpSession('chromium', port, capabilities, [driver], own);
}

// WebKitGTK's MiniBrowser, through WebKitWebDriver, on an X display of its
// own (Xvfb, on the first free display number). `env` is added to the
// browser's environment.
async function webkit({ proxy, env = {} } = {}) {
  const display = launch('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let number = '';
  display.stdio[3].on('data', (data) => {
    number += data;
  });
  const own = scratch('webkit');
  let driver = null;
  try {
    await until(() => number.endsWith('\n'), 'Xvfb did not start', 10000,
      display);
    const port = await freePort();
    driver = launch('WebKitWebDriver', [`--port=${port}`], {
      env: { ...own.env, DISPLAY: `:${number.trim()}`, ...env },
    });
    await until(() => new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.on('error', () => resolve(false));
    }), 'WebKitWebDriver did not start', 10000, driver);
    const capabilities = {
      'webkitgtk:browserOptions': {
        binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
        args: ['--automation'],
      },
    };
    if (proxy) {
      capabilities.proxy = proxy;
    }
    return await httpSession('webkit', port, capabilities,
      [display, driver], own);
  } catch (e) {
    if (driver) {
      await end(driver);
    }
    await end(display);
    own.remove();
    throw e;
  }
}

// Marionette's protocol: each message is its length in decimal, a colon,
// and JSON; a command is [0, id, name, parameters], its answer
// [1, id, error, result].
function marionette(port) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.setNoDelay(true);
    let buffer = Buffer.alloc(0);
    let hello = null;
    const waiting = new Map();
    let next = 1;
    socket.on('data', (data) => {
      buffer = Buffer.concat([buffer, data]);
      for (;;) {
        const colon = buffer.indexOf(':');
        if (colon < 0) {
          return;
        }
        const length = Number(buffer.subarray(0, colon).toString());
        if (buffer.length < colon + 1 + length) {
          return;
        }
        const message = JSON.parse(
          buffer.subarray(colon + 1, colon + 1 + length));
        buffer = buffer.subarray(colon + 1 + length);
        if (!hello) {
          hello = message;
          resolve({ send, close: () => socket.destroy() });
        } else {
          const [, id, error, result] = message;
          if (!waiting.has(id)) {
            continue;  // given up on
          }
          const { resolve: answered, reject: failed } = waiting.get(id);
          waiting.delete(id);
          if (error) {
            failed(new WebDriverError(`${error.error}: ${error.message}`));
          } else {
            answered(result);
          }
        }
      }
    });
    socket.on('error', (e) => {
      reject(e);
      for (const { reject: failed } of waiting.values()) {
        failed(e);
      }
    });
    socket.on('close', () => {
      for (const { reject: failed } of waiting.values()) {
        failed(new WebDriverError('Firefox closed its Marionette socket'));
      }
      waiting.clear();
    });
    function send(name, parameters) {
      const id = next++;
      const text = Buffer.from(JSON.stringify([0, id, name, parameters]));
      // One write, sent at once, or the answer waits for a delayed ACK.
      socket.write(Buffer.concat([Buffer.from(`${text.length}:`), text]));
      return new Promise((answered, failed) => {
        const timer = setTimeout(() => {
          waiting.delete(id);
          failed(new WebDriverError(
            `${name}: no answer within ${commandLimit / 1000} s`));
        }, commandLimit);
        waiting.set(id, {
          resolve: (value) => {
            clearTimeout(timer);
            answered(value);
          },
          reject: (error) => {
            clearTimeout(timer);
            failed(error);
          },
        });
      });
    }
  });
}

// Firefox ESR, headless, with Marionette on a port of its choosing, which
// it writes into its profile. `prefs` go into the profile too.
async function firefox({ prefs = {}, proxy } = {}) {
  // Marionette takes no proxy capability: the profile's settings name it.
  const [proxyHost, proxyPort] = proxy ? proxy.httpProxy.split(':') : [];
  const proxying = proxy ? {
    'network.proxy.type': 1,
    'network.proxy.http': proxyHost,
    'network.proxy.http_port': Number(proxyPort),
    'network.proxy.no_proxies_on': '',
  } : {};
  const own = scratch('firefox');
  const profile = path.join(own.dir, 'profile');
  fs.mkdirSync(profile);
  const settings = {
    'marionette.port': 0,
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.startup.page': 0,
    'datareporting.policy.dataSubmissionEnabled': false,
    'toolkit.telemetry.reportingpolicy.firstRun': false,
    'app.update.enabled': false,
    'browser.aboutwelcome.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'browser.safebrowsing.update.enabled': false,
    'extensions.update.enabled': false,
    'browser.newtabpage.enabled': false,
    ...proxying,
    ...prefs,
  };
  fs.writeFileSync(path.join(profile, 'user.js'), Object.entries(settings)
    .map(([name, value]) =>
      `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
    .join(''));
  const browser = launch('firefox-esr', ['--headless', '--no-remote',
    '--marionette',
    '--remote-allow-system-access', '--profile', profile, 'about:blank'],
  { env: { ...own.env, MOZ_CRASHREPORTER_DISABLE: '1' } });
  const quitBrowser = async () => {
    await end(browser);
    own.remove();
  };
  try {
    const portFile = path.join(profile, 'MarionetteActivePort');
    const port = await until(() => {
      try {
        return Number(fs.readFileSync(portFile, 'utf8').trim()) || null;
      } catch {
        return null;
      }
    }, 'Firefox did not open its Marionette port', 20000, browser);
    const connection = await marionette(port);
    await connection.send('WebDriver:NewSession',
      { capabilities: { alwaysMatch: {} } });
    const send = async (command, parameters) => {
      const result = await connection.send(commands[command][2], parameters);
      return result && typeof result === 'object' && 'value' in result &&
        Object.keys(result).length === 1 ? result.value : result;
    };
    const quit = async () => {
      await connection.send('WebDriver:DeleteSession', {}).catch(() => {});
      connection.close();
      await quitBrowser();
    };
    return new Session('firefox', send, quit);
  } catch (e) {
    await quitBrowser();
    throw e;
  }
}

module.exports = { chromium, firefox, webkit, WebDriverError };
