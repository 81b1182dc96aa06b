// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/byte_vector.h"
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

  memory_streams ended("12");
  EXPECT_EQ(read_rest(*ended.in), "12");
  wait_for_entry(*ended.in);
  EXPECT_EQ(ended.source.reads_after_end, 0U) << "the input had ended";
}

TEST(InputStream, SkipsWhitespaceAcrossReads) {
  memory_streams streams(" \t\n\v\f\r \r\n  x", 3);
  input_stream* const in = streams.in.get();
  EXPECT_EQ(skip_whitespace(*in), 'x');
  EXPECT_EQ(read_rest(*in), "x");
  EXPECT_EQ(skip_whitespace(*in), end_of_input);
}

// Every byte value, at every position of a run shorter than a block, which
// the byte loop scans, must stop the scan exactly when it is not whitespace;
// whitespace_test.cc tests the blocks.
TEST(InputStream, SkipsExactlyTheWhitespaceBytes) {
  const std::string blanks = " \t\n\v\f\r";
  constexpr std::size_t run = 40;
  static_assert(run + 1 < static_cast<std::size_t>(scan_block),
                "the run and the byte after it are shorter than a block");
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
