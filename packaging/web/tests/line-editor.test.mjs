// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The line editor of the page, as a table: each row the keys and events in,
// the entries handed to the program, and the echo written to the terminal
// (each erased cell is a Backspace and an erase of that one cell).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  cellWidth, edit, encode, newState, unicodeVersion,
} from '../site/line-editor.mjs';

const erase = (cells) => '\b\x1b[X'.repeat(cells);
const composed = { type: 'composed' };
const settled = { type: 'settled' };
const typed = (data) => ({ type: 'typed', data });
const output = (text) => ({ type: 'output', text });
const resize = (columns) => ({ type: 'resize', columns });

const rows = [
  {
    name: 'digits and Enter',
    events: ['1', '2', '\r'],
    entries: ['12\n'],
    echo: '12\r\n',
  },
  {
    name: 'Ctrl-J is Enter too',
    events: ['7', '\n'],
    entries: ['7\n'],
    echo: '7\r\n',
  },
  {
    name: 'Backspace',
    events: ['1', '3', '\x7f', '2', '\r'],
    entries: ['12\n'],
    echo: `13${erase(1)}2\r\n`,
  },
  {
    name: 'Ctrl-H is Backspace',
    events: ['1', '3', '\b', '2', '\r'],
    entries: ['12\n'],
    echo: `13${erase(1)}2\r\n`,
  },
  {
    name: 'Backspace on an empty line',
    events: ['\x7f', '1', '\r'],
    entries: ['1\n'],
    echo: '1\r\n',
  },
  {
    name: 'a Tab from the second column, its 7 cells',
    events: ['1', '\t', '\x7f', '2', '\r'],
    entries: ['12\n'],
    echo: `1\t${erase(7)}2\r\n`,
  },
  {
    name: 'a Tab from the first column, its 8 cells',
    events: ['\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(8)}\r\n`,
  },
  {
    name: 'a Tab typed stays in the line',
    events: ['1', '\t', '2', '\r'],
    entries: ['1\t2\n'],
    echo: '1\t2\r\n',
  },
  {
    name: 'a Tab at the last column takes no cell',
    columns: 10,
    events: ['123456789', '\t', '\x7f', '\r'],
    entries: ['123456789\n'],
    echo: '123456789\t\r\n',
  },
  {
    name: 'a Tab after a full row takes no cell',
    columns: 10,
    events: ['1234567890', '\t', '\x7f', '\x7f', '\r'],
    entries: ['123456789\n'],
    echo: `1234567890\t${erase(1)}\r\n`,
  },
  {
    name: 'a Tab from where characters and a wrap left the cursor',
    columns: 10,
    events: ['\tabc\t', '\x7f', '\r'],
    entries: ['\tabc\n'],
    echo: `\tabc\t${erase(7)}\r\n`,
  },
  {
    name: 'a Tab after the program\'s output, from its column',
    events: [output('abc'), '\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(5)}\r\n`,
  },
  {
    name: 'a Tab after the program\'s line',
    events: [output('abc\n'), '\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(8)}\r\n`,
  },
  {
    name: 'a Tab after the program\'s carriage return',
    events: [output('abc\r'), '\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(8)}\r\n`,
  },
  {
    name: 'a Tab after the program\'s Backspace',
    events: [output('abc\b'), '\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(6)}\r\n`,
  },
  {
    name: 'a Tab after the program\'s Backspace at a row\'s start',
    events: [output('\b'), '\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(8)}\r\n`,
  },
  {
    name: 'a Tab after the program\'s controls, which take no cell',
    events: [output('\x07\x7f\x1b'), '\t', '\x7f', '\r'],
    entries: ['\n'],
    echo: `\t${erase(8)}\r\n`,
  },
  {
    name: 'a Tab after typing ahead of the program\'s output, then a resize',
    events: ['12', output('xyz'), resize(10), '\t', '\x7f', '\r'],
    entries: ['12\n'],
    echo: `12\t${erase(6)}\r\n`,
  },
  {
    name: 'a resize after the program\'s output counts the line from its end',
    events: [output('abc'), '1', resize(10), '\t', '\x7f', '\r'],
    entries: ['1\n'],
    echo: `1\t${erase(4)}\r\n`,
  },
  {
    name: 'a wide character, its 2 cells',
    events: ['1', '界', '\x7f', '2', '\r'],
    entries: ['12\n'],
    echo: `1界${erase(2)}2\r\n`,
  },
  {
    name: 'a letter and its combining accent, typed apart',
    events: ['1', 'e', '\u0301', '\x7f', '2', '\r'],
    entries: ['12\n'],
    echo: `1e\u0301${erase(1)}2\r\n`,
  },
  {
    name: 'a letter and two combining marks, at once',
    events: ['a\u0301\u0323', '\x7f', '\r'],
    entries: ['\n'],
    echo: `a\u0301\u0323${erase(1)}\r\n`,
  },
  {
    name: 'an emoji and its skin tone, typed apart',
    events: ['1', '👍', '🏽', '\x7f', '2', '\r'],
    entries: ['12\n'],
    echo: `1👍🏽${erase(2)}2\r\n`,
  },
  {
    name: 'a family of three emoji joined',
    events: ['👩\u200d👩\u200d👧', '\x7f', '\r'],
    entries: ['\n'],
    echo: `👩\u200d👩\u200d👧${erase(6)}\r\n`,
  },
  {
    name: 'a mark after Backspace, with nothing to join, takes a cell',
    events: ['ex', '\x7f', '\u0301', '\x7f', '\r'],
    entries: ['\n'],
    echo: `ex${erase(1)}\u0301${erase(2)}\r\n`,
  },
  {
    name: 'a mark in a cell of its own moves the cursor',
    events: ['ex', '\x7f', '\u0301\t', '\x7f', '\x7f', '\r'],
    entries: ['\n'],
    echo: `ex${erase(1)}\u0301\t${erase(6)}${erase(2)}\r\n`,
  },
  {
    name: 'a grapheme longer than the part of the line looked at first',
    events: [`${'x'.repeat(70)}a${'\u0301'.repeat(70)}`, '\x7f', '\r'],
    entries: [`${'x'.repeat(70)}\n`],
    echo: `${'x'.repeat(70)}a${'\u0301'.repeat(70)}${erase(1)}\r\n`,
  },
  {
    // 80 blanks fill the row; the ninth character wraps, and Backspace
    // erases it and then a blank on the row above.
    name: 'Backspace across a wrapped row',
    events: [' '.repeat(80), '9', '\x7f', '\x7f', '1', '2', '\r'],
    entries: [`${' '.repeat(79)}12\n`],
    echo: `${' '.repeat(80)}9${erase(1)}${erase(1)}12\r\n`,
  },
  {
    name: 'a wide character that does not fit at the row\'s end',
    columns: 10,
    events: ['a'.repeat(9), '界', '\x7f', '\x7f', '\t', '\r'],
    entries: ['aaaaaaaa\t\n'],
    // Back from the next row's start, the terminal skips the cell left
    // empty; the Tab goes from the 9th column to the last.
    echo: `${'a'.repeat(9)}界${erase(2)}${erase(1)}\t\r\n`,
  },
  {
    name: 'a resize, then Backspace over a row that wraps only now',
    events: ['123456789012', resize(10), '\t', '\x7f', '\x7f', '\x7f', '\r'],
    entries: ['1234567890\n'],
    // 12 characters take two rows of 10; the Tab goes from column 2 to 8.
    echo: `123456789012\t${erase(6)}${erase(1)}${erase(1)}\r\n`,
  },
  {
    name: 'Ctrl-U',
    events: ['9', '9', '\x15', '1', '2', '\r'],
    entries: ['12\n'],
    echo: `99${erase(1)}${erase(1)}12\r\n`,
  },
  {
    name: 'Ctrl-U over a Tab and a wide character',
    events: ['\t界', '\x15', '\r'],
    entries: ['\n'],
    echo: `\t界${erase(2)}${erase(8)}\r\n`,
  },
  {
    name: 'Ctrl-D on an empty line: the end of the input',
    events: ['\x04'],
    entries: [''],
    echo: '',
  },
  {
    name: 'Ctrl-D mid-line: the line as it is',
    events: ['1', '2', '\x04', '\x7f', '\r'],
    entries: ['12', '\n'],
    echo: '12\r\n',
  },
  {
    name: 'Ctrl-D twice mid-line: the line, then the end',
    events: ['1', '2', '\x04', '\x04'],
    entries: ['12', ''],
    echo: '12',
  },
  {
    name: 'Ctrl-C: nothing handed over, nothing after taken',
    events: ['1', '\x03', '2', '\r'],
    entries: [],
    echo: '1^C',
    interrupted: true,
  },
  {
    name: 'Ctrl-C in a paste ends it there',
    events: ['12\r3\x034\r'],
    entries: ['12\n'],
    echo: '12\r\n3^C',
    interrupted: true,
  },
  {
    name: 'a paste of two lines',
    events: ['12\r18\r'],
    entries: ['12\n', '18\n'],
    echo: '12\r\n18\r\n',
  },
  {
    name: 'lines typed ahead',
    events: ['1', '2', '\r', '1', '8', '\r', 'q'],
    entries: ['12\n', '18\n'],
    echo: '12\r\n18\r\nq',
  },
  {
    name: 'cursor and function keys are no text',
    events: ['\x1b[A', '\x1b', '\x1bOP', '1', '\r'],
    entries: ['1\n'],
    echo: '1\r\n',
  },
  {
    name: 'other controls are no text',
    events: ['\x01\x7f1\x9b2\x00', '\r'],
    entries: ['12\n'],
    echo: '12\r\n',
  },
  {
    name: 'C1 controls are no text, a no-break space is',
    events: ['\x80\x9f\xa0', '\r'],
    entries: ['\xa0\n'],
    echo: '\xa0\r\n',
  },
  {
    name: 'a composition, then Enter at once',
    events: ['1', composed, typed('\r'), '二', settled],
    entries: ['1二\n'],
    echo: '1二\r\n',
  },
  {
    name: 'a composition, then keys at once, in their order',
    events: [composed, typed('3'), typed('\x7f'), typed('\r'), '12', settled],
    entries: ['12\n'],
    echo: `123${erase(1)}\r\n`,
  },
  {
    name: 'a composition whose text never comes',
    events: ['1', composed, typed('\r'), settled],
    entries: ['1\n'],
    echo: '1\r\n',
  },
  {
    name: 'keys with no composition on its way',
    events: [typed('1'), typed('\r')],
    entries: ['1\n'],
    echo: '1\r\n',
  },
  {
    name: 'keys after the composed text came',
    events: [composed, 'é', typed('1'), typed('\r')],
    entries: ['é1\n'],
    echo: 'é1\r\n',
  },
  {
    name: 'keys after the composition settled',
    events: [composed, typed('1'), settled, typed('2'), typed('\r')],
    entries: ['12\n'],
    echo: '12\r\n',
  },
  {
    name: 'text after the composition settled',
    events: [composed, settled, '1', '\r'],
    entries: ['1\n'],
    echo: '1\r\n',
  },
];

for (const row of rows) {
  test(row.name, () => {
    let state = newState(row.columns ?? 80);
    const entries = [];
    let echo = '';
    let interrupted = false;
    for (const event of row.events) {
      const out = edit(state,
        typeof event === 'string' ? { type: 'data', data: event } : event);
      state = out.state;
      // One count of cells and one resume column for each code point.
      const after = JSON.stringify(event);
      assert.equal(state.cells.length, [...state.line].length,
        `cells after ${after}`);
      assert.equal(state.resume.length, state.cells.length,
        `resume after ${after}`);
      entries.push(...out.entries);
      echo += out.echo;
      interrupted ||= out.interrupted;
    }
    const input = JSON.stringify(row.events);
    assert.deepEqual(entries, row.entries, `entries handed over for ${input}`);
    assert.equal(echo, row.echo, `echo for ${input}`);
    assert.equal(interrupted, row.interrupted ?? false,
      `interrupted for ${input}`);
  });
}

test('an edit leaves the state it was given as it was', () => {
  const before = edit(newState(80), { type: 'data', data: 'ab' }).state;
  const copy = structuredClone(before);
  edit(before, { type: 'data', data: 'c\x7f\x7f\x15d\r' });
  edit(before, { type: 'resize', columns: 4 });
  edit(before, composed);
  assert.deepEqual(before, copy);
});

test('an unknown event is an error', () => {
  assert.throws(() => edit(newState(80), { type: 'key' }),
    /no such event: key/);
});

const widths = [
  ['a', 1], [' ', 1], ['\u00a0', 1], ['\u00ad', 1], ['\u00e9', 1],
  ['\u0300', 0], ['\u0301', 0], ['\u200d', 0], ['\ufe0f', 0],
  ['\u{1F3FD}', 0], ['\u1161', 0], ['\u1100', 2], ['\u115f', 2],
  ['\u2329', 2], ['\u232a', 2], ['\u2e80', 2], ['\u3000', 2],
  ['\u3041', 2], ['\u30ab', 2], ['\u3400', 2], ['界', 2], ['\ua000', 2],
  ['\ua960', 2], ['한', 2], ['\uf900', 2], ['\ufe10', 2], ['\ufe30', 2],
  ['Ａ', 2], ['ｱ', 1], ['\uffe0', 2], ['\u{20000}', 2], ['\u{30000}', 2],
  ['\u{3fffe}', 1], ['👍', 2], ['\u231a', 2],
  ['\u{1F321}', 1], ['\u2603', 1], ['\x07', 0], ['\x7f', 0], ['\x85', 0],
];
test('the cells of each character, as the terminal draws them', () => {
  for (const [c, cells] of widths) {
    const code = c.codePointAt(0);
    assert.equal(cellWidth(code), cells, `cells of U+${code.toString(16)}`);
    // The terminal's own question: a mark after a letter joins it.
    const properties = unicodeVersion.charProperties(code, 1 << 1);
    const hex = code.toString(16);
    assert.equal(properties, cells === 0 ? (1 << 1) | 1 : cells << 1,
      `joined U+${hex}`);
    assert.equal(unicodeVersion.charProperties(code, 0), cells << 1,
      `alone U+${hex}`);
  }
});

const entryRows = [
  ['lines of ASCII, and the end of the input', ['12\n', '', '0x1F 7\n']],
  ['two, three and four bytes a character',
    ['é\n', '界\n', '👍🏽\n', '\u07ff\u0800\uffff']],
  ['lone surrogates, at the end and before a character',
    ['a\ud83d', '\udc4d', '\ud83dx', '\udfff\ud800']],
  ['the edges of each length, and low surrogates after others',
    ['\x7f\x80', '\ud800\udc00', '界\udc4d', '\udc00\udc00', '\udbff\udfff']],
  ['NUL in an entry', ['1\x002\n', '\x00']],
  ['none', []],
];
test('the entries\' bytes, as one encoding each would give them', () => {
  for (const [name, entries] of entryRows) {
    assert.deepEqual(encode(entries).map((bytes) => [...bytes]),
      entries.map((entry) => [...new TextEncoder().encode(entry)]),
      `${name}: ${JSON.stringify(entries)}`);
  }
});
