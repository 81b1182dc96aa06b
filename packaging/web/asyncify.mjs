#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT
// Writes the page's module: the WASI module INPUT transformed by binaryen's
// asyncify pass (WASM_OPT is its wasm-opt), so that a call of the imports
// below can unwind the program's stack and return to the page, which
// rewinds it later. The pass takes a list that names no import of the
// module without a word, and then transforms too little, so its own report
// (asyncify-verbose) must name each of them as a call that can suspend.
// Usage: asyncify.mjs WASM_OPT INPUT OUTPUT
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

// The calls that wait: a read of standard input, and a poll for it.
const suspending = [
  'wasi_snapshot_preview1.fd_read',
  'wasi_snapshot_preview1.poll_oneoff',
];

const [wasmOpt, input, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: asyncify.mjs WASM_OPT INPUT OUTPUT');
  process.exit(2);
}
const fail = (why) => {
  console.error(`asyncify: ${why}`);
  process.exit(1);
};

const result = spawnSync(wasmOpt, [
  input, '-Oz', '--asyncify',
  `--pass-arg=asyncify-imports@${suspending.join(',')}`,
  '--pass-arg=asyncify-verbose', '-Oz', '-o', output,
], { encoding: 'utf8' });
if (result.error) {
  fail(`${wasmOpt}: ${result.error.message}`);
}
if (result.status !== 0) {
  fail(`${wasmOpt} failed:\n${result.stderr}${result.stdout}`);
}
// A module without names: binaryen calls its Nth imported function
// fimport$N.
const inputModule = new WebAssembly.Module(readFileSync(input));
const functions = WebAssembly.Module.imports(inputModule)
  .filter((item) => item.kind === 'function')
  .map((item) => `${item.module}.${item.name}`);
const reported = [...`${result.stdout}${result.stderr}`
  .matchAll(/fimport\$(\d+) is an import that can change the state/g)]
  .map((match) => functions[Number(match[1])]).sort();
const expected = [...suspending].sort();
if (reported.join() !== expected.join()) {
  fail(`the pass took [${reported.join(', ')}] as the calls that ` +
    `suspend, not [${expected.join(', ')}]`);
}
