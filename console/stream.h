// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_STREAM_H_
#define GCDLCM_CONSOLE_STREAM_H_

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace gcdlcm {

/// Reads up to `capacity` bytes into `buffer`, waiting until at least one is
/// available. Returns the number read, 0 at the end of input, or a negative
/// value when the source cannot be read.
using read_function = std::ptrdiff_t (*)(void* context, char* buffer,
                                         std::size_t capacity);

/// Writes all `size` bytes of `bytes`. Returns false when they could not all
/// be written.
using write_function = bool (*)(void* context, const char* bytes,
                                std::size_t size);

/// A buffered byte sink: standard output, standard error or, in tests, memory.
struct output_stream {
  write_function write = nullptr;
  void* context = nullptr;
  /// Set when the sink is a console, so that each write shows at once.
  bool flush_after_write = false;
  /// Set by the first write that fails; from then on nothing is written.
  bool failed = false;
  std::size_t used = 0;
  char buffer[4096] = {};
};

/// A buffered byte source with a look-ahead of one byte. It delivers the bytes
/// of its source as a text-mode console does: every carriage return is
/// dropped, and a 0x1A byte (Ctrl-Z) ends the input. A UTF-8 byte order mark
/// at the very start of the source is dropped too.
struct input_stream {
  read_function read = nullptr;
  void* context = nullptr;
  /// Flushed by each number read that may wait, so that a prompt is visible.
  output_stream* tied = nullptr;
  /// The input state shared by all number reads: set by the first read that
  /// fails, and never cleared, so that every later read returns at once.
  bool failed_mark = false;
  /// Set once the source has ended, by its end or by a 0x1A byte. The source
  /// is not read again, except by wait_for_entry: at a terminal, another read
  /// would wait for typing.
  bool source_ended = false;
  /// Set when the source reported an error; the source has then ended too.
  bool source_error = false;
  /// Set by the first read of the source, the one that may find a byte order
  /// mark.
  bool source_started = false;
  /// The bytes read and not yet consumed, for the functions below alone.
  std::size_t position = 0;
  std::size_t filled = 0;
  char buffer[65536] = {};
};

/// Appends `size` bytes to `out`, flushing as the buffer fills and, on a
/// console, after the bytes are appended.
void write_bytes(output_stream& out, const char* bytes, std::size_t size);

/// Appends `pieces` to `out` as one text that reaches its sink in one write,
/// never split among other output: when they do not fit in the room left in
/// the buffer, what it holds is handed on first, and on a console they are
/// flushed once, after the last piece. Only a text longer than the whole
/// buffer is handed on in parts, whole and in order.
void write_together(output_stream& out,
                    std::initializer_list<std::string_view> pieces);

/// Hands everything buffered in `out` to its sink. Returns false when that or
/// any earlier write failed.
bool flush(output_stream& out);

/// End-of-input value of peek_byte.
constexpr int end_of_input = -1;

/// Returns the next byte of `in` (0 to 255) without consuming it, or
/// end_of_input. Waits for the source when nothing is buffered.
int peek_byte(input_stream& in);

/// Consumes the byte that peek_byte just returned, which must not have been
/// end_of_input.
void consume_byte(input_stream& in);

/// A set of byte values: the byte b is in it when element b is true.
using byte_set = std::array<bool, 256>;

/// Consumes the bytes of `in` that are in `set` and returns the first other
/// byte, unconsumed, or end_of_input.
int skip_bytes(input_stream& in, const byte_set& set);

/// Returns true when every byte that the source delivered before it reported
/// an error has been consumed: a read that stops here has reached the error.
bool reached_source_error(const input_stream& in);

/// Consumes whitespace bytes (tab, line feed, vertical tab, form feed,
/// carriage return, space) and returns the first other byte, unconsumed, or
/// end_of_input.
int skip_whitespace(input_stream& in);

/// Waits for a new entry at a console: drops what is left of the input
/// already read, then consumes blank lines until a byte other than
/// whitespace, or the end of the input, arrives. An end that came before the
/// wait, by a 0x1A byte or by a read of nothing, does not end it: the source
/// is read again, as a Windows console can be after Ctrl-Z. An error reading
/// the source does. The input state of the number reader plays no part: the
/// wait takes place after a failed read too.
void wait_for_entry(input_stream& in);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_STREAM_H_
