// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/memory_stream.h"
#include "console/write.h"

namespace gcdlcm {
namespace {

// Ctrl-Z, which ends the input.
const std::string ctrl_z = "\x1a";

TEST(OutputStream, HoldsBytesUntilFlushedUnlessOnAConsole) {
  for (const bool console : {false, true}) {
    SCOPED_TRACE(console ? "console" : "file");
    memory_streams streams("");
    output_stream* const out = streams.out.get();
    const memory_sink& sink = streams.out_sink;
    out->flush_after_write = console;

    write_text(*out, "input a \n");
    EXPECT_EQ(sink.bytes, console ? "input a \n" : "");
    write_text(*out, "input b \n");
    EXPECT_TRUE(flush(*out));
    EXPECT_EQ(sink.bytes, "input a \ninput b \n");
    EXPECT_EQ(sink.writes, console ? 2U : 1U);
  }
}

TEST(OutputStream, PassesOnWritesLargerThanItsBuffer) {
  memory_streams streams("");
  output_stream* const out = streams.out.get();
  std::string text;
  for (int line = 0; text.size() < 3 * sizeof out->buffer; ++line) {
    text += std::to_string(line) + "\n";
  }
  write_text(*out, "<");
  write_text(*out, text);
  EXPECT_TRUE(flush(*out));
  EXPECT_EQ(streams.out_sink.bytes, "<" + text);
}

TEST(OutputStream, StaysFailedAfterAFailedWrite) {
  memory_streams streams("");
  memory_sink& sink = streams.out_sink;
  sink.capacity = 5;
  output_stream* out = streams.out.get();

  write_text(*out, "input a \n");
  EXPECT_FALSE(flush(*out));
  const std::size_t writes = sink.writes;
  write_text(*out, "more");
  write_text(*out, std::string(3 * sizeof out->buffer, 'x'));
  EXPECT_FALSE(flush(*out));
  EXPECT_EQ(sink.writes, writes) << "nothing is written after a failure";

  // A long write stops at the first part that cannot be written.
  memory_streams full("");
  full.out_sink.capacity = 0;
  write_text(*full.out, std::string(3 * sizeof out->buffer, 'x'));
  EXPECT_FALSE(flush(*full.out));
  EXPECT_EQ(full.out_sink.writes, 1U);
}

// A sink that keeps each write apart.
std::vector<std::string>& writes_of(void* context) {
  return *static_cast<std::vector<std::string>*>(context);
}

bool write_apart(void* context, const char* bytes, std::size_t size) {
  writes_of(context).emplace_back(bytes, size);
  return true;
}

// The pieces of a line reach the sink in one write, whole and after what the
// stream held, whatever it held and whether or not it is a console: when the
// line does not fit beside the bytes held, they go out first.
TEST(OutputStream, WritesPiecesTogetherInOneWrite) {
  const std::string line = "error: b is out of range (-1 to 1)\n";
  const std::size_t buffer = sizeof output_stream::buffer;
  for (const bool console : {false, true}) {
    for (const std::size_t held :
         {std::size_t{0}, std::size_t{1}, buffer - line.size(),
          buffer - line.size() + 1, buffer - 1, buffer}) {
      SCOPED_TRACE(testing::Message() << (console ? "console" : "file") << ", "
                                      << held << " bytes held");
      std::vector<std::string> writes;
      auto out = std::make_unique<output_stream>();
      out->write = write_apart;
      out->context = &writes;
      write_text(*out, std::string(held, '.'));
      out->flush_after_write = console;

      write_together(*out, {"error: ", "b", " is out of range (", "-1", " to ",
                            "1", ")\n"});
      if (!console) {
        std::size_t written = 0;
        for (const std::string& bytes : writes) {
          written += bytes.size();
        }
        EXPECT_LE(written, held) << "the line was written to a file at once";
        EXPECT_TRUE(flush(*out));
      }
      ASSERT_FALSE(writes.empty());
      const std::string& last = writes.back();
      EXPECT_TRUE(last.size() >= line.size() &&
                  last.compare(last.size() - line.size(), line.size(), line) ==
                      0)
          << "the last write was \"" << last << '"';
      std::string all;
      for (const std::string& bytes : writes) {
        all += bytes;
      }
      EXPECT_TRUE(all == std::string(held, '.') + line)
          << all.size() << " bytes written";
    }
  }

  // A stream that has failed writes nothing more.
  memory_streams failed("");
  failed.out_sink.capacity = 0;
  write_text(*failed.out, "x");
  EXPECT_FALSE(flush(*failed.out));
  write_together(*failed.out, {"error: ", "a"});
  EXPECT_FALSE(flush(*failed.out));
  EXPECT_EQ(failed.out_sink.writes, 1U);
}

TEST(InputStream, DropsCarriageReturnsAndEndsAtControlZ) {
  const std::string text = "1\r\n\r2\r" + ctrl_z + "3\n";
  memory_streams streams(text);
  input_stream* const in = streams.in.get();
  EXPECT_EQ(read_rest(*in), "1\n2");
  EXPECT_EQ(peek_byte(*in), end_of_input);
  EXPECT_EQ(streams.source.offset, text.size())
      << "the bytes after it were read in the same read";
}

TEST(InputStream, NeverReadsPastControlZ) {
  // Bytes after Ctrl-Z arrive in a later read, as from a console.
  const std::string text = "7" + ctrl_z + "8\n9\n";
  memory_streams streams(text, 2);
  input_stream* const in = streams.in.get();
  EXPECT_EQ(read_rest(*in), "7");
  EXPECT_EQ(peek_byte(*in), end_of_input);
  EXPECT_EQ(streams.source.offset, 2U);
}

// Once the source has reported its end, or an error, it is never asked again:
// at a terminal, that would wait for typing after the input has ended.
TEST(InputStream, NeverReadsTheSourceAfterItsEnd) {
  for (const bool error : {false, true}) {
    SCOPED_TRACE(error ? "ended by an error" : "ended");
    memory_streams streams("12", 1);
    streams.source.error_at_end = error;
    EXPECT_EQ(read_rest(*streams.in), "12");
    for (int again = 0; again < 3; ++again) {
      EXPECT_EQ(peek_byte(*streams.in), end_of_input);
      EXPECT_EQ(skip_whitespace(*streams.in), end_of_input);
    }
    EXPECT_EQ(streams.source.reads_after_end, 0U);
  }
}

// The wait that keeps an error on the screen drops the rest of the line it
// failed on, then waits through blank lines for a new entry, after a failed
// read too.
TEST(InputStream, WaitsForANewEntry) {
  // The first read takes the line "twelve 5".
  memory_streams streams("twelve 5\n\n  \nq\nmore", 9);
  EXPECT_EQ(skip_whitespace(*streams.in), 't');
  wait_for_entry(*streams.in);
  EXPECT_EQ(streams.source.offset, 18U) << "it read the next entry";
  EXPECT_EQ(peek_byte(*streams.in), 'q');

  memory_streams failed("12");
  failed.source.error_at_end = true;
  EXPECT_EQ(read_rest(*failed.in), "12");
  wait_for_entry(*failed.in);
  EXPECT_EQ(failed.source.reads_after_end, 0U) << "the input cannot be read";
}

// At a Windows console Ctrl-Z ends what is read, not the console: the wait
// reads on after it, whether it came as a 0x1A byte (the rest of its read is
// dropped) or as a read of nothing, and a Ctrl-Z during the wait ends it.
TEST(InputStream, WaitsForANewEntryAfterControlZ) {
  const struct {
    const char* name;
    std::string input;
    std::size_t chunk;
    std::vector<std::size_t> ends_before;
    std::string before_wait;
    std::string after_wait;
  } rows[] = {
      {"a 0x1A byte", "12" + ctrl_z + "9\n" + "\n  \nq\n", 5, {}, "12", "q\n"},
      {"a read of nothing", "12\n\n  \nq\n", 3, {3}, "12\n", "q\n"},
      {"Ctrl-Z during the wait",
       "12" + ctrl_z + "\n\n" + ctrl_z + "q\n",
       2,
       {},
       "12",
       ""},
      {"a read of nothing during the wait", "12\n\nq\n", 3, {3, 4}, "12\n", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    memory_streams streams(row.input, row.chunk);
    streams.source.ends_before = row.ends_before;
    EXPECT_EQ(read_rest(*streams.in), row.before_wait);
    wait_for_entry(*streams.in);
    EXPECT_EQ(read_rest(*streams.in), row.after_wait);
    if (row.after_wait.empty()) {
      EXPECT_LT(streams.source.offset, row.input.size())
          << "it read past the Ctrl-Z of the wait";
    }
  }
}

// Windows editors save text with a UTF-8 byte order mark: at the very start
// of the input it is dropped, and anywhere else its bytes are delivered as
// they are. The mark may arrive a byte a read, and a first byte other than
// 0xEF is delivered without a further read. The whitespace scan must find
// the same.
TEST(InputStream, DropsAByteOrderMarkOnlyAtTheStart) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string start_of_mark = mark.substr(0, 2);
  const struct {
    const char* name;
    std::string input;
    std::string delivered;
    std::size_t read_for_first_byte;  // A byte a read.
  } rows[] = {
      {"a mark", mark + "12 18", "12 18", 4},
      {"a mark alone", mark, "", 3},
      {"a mark and blanks", mark + " \n x", " \n x", 4},
      {"two marks", mark + mark + "1", mark + "1", 4},
      {"a mark after a space", " " + mark + "1", " " + mark + "1", 1},
      {"the start of a mark", start_of_mark + "1", start_of_mark + "1", 3},
      {"the start of a mark, then the end", start_of_mark, start_of_mark, 2},
      {"no mark", "12", "12", 1},
  };
  for (const auto& row : rows) {
    for (const std::size_t chunk : {std::size_t{1}, row.input.size()}) {
      SCOPED_TRACE(std::string(row.name) + ", chunk " + std::to_string(chunk));
      memory_streams streams(row.input, chunk);
      peek_byte(*streams.in);
      if (chunk == 1) {
        EXPECT_EQ(streams.source.offset, row.read_for_first_byte);
      }
      EXPECT_EQ(read_rest(*streams.in), row.delivered);

      memory_streams scanned(row.input, chunk);
      const std::size_t first = row.delivered.find_first_not_of(" \n");
      EXPECT_EQ(skip_whitespace(*scanned.in),
                first == std::string::npos
                    ? end_of_input
                    : static_cast<unsigned char>(row.delivered[first]));
    }
  }
}

// A source that hands out its bytes in reads of the sizes listed, the last
// size for every read after them, into the buffer of `stream`. It records
// each read that was offered more room than the buffer has left after the
// place the read fills, and fills only the room there is.
struct sized_reads {
  std::string_view bytes;
  std::vector<std::size_t> sizes;
  const input_stream* stream = nullptr;
  std::size_t offset = 0;
  std::size_t reads = 0;
  std::vector<std::string> too_much_room;
};

std::ptrdiff_t read_sized(void* context, char* buffer, std::size_t capacity) {
  auto& source = *static_cast<sized_reads*>(context);
  const auto room = static_cast<std::size_t>(
      source.stream->buffer + sizeof source.stream->buffer - buffer);
  if (capacity > room) {
    source.too_much_room.push_back("read " + std::to_string(source.reads) +
                                   " was offered " + std::to_string(capacity) +
                                   " bytes where " + std::to_string(room) +
                                   " were left");
  }
  const std::size_t size =
      source.sizes[std::min(source.reads, source.sizes.size() - 1)];
  const std::size_t count =
      std::min({capacity, room, size, source.bytes.size() - source.offset});
  std::memcpy(buffer, source.bytes.data() + source.offset, count);
  source.offset += count;
  ++source.reads;
  return static_cast<std::ptrdiff_t>(count);
}

// The reads that look for a byte order mark fill the buffer after the bytes
// already read: however the first bytes arrive, a read is never offered more
// room than the buffer has left, and a source that fills all it is offered,
// as a read of a file does, stays within the buffer.
TEST(InputStream, NeverOffersAReadMoreRoomThanTheBufferHasLeft) {
  const std::string mark = "\xEF\xBB\xBF";
  const auto whole = sizeof input_stream::buffer;
  std::string text;
  while (text.size() < 2 * whole) {
    text += "12 18 ";
  }
  const struct {
    const char* name;
    std::string start;
    std::vector<std::size_t> sizes;
  } rows[] = {
      {"a mark a byte a read", mark, {1, 1, 1, whole}},
      {"a mark in two reads", mark, {1, 2, whole}},
      {"a mark in two reads, the second one longer", mark, {2, whole}},
      {"a mark's first byte, then the rest with the text", mark, {1, whole}},
      {"the start of a mark, then other bytes", "\xEF\xBB", {1, 1, whole}},
      {"no mark", "", {1, whole}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string input = row.start + text;
    auto in = std::make_unique<input_stream>();
    sized_reads source;
    source.bytes = input;
    source.sizes = row.sizes;
    source.stream = in.get();
    in->read = read_sized;
    in->context = &source;
    const std::string delivered = read_rest(*in);
    EXPECT_EQ(source.too_much_room, std::vector<std::string>{});
    const std::string& expected = row.start == mark ? text : input;
    EXPECT_TRUE(delivered == expected)
        << "delivered " << delivered.size() << " bytes of " << expected.size()
        << ", the first difference at "
        << std::mismatch(delivered.begin(), delivered.end(), expected.begin(),
                         expected.end())
                   .first -
               delivered.begin();
  }
}

TEST(InputStream, SkipsWhitespaceAcrossReads) {
  memory_streams streams(" \t\n\v\f\r \r\n  x", 3);
  input_stream* const in = streams.in.get();
  EXPECT_EQ(skip_whitespace(*in), 'x');
  EXPECT_EQ(read_rest(*in), "x");
  EXPECT_EQ(skip_whitespace(*in), end_of_input);
}

// Every byte value, at every position of a run of whitespace, must stop the
// scan exactly when it is not whitespace.
TEST(InputStream, SkipsExactlyTheWhitespaceBytes) {
  const std::string blanks = " \t\n\v\f\r";
  constexpr std::size_t run = 40;
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<char>(value);
    const bool whitespace = blanks.find(byte) != std::string::npos;
    for (std::size_t position = 0; position < run; ++position) {
      std::string text;
      for (std::size_t i = 0; i < run; ++i) {
        text += blanks[i % blanks.size()];
      }
      text[position] = byte;
      text += "x";
      memory_streams streams(text);
      input_stream* const in = streams.in.get();

      const int expected = whitespace          ? 'x'
                           : byte == ctrl_z[0] ? end_of_input
                                               : value;
      ASSERT_EQ(skip_whitespace(*in), expected)
          << "byte " << value << " at " << position;
    }
  }
}

}  // namespace
}  // namespace gcdlcm
