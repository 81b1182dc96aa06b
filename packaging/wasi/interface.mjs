#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT
// Prints what a WebAssembly module asks of its runtime and offers it, one
// item a line, sorted:
//   import MODULE NAME KIND
//   export NAME KIND
//   custom NAME            (a custom section: names, producers, debugging)
// Usage: interface.mjs MODULE
import { readFileSync } from 'node:fs';

const bytes = readFileSync(process.argv[2]);
const module = new WebAssembly.Module(bytes);
const lines = [];
for (const item of WebAssembly.Module.imports(module)) {
  lines.push(`import ${item.module} ${item.name} ${item.kind}`);
}
for (const item of WebAssembly.Module.exports(module)) {
  lines.push(`export ${item.name} ${item.kind}`);
}
// WebAssembly's reflection finds a custom section only by a name already
// known, so the names are read from the binary: after its 8-byte header,
// each section is an id and a size, and a custom one (id 0) begins with its
// name's length and the name.
let at = 8;
const leb = () => {
  let value = 0;
  for (let shift = 0; ; shift += 7) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    if (byte < 0x80) return value;
  }
};
while (at < bytes.length) {
  const id = bytes[at++];
  const size = leb();
  const end = at + size;
  if (id === 0) {
    const length = leb();
    lines.push(`custom ${bytes.subarray(at, at + length).toString('latin1')}`);
  }
  at = end;
}
console.log(lines.sort().join('\n'));
