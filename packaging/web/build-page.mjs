#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT
// Writes the page, one self-contained HTML file: the template with the
// program's version, its icon as a data URI, the module in base64, the
// style sheets and the scripts written into it, and the page's own script,
// bundled from its modules. A module here imports only names from modules
// beside it (`import { a, b } from './name.mjs';`) and exports only
// declarations (`export function`, `export const`...); anything else stops
// the build, as does a text that would end its element early.
// Usage: build-page.mjs OUTPUT TEMPLATE VERSION ICON MODULE ENTRY
//          [--style FILE]... [--script FILE]...
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [output, template, version, icon, module, entry, ...rest] =
  process.argv.slice(2);
if (!entry) {
  console.error('usage: build-page.mjs OUTPUT TEMPLATE VERSION ICON MODULE ' +
    'ENTRY [--style FILE]... [--script FILE]...');
  process.exit(2);
}
const fail = (why) => {
  console.error(`build-page: ${why}`);
  process.exit(1);
};
const styles = [];
const scripts = [];
for (let i = 0; i < rest.length; i += 2) {
  const list = { '--style': styles, '--script': scripts }[rest[i]];
  if (!list || rest[i + 1] === undefined) {
    fail(`not an option with its file: ${rest[i]}`);
  }
  list.push(rest[i + 1]);
}

// A library's script, without the comment that points at its source map,
// which the page does not carry.
const library = (file) => readFileSync(file, 'utf8')
  .replace(/\n\/\/# sourceMappingURL=\S+\s*$/, '\n');

// The modules from `start`, each as a function that returns its exports,
// those it imports first, and `start` last, run for its effect.
function bundle(start) {
  const names = new Map();
  const parts = [];
  const variable = (file) =>
    `module_${path.basename(file, '.mjs').replace(/\W/g, '_')}`;
  const visit = (file, chain) => {
    if (names.has(file)) {
      return;
    }
    if (chain.includes(file)) {
      fail(`modules that import each other: ${[...chain, file].join(' ')}`);
    }
    const exported = [];
    const lines = readFileSync(file, 'utf8').split('\n').map((line, n) => {
      const where = `${file}:${n + 1}`;
      const imported =
        /^import \{([^}]*)\} from '(\.\/[\w.-]+\.mjs)';$/.exec(line);
      if (imported) {
        const dependency = path.join(path.dirname(file), imported[2]);
        visit(dependency, [...chain, file]);
        if (/\bas\b/.test(imported[1])) {
          fail(`${where}: an import that renames`);
        }
        return `const {${imported[1]}} = ${variable(dependency)};`;
      }
      if (/^\s*import\b/.test(line)) {
        fail(`${where}: not an import of names from a module beside it`);
      }
      const declared =
        /^export ((?:async )?function\*? |class |const |let )(\w+)/.exec(line);
      if (declared) {
        exported.push(declared[2]);
        return line.slice('export '.length);
      }
      if (/^\s*export\b/.test(line)) {
        fail(`${where}: not an export of a declaration`);
      }
      return line;
    });
    const body = lines.join('\n');
    names.set(file, variable(file));
    parts.push(file === start
      ? `(() => {\n${body}\n})();\n`
      : `const ${variable(file)} = (() => {\n${body}\n` +
        `return { ${exported.join(', ')} };\n})();\n`);
  };
  visit(start, []);
  return `'use strict';\n${parts.join('')}`;
}

const element = (tag, text, file) => {
  if (new RegExp(`</${tag}|<!--`, 'i').test(text)) {
    fail(`${file} holds </${tag} or <!--, which would end its element early`);
  }
  return `<${tag}>\n${text.trimEnd()}\n</${tag}>`;
};
// The template's own placeholders first, then the files written into it.
const replacements = [
  ['@ICON@',
    `data:image/svg+xml;base64,${readFileSync(icon).toString('base64')}`],
  ['@MODULE@', readFileSync(module).toString('base64')],
  ['@VERSION@', version],
  ['<!-- styles -->', styles.map((file) =>
    element('style', readFileSync(file, 'utf8'), file)).join('\n')],
  ['<!-- scripts -->', [
    ...scripts.map((file) => element('script', library(file), file)),
    element('script', bundle(entry), entry),
  ].join('\n')],
];
let page = readFileSync(template, 'utf8');
for (const [placeholder, text] of replacements) {
  if (!page.includes(placeholder)) {
    fail(`${template} has no ${placeholder}`);
  }
  page = page.split(placeholder).join(text);
}
writeFileSync(output, page);
