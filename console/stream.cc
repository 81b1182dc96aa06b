// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/stream.h"

#include <cstring>

namespace gcdlcm {
namespace {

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

// Makes the bytes read, from the position on, what a text-mode console
// delivers: a 0x1A byte (Ctrl-Z) ends the input, and it and whatever follows
// it are never delivered; every carriage return before it is dropped.
void keep_text(input_stream& in) {
  char* const first = in.buffer + in.position;
  if (void* const end_of_file =
          std::memchr(first, 0x1A, in.filled - in.position)) {
    in.filled =
        static_cast<std::size_t>(static_cast<char*>(end_of_file) - in.buffer);
    in.source_ended = true;
  }
  void* const first_return = std::memchr(first, '\r', in.filled - in.position);
  if (first_return == nullptr) {
    return;
  }
  auto kept =
      static_cast<std::size_t>(static_cast<char*>(first_return) - in.buffer);
  for (std::size_t next = kept + 1; next < in.filled; ++next) {
    // Without a branch, which would guess wrong at every line end of a
    // Windows text.
    const char byte = in.buffer[next];
    in.buffer[kept] = byte;
    kept += byte != '\r' ? 1 : 0;
  }
  in.filled = kept;
}

// Reads the source into the buffer once it has been consumed. Returns false
// once the source has ended.
bool refill(input_stream& in) {
  while (!in.source_ended) {
    in.position = 0;
    in.filled = 0;
    if (!read_more(in)) {
      return false;
    }
    if (!in.source_started) {
      in.source_started = true;
      skip_byte_order_mark(in);
    }
    keep_text(in);
    if (in.position < in.filled) {
      return true;
    }
    // All that was read was dropped: the next read delivers the text.
  }
  return false;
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
  if (in.position == in.filled && !refill(in)) {
    return end_of_input;
  }
  return static_cast<unsigned char>(in.buffer[in.position]);
}

void consume_byte(input_stream& in) { ++in.position; }

int skip_bytes(input_stream& in, const byte_set& set) {
  for (;;) {
    std::size_t next = in.position;
    while (next != in.filled &&
           set[static_cast<unsigned char>(in.buffer[next])]) {
      ++next;
    }
    in.position = next;
    if (next != in.filled) {
      return static_cast<unsigned char>(in.buffer[next]);
    }
    if (!refill(in)) {
      return end_of_input;
    }
  }
}

bool reached_source_error(const input_stream& in) {
  return in.source_error && in.position == in.filled;
}

int skip_whitespace(input_stream& in) {
  static constexpr byte_set whitespace = [] {
    byte_set set{};
    for (const char byte : {'\t', '\n', '\v', '\f', '\r', ' '}) {
      set[static_cast<unsigned char>(byte)] = true;
    }
    return set;
  }();
  return skip_bytes(in, whitespace);
}

void wait_for_entry(input_stream& in) {
  in.position = in.filled;
  // At a console, Ctrl-Z ends what the program reads, not the console.
  in.source_ended = in.source_error;
  skip_whitespace(in);
}

}  // namespace gcdlcm
