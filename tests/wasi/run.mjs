#!/usr/bin/env -S node --no-warnings --experimental-wasi-unstable-preview1
// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT
// Runs a WASI module as a command, as a WASI runtime does, with the same
// standard streams and arguments, no environment and no folders, and exits
// with its exit status:
//   tests/wasi/run.mjs MODULE [ARGUMENT...]
// --no-warnings keeps node's notice that WASI is experimental off the
// module's standard error.
import { readFileSync } from 'node:fs';
import { WASI } from 'node:wasi';

const [file, ...args] = process.argv.slice(2);
const wasi = new WASI({
  version: 'preview1', args: [file, ...args], env: {}, returnOnExit: true,
});
const module = new WebAssembly.Module(readFileSync(file));
const instance = new WebAssembly.Instance(module,
  { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
