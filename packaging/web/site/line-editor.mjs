// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The line editing of the page's terminal, as a terminal does it for a
// program that reads lines: what is typed is echoed and kept until Enter
// hands the line over. No DOM: `edit(state, event)` returns the next state,
// the text to echo and what is handed to the program, and nothing else.
//
// The terminal (xterm.js) draws each character in as many cells as
// `cellWidth` says, the same function: the page registers it as the
// terminal's Unicode version. Backspace erases one grapheme of the line (a
// Tab, a wide character, a letter with its combining marks, an emoji with
// its modifiers) and exactly the cells that its echo took, so that the
// screen always shows what the program will get.

const tabStop = 8;

// The code points that take no cell (each tested alone): marks, format
// characters, emoji modifiers and Hangul vowels and finals, which join the
// character before them.
const joining = /[\p{Mn}\p{Me}\p{Cf}\u{1F3FB}-\u{1F3FF}\u{1160}-\u{11FF}]/u;
// East Asian wide and full-width characters; emoji shown as such are wide
// too.
const wideRanges = [
  [0x1100, 0x115f], [0x2329, 0x232a], [0x2e80, 0x303e], [0x3041, 0x33ff],
  [0x3400, 0x4dbf], [0x4e00, 0x9fff], [0xa000, 0xa4cf], [0xa960, 0xa97f],
  [0xac00, 0xd7a3], [0xf900, 0xfaff], [0xfe10, 0xfe19], [0xfe30, 0xfe6f],
  [0xff00, 0xff60], [0xffe0, 0xffe6], [0x20000, 0x2fffd], [0x30000, 0x3fffd],
];
const emoji = /\p{Emoji_Presentation}/u;
const widths = new Map();  // what cellWidth found, as it is asked often

// How many cells the terminal gives the code point `code`: 0 for a control
// or a joining mark, 2 for a wide character, otherwise 1.
export function cellWidth(code) {
  if (code < 0x20 || (code >= 0x7f && code < 0xa0)) {
    return 0;
  }
  if (code < 0x300) {
    return 1;
  }
  let width = widths.get(code);
  if (width === undefined) {
    const text = String.fromCodePoint(code);
    if (joining.test(text)) {
      width = 0;
    } else if (emoji.test(text) ||
        wideRanges.some(([first, last]) => code >= first && code <= last)) {
      width = 2;
    } else {
      width = 1;
    }
    widths.set(code, width);
  }
  return width;
}

// The terminal's Unicode version: the cells of `cellWidth`, and a code
// point that takes none joined to the cell before it. `preceding` and the
// result pack a width and whether the code point joins, as xterm.js packs
// them: (width << 1) | join.
export const unicodeVersion = {
  version: 'gcdlcm',
  wcwidth: cellWidth,
  charProperties(code, preceding) {
    let width = cellWidth(code);
    const before = (preceding >> 1) & 3;
    const join = width === 0 && before !== 0;
    if (join) {
      width = before;
    }
    return (width << 1) | (join ? 1 : 0);
  },
};

// The state before anything is typed, for a terminal `columns` wide whose
// cursor is at the start of a row.
export function newState(columns) {
  return {
    columns,
    column: 0,        // the cursor's column; `columns` once a row is full
    joinWidth: 0,     // the last character's cells, 0 after a control
    start: 0,         // the cursor's column where the line began
    line: '',         // the line typed so far
    cells: [],        // for each code point of the line, the cells it took
    resume: [],       // ... and the cursor's column once it is erased
    awaiting: false,  // an input method's text is still to come
    held: [],         // the keys pressed meanwhile, in their order
    interrupted: false,  // after Ctrl-C, which ends the program: no more
  };
}

// Draws the code point `code` at the cursor (column, joinWidth), as the
// terminal does: returns the new cursor, the cells it moved over, and the
// column that a Backspace over it leaves the cursor at.
function draw(cursor, columns, code) {
  const { column } = cursor;
  if (code === 0x09) {
    const next = (Math.floor(column / tabStop) + 1) * tabStop;
    const stop = Math.min(columns - 1, next);
    const moved = column >= columns ? 0 : stop - column;
    return {
      column: column + moved, joinWidth: 0, cells: moved, resume: column,
    };
  }
  const width = cellWidth(code);
  if (width === 0 && cursor.joinWidth !== 0) {
    return { column, joinWidth: cursor.joinWidth, cells: 0, resume: column };
  }
  if (width === 0) {
    // Nothing to join: the terminal gives it a cell of its own.
    return { column: column + 1, joinWidth: 0, cells: 1, resume: column };
  }
  if (column + width > columns) {
    // It goes to the next row; Backspace brings the cursor back to that
    // row's start.
    return { column: width, joinWidth: width, cells: width, resume: 0 };
  }
  return {
    column: column + width, joinWidth: width, cells: width, resume: column,
  };
}

let segmenter = null;  // made once needed: a browser may lack it
const window = 64;

function lastSegment(text) {
  segmenter ??= new Intl.Segmenter();  // graphemes, its default
  let last = null;
  for (const part of segmenter.segment(text)) {
    last = part;
  }
  return last;
}

// The length, in UTF-16 units, of the last grapheme of `text`: that of
// its last `window` units, unless that is all one grapheme, which may then
// begin before them.
function lastGrapheme(text) {
  const from = Math.max(0, text.length - window);
  let last = lastSegment(text.slice(from));
  if (last.index === 0 && from > 0) {
    last = lastSegment(text);
  }
  return last.segment.length;
}

// What a run of text (echo or the program's output) does to the cursor.
function advance(state, text) {
  let cursor = { column: state.column, joinWidth: state.joinWidth };
  for (const c of text) {
    const code = c.codePointAt(0);
    if (c === '\n' || c === '\r') {
      cursor = { column: 0, joinWidth: 0 };
    } else if (c === '\b') {
      cursor = { column: Math.max(0, cursor.column - 1), joinWidth: 0 };
    } else if (printable(c)) {
      cursor = draw(cursor, state.columns, code);
    }
  }
  return { ...state, column: cursor.column, joinWidth: cursor.joinWidth };
}

// The line typed so far, drawn again from its start for a terminal
// `columns` wide: the cells and resume columns of its code points.
function redraw(state, columns) {
  const start = Math.min(state.start, columns);
  let cursor = { column: start, joinWidth: 0 };
  const cells = [];
  const resume = [];
  for (const c of state.line) {
    const drawn = draw(cursor, columns, c.codePointAt(0));
    cells.push(drawn.cells);
    resume.push(drawn.resume);
    cursor = drawn;
  }
  return {
    ...state, columns, start, cells, resume,
    column: cursor.column, joinWidth: cursor.joinWidth,
  };
}

// The result of an edit: the state, what to echo, and the entries handed
// to the program (each a string: a line with its '\n', the line as it was
// when Ctrl-D was pressed, or '' for the end of the input). `interrupted`
// is true after Ctrl-C.
function result(state) {
  return { state, echo: '', entries: [], interrupted: false };
}

// Backspace on `s`, the working copy of an edit's state: the last grapheme
// of the line and its cells, or `all` of it (Ctrl-U).
function erase(s, out, all) {
  if (s.line.length === 0) {
    return;
  }
  const length = all ? s.line.length : lastGrapheme(s.line);
  const count = all
    ? s.cells.length
    : [...s.line.slice(s.line.length - length)].length;
  const taken = s.cells.splice(-count).reduce((sum, n) => sum + n, 0);
  // Back one cell and erase it, cell after cell: erasing to the end of the
  // row instead would undo the row's wrap, and the next Backspace would
  // stop there. Back over a row's start, the terminal goes up to the end
  // of the row above.
  out.echo += '\b\x1b[X'.repeat(taken);
  s.column = s.resume.splice(-count)[0];
  s.joinWidth = 0;
  s.line = s.line.slice(0, s.line.length - length);
}

function hand(s, out, entry) {
  out.entries.push(entry);
  s.line = '';
  s.cells = [];
  s.resume = [];
}

// A character that the line takes: a Tab, or one that is no control.
function printable(c) {
  const control = c < ' ' || c === '\x7f' || (c >= '\x80' && c < '\xa0');
  return c === '\t' || !control;
}

// One key or a run of text, as xterm.js hands it over.
function type(out, data) {
  if (data.startsWith('\x1b') || out.state.interrupted) {
    return;  // a cursor or function key, or Escape
  }
  // A copy of the state that this edit changes as it goes.
  const s = {
    ...out.state,
    cells: [...out.state.cells],
    resume: [...out.state.resume],
  };
  for (const c of data) {
    if (s.interrupted) {
      break;
    }
    if (c === '\r' || c === '\n') {
      out.echo += '\r\n';
      hand(s, out, s.line + '\n');
      s.column = 0;
      s.joinWidth = 0;
      s.start = 0;
    } else if (c === '\x7f' || c === '\b') {
      erase(s, out, false);
    } else if (c === '\x15') {  // Ctrl-U
      erase(s, out, true);
    } else if (c === '\x04') {  // Ctrl-D: the line as it is, or the end
      hand(s, out, s.line);
      s.start = s.column;
    } else if (c === '\x03') {  // Ctrl-C
      out.echo += '^C';
      out.interrupted = true;
      s.interrupted = true;
    } else if (printable(c)) {
      const drawn = draw(s, s.columns, c.codePointAt(0));
      out.echo += c;
      s.line += c;
      s.cells.push(drawn.cells);
      s.resume.push(drawn.resume);
      s.column = drawn.column;
      s.joinWidth = drawn.joinWidth;
    }
  }
  out.state = s;
}

// The next state after `event`, with what to echo and hand over:
//   { type: 'data', data }         keys or pasted text, from xterm.js; after
//                                  'composed', the text the input method
//                                  committed
//   { type: 'composed' }           an input method committed text, which
//                                  the terminal hands over a moment later
//   { type: 'typed', data }        a key pressed meanwhile: it waits for the
//                                  committed text, or for 'settled'
//   { type: 'settled' }            the committed text came or never will
//   { type: 'output', text }       what the program wrote, as drawn
//   { type: 'resize', columns }    the terminal's new width
export function edit(state, event) {
  const out = result(state);
  switch (event.type) {
    case 'data':
      out.state = { ...state, awaiting: false, held: [] };
      for (const data of [event.data, ...state.held]) {
        type(out, data);
      }
      break;
    case 'composed':
      out.state = { ...state, awaiting: true };
      break;
    case 'typed':
      if (state.awaiting) {
        out.state = { ...state, held: [...state.held, event.data] };
      } else {
        type(out, event.data);
      }
      break;
    case 'settled':
      out.state = { ...state, awaiting: false, held: [] };
      for (const data of state.held) {
        type(out, data);
      }
      break;
    case 'output': {
      const moved = advance(state, event.text);
      const start = state.line === '' ? moved.column : state.start;
      out.state = { ...moved, start };
      break;
    }
    case 'resize':
      out.state = redraw(state, event.columns);
      break;
    default:
      throw new Error(`no such event: ${event.type}`);
  }
  return out;
}

// The bytes in UTF-8 of each of `entries`, as TextEncoder writes them (a
// lone surrogate as U+FFFD): one encoding of them all, cut, which is
// quicker for many short lines than one encoding each. A NUL between two
// keeps a lone surrogate at the end of one from pairing with the next's.
export function encode(entries) {
  const bytes = new TextEncoder().encode(entries.join('\0'));
  let at = -1;
  return entries.map((entry) => {
    let size = 0;
    for (let i = 0; i < entry.length; i++) {
      const unit = entry.charCodeAt(i);
      if (unit < 0x80) {
        size += 1;
      } else if (unit < 0x800) {
        size += 2;
      } else if (unit >= 0xd800 && unit < 0xdc00 &&
          (entry.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
        size += 4;
        i++;
      } else {
        size += 3;
      }
    }
    at += 1 + size;
    return bytes.subarray(at - size, at);
  });
}
