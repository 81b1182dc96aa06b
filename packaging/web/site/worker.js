// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// Runs gcdlcm.wasm for the page, with the WASI calls it imports (and no
// other: an import more stops it at once, as a link error): standard
// output and standard error go to the page as they are written, and a read
// of standard input waits, on the memory shared with the page, until the
// page hands a line over. Standard input, output and error are a terminal;
// there are no other files.
'use strict';

const success = 0;
const badDescriptor = 8;     // EBADF
const notSupported = 58;     // ENOTSUP
const characterDevice = 2;   // the file type of a terminal
const rightsReadWrite = (1n << 1n) | (1n << 6n);  // fd_read, fd_write

class Exit {
  constructor(status) {
    this.status = status;
  }
}

let memory = null;
let control = null;  // [state, length]: state 1 once a line is handed over
let handed = null;

// The buffers of an iovec array at `iovs`, `count` of them.
function buffers(iovs, count) {
  const view = new DataView(memory.buffer);
  const list = [];
  for (let i = 0; i < count; i++) {
    const base = view.getUint32(iovs + 8 * i, true);
    const length = view.getUint32(iovs + 8 * i + 4, true);
    list.push(new Uint8Array(memory.buffer, base, length));
  }
  return list;
}

function setSize(at, size) {
  new DataView(memory.buffer).setUint32(at, size, true);
}

const wasi = {
  fd_write(fd, iovs, count, written) {
    if (fd !== 1 && fd !== 2) {
      return badDescriptor;
    }
    let size = 0;
    for (const buffer of buffers(iovs, count)) {
      if (buffer.length > 0) {
        postMessage({ output: buffer.slice(), fd });
        size += buffer.length;
      }
    }
    setSize(written, size);
    return success;
  },

  fd_read(fd, iovs, count, read) {
    if (fd !== 0) {
      return badDescriptor;
    }
    const targets = buffers(iovs, count);
    const capacity = targets.reduce((sum, b) => sum + b.length, 0);
    if (capacity === 0) {
      setSize(read, 0);
      return success;
    }
    postMessage({ read: capacity });
    Atomics.wait(control, 0, 0);
    const size = control[1];
    Atomics.store(control, 0, 0);
    let from = 0;
    for (const target of targets) {
      const part = Math.min(target.length, size - from);
      target.set(handed.subarray(from, from + part));
      from += part;
    }
    setSize(read, size);
    return success;
  },

  fd_fdstat_get(fd, stat) {
    if (fd > 2) {
      return badDescriptor;
    }
    const view = new DataView(memory.buffer);
    view.setUint8(stat, characterDevice);
    view.setUint16(stat + 2, 0, true);
    view.setBigUint64(stat + 8, rightsReadWrite, true);
    view.setBigUint64(stat + 16, 0n, true);
    return success;
  },

  // Only a descriptor that is not ready is waited for, and a terminal's
  // read and write here always wait themselves.
  poll_oneoff() {
    return notSupported;
  },

  proc_exit(status) {
    throw new Exit(status);
  },
};

onmessage = (message) => {
  const { module, shared } = message.data;
  control = new Int32Array(shared, 0, 2);
  handed = new Uint8Array(shared, 8);
  const instance = new WebAssembly.Instance(module,
    { wasi_snapshot_preview1: wasi });
  memory = instance.exports.memory;
  let status = 0;
  try {
    instance.exports._start();
  } catch (e) {
    if (!(e instanceof Exit)) {
      throw e;
    }
    status = e.status;
  }
  postMessage({ exit: status });
};
