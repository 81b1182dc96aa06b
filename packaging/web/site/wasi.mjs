// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// Runs the page's gcdlcm module on the page's own thread, with the WASI
// calls it imports and no other (an import more stops it at once, as a
// link error). The module was transformed by binaryen's asyncify pass: a
// read of standard input that finds nothing typed yet unwinds the program's
// stack into its memory and returns to the page; once a line is handed
// over, the page rewinds it and the read returns the line. Standard output
// and standard error go to the terminal as they are written. Standard
// input, output and error are a terminal; there are no other files.

const success = 0;
const badDescriptor = 8;     // EBADF
const invalid = 28;          // EINVAL
const characterDevice = 2;   // the file type of a terminal
const rightsReadWrite = (1n << 1n) | (1n << 6n);  // fd_read, fd_write
const clockEvent = 0;
const readEvent = 1;
const writeEvent = 2;
const absoluteTime = 1;      // a clock subscription's flag
const pageSize = 65536;

// What proc_exit throws, to end the program's run with its status.
export class Exit {
  constructor(status) {
    this.status = status;
  }
}

// Runs `module` (a compiled WebAssembly.Module) to its end; resolves to
// its exit status. `terminal` is the page's side:
//   write(fd, bytes)   shows what the program writes, at once
//   take(size)         up to `size` bytes of what was handed over, an empty
//                      array at the end of the input, or null when nothing
//                      is there yet; take(0) takes nothing, but tells so
//   wait()             a promise, resolved once take() may have more
//   stopped()          the status to end with instead of going on after a
//                      wait (Ctrl-C), or null
// `clock` gives the time in milliseconds (performance.now) and `sleep` a
// promise resolved after so many milliseconds, for poll_oneoff's timeouts;
// `instantiate` makes the instance (WebAssembly.instantiate).
export async function run(module, terminal, {
  clock = () => performance.now(),
  sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  instantiate = (...what) => WebAssembly.instantiate(...what),
} = {}) {
  let exports = null;
  let data = 0;          // the asyncify data: where the stack is unwound to
  let waiting = null;    // what an unwound program waits for
  let rewinding = false;
  let deadline = null;   // the end of a poll's timeout, across its wait

  let cached = null;  // a view of the memory, until the memory grows
  const view = () => {
    if (cached?.buffer !== exports.memory.buffer) {
      cached = new DataView(exports.memory.buffer);
    }
    return cached;
  };
  const buffers = (iovs, count) => {
    const list = [];
    const memory = view();
    for (let i = 0; i < count; i++) {
      const base = memory.getUint32(iovs + 8 * i, true);
      const length = memory.getUint32(iovs + 8 * i + 4, true);
      list.push(new Uint8Array(exports.memory.buffer, base, length));
    }
    return list;
  };
  const setSize = (at, size) => view().setUint32(at, size, true);

  // Unwinds the program: its stack goes to the data's buffer, and run()
  // takes over until `promise` settles.
  const suspend = (promise) => {
    const memory = view();
    memory.setUint32(data, data + 8, true);
    memory.setUint32(data + 4, data + pageSize, true);
    exports.asyncify_start_unwind(data);
    waiting = promise;
  };
  // A call made again as the program rewinds is where it unwound.
  const resumed = () => {
    if (rewinding) {
      exports.asyncify_stop_rewind();
      rewinding = false;
    }
  };

  const wasi = {
    fd_write(fd, iovs, count, written) {
      if (fd !== 1 && fd !== 2) {
        return badDescriptor;
      }
      let size = 0;
      for (const buffer of buffers(iovs, count)) {
        if (buffer.length > 0) {
          terminal.write(fd, buffer.slice());
          size += buffer.length;
        }
      }
      setSize(written, size);
      return success;
    },

    fd_read(fd, iovs, count, read) {
      resumed();
      if (fd !== 0) {
        return badDescriptor;
      }
      const targets = buffers(iovs, count);
      const capacity = targets.reduce((sum, b) => sum + b.length, 0);
      if (capacity === 0) {
        setSize(read, 0);
        return success;
      }
      const bytes = terminal.take(capacity);
      if (bytes === null) {
        suspend(terminal.wait());
        return success;
      }
      let from = 0;
      for (const target of targets) {
        const part = bytes.subarray(from, from + target.length);
        target.set(part);
        from += part.length;
      }
      setSize(read, bytes.length);
      return success;
    },

    fd_fdstat_get(fd, stat) {
      if (fd > 2) {
        return badDescriptor;
      }
      const memory = view();
      memory.setUint8(stat, characterDevice);
      memory.setUint16(stat + 2, 0);  // no flags
      memory.setBigUint64(stat + 8, rightsReadWrite, true);
      memory.setBigUint64(stat + 16, 0n);  // no rights to inherit
      return success;
    },

    // Waits until one of the subscriptions is ready: standard input once
    // something was handed over (or the input ended), standard output and
    // error at once, a clock once its time has come.
    poll_oneoff(subscriptions, events, count, eventCount) {
      resumed();
      if (count === 0) {
        return invalid;
      }
      const memory = view();
      const ready = [];
      let timeout = Infinity;
      for (let i = 0; i < count; i++) {
        const at = subscriptions + 48 * i;
        const userdata = memory.getBigUint64(at, true);
        const tag = memory.getUint8(at + 8);
        if (tag === clockEvent) {
          const time = Number(memory.getBigUint64(at + 24, true)) / 1e6;
          const flags = memory.getUint16(at + 40, true);
          timeout = Math.min(timeout, flags & absoluteTime ? 0 : time);
          ready.push({ userdata, tag, error: success, clock: true });
        } else if (tag === readEvent || tag === writeEvent) {
          const fd = memory.getUint32(at + 16, true);
          const can = tag === readEvent ? fd === 0 : fd === 1 || fd === 2;
          if (!can) {
            ready.push({ userdata, tag, error: badDescriptor });
          } else if (tag === writeEvent || terminal.take(0) !== null) {
            ready.push({ userdata, tag, error: success });
          }
        } else {
          return invalid;
        }
      }
      deadline ??= clock() + timeout;
      const now = clock();
      let chosen = ready.filter((event) => !event.clock);
      if (chosen.length === 0) {
        if (now < deadline) {
          const wakes = [terminal.wait()];
          if (deadline !== Infinity) {
            wakes.push(sleep(deadline - now));
          }
          suspend(Promise.race(wakes));
          return success;
        }
        chosen = ready;
      }
      deadline = null;
      chosen.forEach((event, i) => {
        const at = events + 32 * i;
        memory.setBigUint64(at, event.userdata, true);
        memory.setUint16(at + 8, event.error, true);
        memory.setUint8(at + 10, event.tag);
        // The bytes ready and the flags: none that the program reads.
        memory.setBigUint64(at + 16, 0n);
        memory.setUint16(at + 24, 0);
      });
      setSize(eventCount, chosen.length);
      return success;
    },

    proc_exit(status) {
      throw new Exit(status);
    },
  };

  const instance = await instantiate(module, { wasi_snapshot_preview1: wasi });
  exports = instance.exports;
  // A page of memory of the page's own, above all the program has, for
  // its stack while it waits: its allocator takes what it grows later.
  data = exports.memory.grow(1) * pageSize;
  for (;;) {
    try {
      exports._start();
    } catch (e) {
      if (e instanceof Exit) {
        return e.status;
      }
      throw e;
    }
    if (waiting === null) {
      return 0;
    }
    exports.asyncify_stop_unwind();
    await waiting;
    waiting = null;
    const status = terminal.stopped();
    if (status !== null) {
      return status;
    }
    exports.asyncify_start_rewind(data);
    rewinding = true;
  }
}
