// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/stream.h"

#include <cstring>

#include "console/whitespace.h"

namespace gcdlcm {
namespace {

constexpr unsigned char carriage_return = 0x0D;
constexpr unsigned char end_of_file_byte = 0x1A;

// The UTF-8 byte order mark, which Windows editors write at the start of a
// text file.
constexpr char byte_order_mark[] = "\xEF\xBB\xBF";
constexpr std::size_t byte_order_mark_size = sizeof byte_order_mark - 1;

// Reads more of the source into the buffer, after the bytes it holds.
// Returns false, marking the source as ended, at its end or on an error.
bool read_more(input_stream& in) {
  const std::ptrdiff_t count =
      in.read(in.context, in.buffer + in.filled, sizeof in.buffer - in.filled);
  if (count <= 0) {
    in.source_ended = true;
    in.source_error = count < 0;
    return false;
  }
  in.filled += static_cast<std::size_t>(count);
  return true;
}

// Drops a byte order mark at the start of the first read. While the bytes
// read so far could begin one, which only a first byte 0xEF can, it reads
// on, as a pipe or a console may hand the three bytes over one at a time.
void skip_byte_order_mark(input_stream& in) {
  while (in.filled < byte_order_mark_size &&
         std::memcmp(in.buffer, byte_order_mark, in.filled) == 0 &&
         read_more(in)) {
  }
  if (in.filled >= byte_order_mark_size &&
      std::memcmp(in.buffer, byte_order_mark, byte_order_mark_size) == 0) {
    in.position = byte_order_mark_size;
  }
}

// Refills an exhausted buffer from the source. Returns false once the source
// has ended.
bool refill(input_stream& in) {
  while (!in.source_ended) {
    in.position = 0;
    in.filled = 0;
    if (!read_more(in)) {
      return false;
    }
    if (in.source_started) {
      return true;
    }
    in.source_started = true;
    skip_byte_order_mark(in);
    if (in.position < in.filled) {
      return true;
    }
    // The mark was all that was read: the next read delivers the text.
  }
  return false;
}

// Marks the input as ended at a 0x1A byte: it and whatever follows it are
// never delivered.
void end_at_current_byte(input_stream& in) {
  in.filled = in.position;
  in.source_ended = true;
}

// Appends `size` bytes to the buffer of `out`, handing it on as it fills.
void append(output_stream& out, const char* bytes, std::size_t size) {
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
}

}  // namespace

void write_bytes(output_stream& out, const char* bytes, std::size_t size) {
  append(out, bytes, size);
  if (out.flush_after_write) {
    flush(out);
  }
}

void write_together(output_stream& out,
                    std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) {
    size += piece.size();
  }
  if (size > sizeof out.buffer - out.used) {
    flush(out);
  }
  for (const std::string_view piece : pieces) {
    append(out, piece.data(), piece.size());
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

void wait_for_entry(input_stream& in) {
  in.position = in.filled;
  // At a console, Ctrl-Z ends what the program reads, not the console.
  in.source_ended = in.source_error;
  skip_whitespace(in);
}

}  // namespace gcdlcm
