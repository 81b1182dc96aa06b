// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/system.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif
#if !defined(_WIN32) && !defined(__wasi__)
#include <csignal>
#endif

namespace gcdlcm {
namespace {

// The streams' contexts point at their file descriptors.
int standard_input = 0;
int standard_output = 1;
int standard_error = 2;

int descriptor_of(void* context) { return *static_cast<const int*>(context); }

#ifdef _WIN32

// Windows reads in chunks of at most an unsigned int, and writes in text mode,
// turning each line feed into a carriage return and a line feed. Input is
// read in binary mode: the stream drops carriage returns and stops at 0x1A
// itself, the same way for a console, a pipe and a file.
constexpr std::size_t largest_transfer = 1U << 30;

std::ptrdiff_t read_some(int descriptor, char* buffer, std::size_t capacity) {
  const auto count = static_cast<unsigned>(
      capacity < largest_transfer ? capacity : largest_transfer);
  return _read(descriptor, buffer, count);
}

std::ptrdiff_t write_some(int descriptor, const char* bytes, std::size_t size) {
  const auto count =
      static_cast<unsigned>(size < largest_transfer ? size : largest_transfer);
  return _write(descriptor, bytes, count);
}

bool is_console(int descriptor) { return _isatty(descriptor) != 0; }

void prepare_platform() { _setmode(standard_input, _O_BINARY); }

// _isatty also holds for other character devices, such as NUL; only a
// console has a console mode.
bool is_console_handle(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

// Windows' C runtime has no non-blocking descriptors (O_NONBLOCK): its reads
// and writes block, and there is nothing to wait for.
bool wait_until_ready(int /*descriptor*/, bool /*for_writing*/) {
  return false;
}

#else

std::ptrdiff_t read_some(int descriptor, char* buffer, std::size_t capacity) {
  return ::read(descriptor, buffer, capacity);
}

std::ptrdiff_t write_some(int descriptor, const char* bytes, std::size_t size) {
  return ::write(descriptor, bytes, size);
}

bool is_console(int descriptor) { return ::isatty(descriptor) != 0; }

#ifdef __wasi__
// WASI has no signals: a write to a closed pipe fails with EPIPE, which is
// reported as any failed write is.
void prepare_platform() {}
#else
// Without this, a write to a closed pipe would end the process by a signal
// before the failure could be reported.
void prepare_platform() { static_cast<void>(std::signal(SIGPIPE, SIG_IGN)); }
#endif

// Waits until `descriptor` can be read, or written when `for_writing` is set.
// Returns false when it cannot wait.
bool wait_until_ready(int descriptor, bool for_writing) {
  const short events = for_writing ? POLLOUT : POLLIN;
  pollfd ready = {descriptor, events, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

#endif

// Returns true when a call on `descriptor` that returned `result` failed and
// may be made again: when a signal cut it short, or when the descriptor is
// non-blocking and was not ready, and now is. The program that started this
// one may have left a pipe non-blocking (Python's os.set_blocking does), and
// a program that crashed may have left a terminal so: nothing is wrong there.
// Only a negative result is a failure, and only then does errno say why: after
// a call that did not fail, such as a read that returns 0 at the end of the
// input, errno holds what an earlier call left there, the EAGAIN of a read
// that found nothing yet among them.
bool may_try_again(std::ptrdiff_t result, int descriptor, bool for_writing) {
  if (result >= 0) {
    return false;
  }
  const int error = errno;
  return error == EINTR || ((error == EAGAIN || error == EWOULDBLOCK) &&
                            wait_until_ready(descriptor, for_writing));
}

std::ptrdiff_t read_descriptor(void* context, char* buffer,
                               std::size_t capacity) {
  const int descriptor = descriptor_of(context);
  for (;;) {
    const std::ptrdiff_t count = read_some(descriptor, buffer, capacity);
    if (!may_try_again(count, descriptor, false)) {
      return count;
    }
  }
}

bool write_descriptor(void* context, const char* bytes, std::size_t size) {
  const int descriptor = descriptor_of(context);
  while (size > 0) {
    const std::ptrdiff_t count = write_some(descriptor, bytes, size);
    if (may_try_again(count, descriptor, true)) {
      continue;
    }
    if (count <= 0) {
      return false;
    }
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

void open_standard_streams(input_stream& in, output_stream& out,
                           output_stream& err) {
  prepare_platform();

  in.read = read_descriptor;
  in.context = &standard_input;

  out.write = write_descriptor;
  out.context = &standard_output;
  out.flush_after_write = is_console(standard_output);

  err.write = write_descriptor;
  err.context = &standard_error;
  err.flush_after_write = true;
}

#ifdef _WIN32

bool window_closes_with_the_program() {
  // Only the count is needed: with room for one process, the call returns
  // how many there are.
  DWORD process = 0;
  return window_closes_with_the_program(is_console_handle(STD_INPUT_HANDLE),
                                        is_console_handle(STD_OUTPUT_HANDLE),
                                        GetConsoleProcessList(&process, 1));
}

#else

// A terminal outlives the program that runs in it.
bool window_closes_with_the_program() { return false; }

#endif

bool window_closes_with_the_program(bool input_is_console,
                                    bool output_is_console,
                                    unsigned long attached_processes) {
  return input_is_console && output_is_console && attached_processes == 1;
}

}  // namespace gcdlcm
