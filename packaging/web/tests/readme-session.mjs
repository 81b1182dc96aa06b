#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT
// Runs the page's module MODULE under node through the page's own WASI
// calls (site/wasi.mjs), as the page runs it but with no browser: the
// README's session, 12, 18 and q, each handed over only once the program
// waits for it. Its output before each wait and at its end must be
// EXPECTED's (tests/expected/dialogue-12-18.txt) cut at each prompt, its
// status 0: a module that does not suspend at its reads, or that the page
// cannot rewind, fails here.
// Usage: readme-session.mjs MODULE EXPECTED
import { readFileSync } from 'node:fs';
import { run } from '../site/wasi.mjs';

const [file, expectedFile] = process.argv.slice(2);
if (!expectedFile) {
  console.error('usage: readme-session.mjs MODULE EXPECTED');
  process.exit(2);
}
const lines = ['12\n', '18\n', 'q\n'];
const expected = readFileSync(expectedFile, 'utf8');
// The expected output up to each wait: after each prompt's line, and after
// the results, where the closing pause waits.
const cuts = [...expected.matchAll(/\n/g)].map((match) => match.index + 1);
const waitsAt = [cuts[0], cuts[1], expected.length]
  .map((at) => expected.slice(0, at));

const decoder = new TextDecoder();
let output = '';
const seen = [];
let queue = [];
const terminal = {
  write(fd, bytes) {
    output += decoder.decode(bytes, { stream: true });
  },
  take(size) {
    if (queue.length === 0) {
      return null;
    }
    return size === 0 ? new Uint8Array(0) : queue.shift();
  },
  wait() {
    seen.push(output);
    const line = lines.shift();
    if (line !== undefined) {
      queue = [new TextEncoder().encode(line)];
    }
    return Promise.resolve();
  },
  stopped() {
    return null;
  },
};
const module = await WebAssembly.compile(readFileSync(file));
const status = await run(module, terminal);
const fail = (why) => {
  console.error(`readme-session: ${file}: ${why}`);
  process.exit(1);
};
if (JSON.stringify(seen) !== JSON.stringify(waitsAt)) {
  fail(`its output at each wait was ${JSON.stringify(seen)}, ` +
    `not ${JSON.stringify(waitsAt)}`);
}
if (output !== expected || status !== 0) {
  fail(`it wrote ${JSON.stringify(output)} and ended with ${status}, ` +
    `not ${JSON.stringify(expected)} and 0`);
}
