// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// The page's WASI calls, run by a stand-in for a module transformed by
// asyncify: a script of calls that, like the module, unwinds when a call
// starts an unwind, and on the rewind makes again the calls it made before
// (here: replays their results) up to the one that unwound, which it makes
// again for real.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { run } from '../site/wasi.mjs';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const unwinding = Symbol('unwinding');

// An instance whose _start runs `script(program)`; `program` makes the
// module's calls through memory, as the module does.
function fakeInstance(script, imports, log) {
  const memory = new WebAssembly.Memory({ initial: 1 });
  let state = 'normal';
  let replay = [];   // the results of the calls made before the unwind
  let made = [];
  const exports = {
    memory,
    asyncify_start_unwind(data) {
      const view = new DataView(memory.buffer);
      const from = view.getUint32(data, true) - data;
      const to = view.getUint32(data + 4, true) - data;
      log.push(`unwind ${from} ${to}`);
      assert.ok(data >= 65536, 'the data lie above what the program has');
      state = 'unwinding';
    },
    asyncify_stop_unwind() {
      assert.equal(state, 'unwinding');
      state = 'normal';
    },
    asyncify_start_rewind() {
      assert.equal(state, 'normal');
      state = 'rewinding';
    },
    asyncify_stop_rewind() {
      assert.equal(state, 'rewinding');
      state = 'normal';
    },
    _start() {
      replay = made;
      made = [];
      const replaying = () =>
        state === 'rewinding' && made.length < replay.length;
      const call = (name, ...args) => {
        if (replaying()) {
          made.push(replay[made.length]);
          return made[made.length - 1];
        }
        const result = imports.wasi_snapshot_preview1[name](...args);
        if (state === 'unwinding') {
          throw unwinding;
        }
        assert.equal(state, 'normal', `${name} stopped the rewind`);
        made.push(result);
        return result;
      };
      const view = () => new DataView(memory.buffer);
      const program = {
        call,
        // What the program does besides its calls, done once.
        note(text) {
          if (replaying()) {
            made.push(undefined);
          } else {
            log.push(text);
            made.push(undefined);
          }
        },
        view,
        bytes: (at, size) => new Uint8Array(memory.buffer, at, size),
        // A read into buffers of these sizes: [errno, text].
        read(sizes, fd = 0) {
          let at = 1024;
          sizes.forEach((size, i) => {
            view().setUint32(100 + 8 * i, at, true);
            view().setUint32(104 + 8 * i, size, true);
            at += size;
          });
          // A buffer after the last, which the call must not take.
          view().setUint32(100 + 8 * sizes.length, 2000, true);
          view().setUint32(104 + 8 * sizes.length, 5, true);
          const errno = call('fd_read', fd, 100, sizes.length, 200);
          const size = view().getUint32(200, true);
          return [errno, decoder.decode(program.bytes(1024, size))];
        },
        write(fd, ...texts) {
          let at = 4096;
          texts.forEach((text, i) => {
            const bytes = encoder.encode(text);
            program.bytes(at, bytes.length).set(bytes);
            view().setUint32(300 + 8 * i, at, true);
            view().setUint32(304 + 8 * i, bytes.length, true);
            at += bytes.length;
          });
          view().setUint32(300 + 8 * texts.length, 0, true);
          view().setUint32(304 + 8 * texts.length, 5, true);
          const errno = call('fd_write', fd, 300, texts.length, 400);
          return [errno, view().getUint32(400, true)];
        },
      };
      try {
        script(program);
      } catch (e) {
        if (e !== unwinding) {
          throw e;
        }
      }
    },
  };
  return { exports };
}

// A terminal with `lines` to hand over, one after each wait (null: none
// yet, '' the end of the input); it logs what happens.
function fakeTerminal(lines, log, stopAfter = Infinity) {
  const queue = [];
  let waits = 0;
  return {
    // The bytes are kept as they came and read at the end: the program
    // may write others into the same buffer meanwhile.
    write(fd, bytes) {
      log.push({ fd, bytes });
    },
    take(size) {
      if (queue.length === 0) {
        return null;
      }
      if (size === 0) {
        return new Uint8Array(0);
      }
      const entry = queue.shift();
      if (entry.length > size) {
        queue.unshift(entry.subarray(size));
      }
      return entry.subarray(0, size);
    },
    wait() {
      log.push('wait');
      waits++;
      return Promise.resolve().then(() => {
        if (lines.length > 0) {
          queue.push(encoder.encode(lines.shift()));
        }
      });
    },
    stopped() {
      return waits > stopAfter ? 130 : null;
    },
    queue,
  };
}

async function session(script, {
  lines = [], ready = [], stopAfter, clock, sleep,
} = {}) {
  const log = [];
  const terminal = fakeTerminal(lines, log, stopAfter);
  terminal.queue.push(...ready.map((line) => encoder.encode(line)));
  const status = await run('module', terminal, {
    clock, sleep,
    instantiate: (module, imports) => {
      assert.equal(module, 'module');
      return fakeInstance(script, imports, log);
    },
  });
  return {
    status,
    log: log.map((item) => (typeof item === 'string'
      ? item
      : `write ${item.fd} ${decoder.decode(item.bytes)}`)),
  };
}

const rows = [
  {
    name: 'a write is shown at once, before the read waits',
    script: (p) => {
      p.write(2, 'x');
      p.write(1, 'input a ', '\n');
      p.note(`read ${JSON.stringify(p.read([16]))}`);
    },
    lines: ['12\n'],
    log: ['write 2 x', 'write 1 input a ', 'write 1 \n', 'wait',
      'unwind 8 65536', 'read [0,"12\\n"]'],
  },
  {
    name: 'a read of what is there already does not wait',
    script: (p) => p.note(`read ${JSON.stringify(p.read([16]))}`),
    ready: ['7\n'],
    log: ['read [0,"7\\n"]'],
  },
  {
    name: 'a read takes no more than its buffers hold, the rest later',
    script: (p) => {
      p.note(`read ${JSON.stringify(p.read([2, 1]))}`);
      p.note(`read ${JSON.stringify(p.read([8]))}`);
    },
    lines: ['12345\n'],
    log: ['wait', 'unwind 8 65536', 'read [0,"123"]', 'read [0,"45\\n"]'],
  },
  {
    name: 'reads that wait twice, and the calls between them',
    script: (p) => {
      p.note(`read ${JSON.stringify(p.read([16]))}`);
      p.write(2, 'b');
      p.note(`read ${JSON.stringify(p.read([16]))}`);
    },
    lines: ['1\n', '2\n'],
    log: ['wait', 'unwind 8 65536', 'read [0,"1\\n"]', 'write 2 b', 'wait',
      'unwind 8 65536', 'read [0,"2\\n"]'],
  },
  {
    name: 'the end of the input: a read of nothing',
    script: (p) => p.note(`read ${JSON.stringify(p.read([16]))}`),
    lines: [''],
    log: ['wait', 'unwind 8 65536', 'read [0,""]'],
  },
  {
    name: 'a read into no buffer takes nothing and does not wait',
    script: (p) => p.note(`read ${JSON.stringify(p.read([0]))}`),
    log: ['read [0,""]'],
  },
  {
    name: 'only standard input is read, only output and error written',
    script: (p) => {
      p.note(`read ${JSON.stringify(p.read([4], 1))}`);
      p.note(`write ${JSON.stringify(p.write(0, 'x'))}`);
      p.note(`write ${JSON.stringify(p.write(3, 'x'))}`);
      p.note(`write ${JSON.stringify(p.write(1, 'ab', '', 'c'))}`);
    },
    log: ['read [8,""]', 'write [8,0]', 'write [8,0]', 'write 1 ab',
      'write 1 c', 'write [0,3]'],
  },
  {
    name: 'standard input, output and error are terminals, no other is open',
    script: (p) => {
      for (const fd of [0, 1, 2, 3]) {
        // fs_filetype, fs_flags, fs_rights_base, fs_rights_inheriting, and
        // what lies around them
        p.bytes(496, 32).fill(0xff);
        const errno = p.call('fd_fdstat_get', fd, 500);
        const fields = [p.view().getUint8(500), p.view().getUint16(502, true),
          p.view().getBigUint64(508, true), p.view().getBigUint64(516, true),
          p.view().getUint32(496, true), p.view().getUint32(524, true)];
        const hex = fields.map((n) => n.toString(16)).join(' ');
        p.note(`fdstat ${fd} ${errno} ${hex}`);
      }
    },
    log: ['fdstat 0 0 2 0 42 0 ffffffff ffffffff',
      'fdstat 1 0 2 0 42 0 ffffffff ffffffff',
      'fdstat 2 0 2 0 42 0 ffffffff ffffffff',
      'fdstat 3 8 ff ffff ffffffffffffffff ffffffffffffffff ffffffff ffffffff'],
  },
  {
    name: 'proc_exit ends the run with its status',
    script: (p) => {
      p.call('proc_exit', 1);
      p.write(1, 'never');
    },
    status: 1,
    log: [],
  },
  {
    name: 'a trap of the program is no exit',
    script: () => {
      throw new WebAssembly.RuntimeError('unreachable');
    },
    rejects: /unreachable/,
  },
  {
    name: 'Ctrl-C while the program waits ends it with 130',
    script: (p) => {
      p.read([16]);
      p.note('went on');
    },
    lines: ['1\n'],
    stopAfter: 0,
    status: 130,
    log: ['wait', 'unwind 8 65536'],
  },
];

for (const row of rows) {
  test(row.name, async () => {
    if (row.rejects) {
      await assert.rejects(session(row.script, row), row.rejects);
      return;
    }
    const { status, log } = await session(row.script, row);
    assert.deepEqual(log, row.log, `the calls of ${row.script}`);
    assert.equal(status, row.status ?? 0, `the status of ${row.script}`);
  });
}

// poll_oneoff: subscriptions of 48 bytes at 2048, events of 32 at 3072.
function subscribe(p, list) {
  list.forEach(({ tag, fd = 0, timeout = 0, flags = 0 }, i) => {
    const at = 2048 + 48 * i;
    p.view().setBigUint64(at, BigInt(i + 10), true);
    p.view().setUint8(at + 8, tag);
    p.view().setUint32(at + 16, fd, true);
    p.view().setBigUint64(at + 24, BigInt(timeout), true);
    p.view().setUint16(at + 40, flags, true);
  });
  p.bytes(3040, 128).fill(0xff);
  const errno = p.call('poll_oneoff', 2048, 3072, list.length, 600);
  const count = p.view().getUint32(600, true);
  const events = [];
  for (let i = 0; i < count && errno === 0; i++) {
    // userdata, error, type, and the bytes ready and flags, 0
    const at = 3072 + 32 * i;
    const view = p.view();
    const none = view.getBigUint64(at + 16, true) === 0n &&
      view.getUint16(at + 24, true) === 0;
    const userdata = view.getBigUint64(at, true);
    const error = view.getUint16(at + 8, true);
    events.push(`${userdata}:${error}:${view.getUint8(at + 10)}` +
      `${none ? '' : ':?'}`);
  }
  return `poll ${errno} ${events.join(' ')}`.trim();
}

const clock = { tag: 0, timeout: 5e6 };  // 5 ms
const readIn = { tag: 1, fd: 0 };
const pollRows = [
  {
    name: 'input there already',
    subscriptions: [readIn, clock],
    ready: ['1\n'],
    log: ['poll 0 10:0:1'],
  },
  {
    name: 'input to come',
    subscriptions: [readIn],
    lines: ['1\n'],
    log: ['wait', 'unwind 8 65536', 'poll 0 10:0:1'],
    slept: [],
  },
  {
    name: 'a write, ready at once',
    subscriptions: [{ tag: 2, fd: 1 }, readIn],
    log: ['poll 0 10:0:2'],
  },
  {
    name: 'writes to output and error',
    subscriptions: [{ tag: 2, fd: 1 }, { tag: 2, fd: 2 }],
    log: ['poll 0 10:0:2 11:0:2'],
  },
  {
    name: 'a descriptor not open',
    subscriptions: [{ tag: 1, fd: 4 }],
    log: ['poll 0 10:8:1'],
  },
  {
    name: 'a write to standard input',
    subscriptions: [{ tag: 2, fd: 0 }],
    log: ['poll 0 10:8:2'],
  },
  {
    name: 'a timeout that passes',
    subscriptions: [readIn, clock],
    log: ['wait', 'unwind 8 65536', 'poll 0 11:0:0'],
    slept: [5],
  },
  {
    name: 'an absolute time, taken as come',
    subscriptions: [{ tag: 0, timeout: 1, flags: 1 }],
    log: ['poll 0 10:0:0'],
    slept: [],
  },
  { name: 'no subscription', subscriptions: [], log: ['poll 28'] },
  { name: 'an unknown one', subscriptions: [{ tag: 3 }], log: ['poll 28'] },
];
for (const row of pollRows) {
  test(`poll_oneoff: ${row.name}`, async () => {
    let now = 100;
    const slept = [];
    const poll = (p) => p.note(subscribe(p, row.subscriptions));
    const { log } = await session(poll, {
      ...row,
      clock: () => now,
      sleep: async (ms) => {
        slept.push(ms);
        now += ms;
      },
    });
    const input = JSON.stringify(row.subscriptions);
    assert.deepEqual(log, row.log, `the calls of ${input}`);
    if (row.slept) {
      assert.deepEqual(slept, row.slept, `the sleeps of ${input}`);
    }
  });
}

test('poll_oneoff sleeps until its timeout, by the page\'s timer', async () => {
  const log = [];
  const terminal = {
    ...fakeTerminal([], log),
    wait: () => new Promise(() => {}),
  };
  const poll = (p) => p.note(subscribe(p, [readIn, clock]));
  const status = await run('module', terminal, {
    instantiate: (module, imports) => fakeInstance(poll, imports, log),
  });
  // One wait, not one after another until the time has come.
  assert.deepEqual(log, ['unwind 8 65536', 'poll 0 11:0:0']);
  assert.equal(status, 0);
});

test('a module that imports a call the page lacks does not run', async () => {
  // (module (import "wasi_snapshot_preview1" "path_open" (func)))
  const name = (text) => [text.length, ...new TextEncoder().encode(text)];
  const imports = [1, ...name('wasi_snapshot_preview1'), ...name('path_open'),
    0, 0];
  const bytes = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0,
    1, 4, 1, 0x60, 0, 0, 2, imports.length, ...imports]);
  const module = await WebAssembly.compile(bytes);
  await assert.rejects(run(module, fakeTerminal([], [])),
    WebAssembly.LinkError);
});
