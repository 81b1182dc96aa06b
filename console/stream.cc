// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/stream.h"

#include <cstdint>
#include <cstring>

namespace gcdlcm {
namespace {

constexpr unsigned char carriage_return = 0x0D;
constexpr unsigned char end_of_file_byte = 0x1A;

bool is_whitespace(unsigned char byte) {
  return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

// Long runs of whitespace are scanned eight bytes at a time, in a word.
using word = std::uint64_t;
constexpr word each_byte = 0x0101010101010101;
constexpr word high_bits = each_byte * 0x80;
constexpr word low_bits = each_byte * 0x7F;

// Returns `bytes` with the high bit of each byte set where that byte is
// whitespace, and every other bit clear. Each byte is computed on its own low
// seven bits, so no carry crosses into the next one.
word whitespace_in(word bytes) {
  const word low = bytes & low_bits;
  const word from_tab = low + each_byte * (0x80 - 0x09);
  const word past_carriage_return = low + each_byte * (0x80 - 0x0E);
  const word tab_to_carriage_return = from_tab & ~past_carriage_return & ~bytes;
  const word spaces_cleared = bytes ^ (each_byte * ' ');
  const word not_space =
      ((spaces_cleared & low_bits) + low_bits) | spaces_cleared;
  return (tab_to_carriage_return | ~not_space) & high_bits;
}

// Returns the first byte from `cursor` on, before `end`, that is not
// whitespace, or `end`.
const char* skip_whitespace_bytes(const char* cursor, const char* const end) {
  constexpr std::ptrdiff_t block = 2 * sizeof(word);
  while (end - cursor >= block) {
    word first = 0;
    word second = 0;
    std::memcpy(&first, cursor, sizeof first);
    std::memcpy(&second, cursor + sizeof first, sizeof second);
    if ((whitespace_in(first) & whitespace_in(second)) != high_bits) {
      break;
    }
    cursor += block;
  }
  while (cursor != end && is_whitespace(static_cast<unsigned char>(*cursor))) {
    ++cursor;
  }
  return cursor;
}

// Refills an exhausted buffer from the source. Returns false once the source
// has ended.
bool refill(input_stream& in) {
  if (in.source_ended) {
    return false;
  }
  const std::ptrdiff_t count = in.read(in.context, in.buffer, sizeof in.buffer);
  in.position = 0;
  if (count <= 0) {
    in.filled = 0;
    in.source_ended = true;
    in.source_error = count < 0;
    return false;
  }
  in.filled = static_cast<std::size_t>(count);
  return true;
}

// Marks the input as ended at a 0x1A byte: it and whatever follows it are
// never delivered.
void end_at_current_byte(input_stream& in) {
  in.filled = in.position;
  in.source_ended = true;
}

}  // namespace

void write_bytes(output_stream& out, const char* bytes, std::size_t size) {
  while (size > 0 && !out.failed) {
    if (out.used == sizeof out.buffer) {
      flush(out);  // A failure ends the loop.
      continue;
    }
    const std::size_t room = sizeof out.buffer - out.used;
    const std::size_t count = size < room ? size : room;
    std::memcpy(out.buffer + out.used, bytes, count);
    out.used += count;
    bytes += count;
    size -= count;
  }
  if (out.flush_after_write) {
    flush(out);
  }
}

bool flush(output_stream& out) {
  if (out.failed) {
    return false;
  }
  if (out.used > 0) {
    out.failed = !out.write(out.context, out.buffer, out.used);
    out.used = 0;
  }
  return !out.failed;
}

int peek_byte(input_stream& in) {
  for (;;) {
    if (in.position == in.filled && !refill(in)) {
      return end_of_input;
    }
    const auto byte = static_cast<unsigned char>(in.buffer[in.position]);
    if (byte == carriage_return) {
      ++in.position;
    } else if (byte == end_of_file_byte) {
      end_at_current_byte(in);
      return end_of_input;
    } else {
      return byte;
    }
  }
}

void consume_byte(input_stream& in) { ++in.position; }

int skip_whitespace(input_stream& in) {
  for (;;) {
    // Carriage returns are whitespace, so they need no separate dropping here.
    const char* const end = in.buffer + in.filled;
    const char* const cursor =
        skip_whitespace_bytes(in.buffer + in.position, end);
    in.position = static_cast<std::size_t>(cursor - in.buffer);
    if (cursor != end) {
      return peek_byte(in);
    }
    if (!refill(in)) {
      return end_of_input;
    }
  }
}

}  // namespace gcdlcm
