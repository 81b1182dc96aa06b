// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/memory_stream.h"

namespace gcdlcm {
namespace {

// Ctrl-Z, which ends the input.
const std::string ctrl_z = "\x1a";

void write_string(output_stream& out, const std::string& text) {
  write_bytes(out, text.data(), text.size());
}

TEST(OutputStream, HoldsBytesUntilFlushedUnlessOnAConsole) {
  for (const bool console : {false, true}) {
    SCOPED_TRACE(console ? "console" : "file");
    memory_sink sink;
    auto out = std::make_unique<output_stream>();
    attach(*out, sink);
    out->flush_after_write = console;

    write_string(*out, "input a \n");
    EXPECT_EQ(sink.bytes, console ? "input a \n" : "");
    write_string(*out, "input b \n");
    EXPECT_TRUE(flush(*out));
    EXPECT_EQ(sink.bytes, "input a \ninput b \n");
    EXPECT_EQ(sink.writes, console ? 2U : 1U);
  }
}

TEST(OutputStream, PassesOnWritesLargerThanItsBuffer) {
  memory_sink sink;
  auto out = std::make_unique<output_stream>();
  attach(*out, sink);
  std::string text;
  for (int line = 0; text.size() < 3 * sizeof out->buffer; ++line) {
    text += std::to_string(line) + "\n";
  }
  write_string(*out, "<");
  write_string(*out, text);
  EXPECT_TRUE(flush(*out));
  EXPECT_EQ(sink.bytes, "<" + text);
}

TEST(OutputStream, StaysFailedAfterAFailedWrite) {
  memory_sink sink;
  sink.capacity = 5;
  auto out = std::make_unique<output_stream>();
  attach(*out, sink);

  write_string(*out, "input a \n");
  EXPECT_FALSE(flush(*out));
  const std::size_t writes = sink.writes;
  write_string(*out, "more");
  write_string(*out, std::string(3 * sizeof out->buffer, 'x'));
  EXPECT_FALSE(flush(*out));
  EXPECT_EQ(sink.writes, writes) << "nothing is written after a failure";

  // A long write stops at the first part that cannot be written.
  memory_sink full;
  full.capacity = 0;
  out = std::make_unique<output_stream>();
  attach(*out, full);
  write_string(*out, std::string(3 * sizeof out->buffer, 'x'));
  EXPECT_TRUE(out->failed);
  EXPECT_EQ(full.writes, 1U);
}

TEST(InputStream, DropsCarriageReturnsAndEndsAtControlZ) {
  const std::string text = "1\r\n\r2\r" + ctrl_z + "3\n";
  memory_source source;
  source.bytes = text;
  auto in = std::make_unique<input_stream>();
  attach(*in, source);
  EXPECT_EQ(read_rest(*in), "1\n2");
  EXPECT_EQ(peek_byte(*in), end_of_input);
  EXPECT_TRUE(in->source_ended);
}

TEST(InputStream, NeverReadsPastControlZ) {
  // Bytes after Ctrl-Z arrive in a later read, as from a console.
  const std::string text = "7" + ctrl_z + "8\n9\n";
  memory_source source;
  source.bytes = text;
  source.chunk = 2;
  auto in = std::make_unique<input_stream>();
  attach(*in, source);
  EXPECT_EQ(read_rest(*in), "7");
  EXPECT_EQ(peek_byte(*in), end_of_input);
  EXPECT_EQ(source.offset, 2U);
}

TEST(InputStream, SkipsWhitespaceAcrossReads) {
  memory_source source;
  source.bytes = " \t\n\v\f\r \r\n  x";
  source.chunk = 3;
  auto in = std::make_unique<input_stream>();
  attach(*in, source);
  EXPECT_EQ(skip_whitespace(*in), 'x');
  EXPECT_EQ(read_rest(*in), "x");
  EXPECT_EQ(skip_whitespace(*in), end_of_input);
}

// Whitespace is scanned several bytes at a time: every byte value, at every
// position of a block, must stop the scan exactly when it is not whitespace.
TEST(InputStream, SkipsExactlyTheWhitespaceBytes) {
  const std::string blanks = " \t\n\v\f\r";
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<char>(value);
    const bool whitespace = blanks.find(byte) != std::string::npos;
    for (std::size_t position = 0; position < 40; ++position) {
      std::string text;
      for (std::size_t i = 0; i < 40; ++i) {
        text += blanks[i % blanks.size()];
      }
      text[position] = byte;
      text += "x";
      memory_source source;
      source.bytes = text;
      auto in = std::make_unique<input_stream>();
      attach(*in, source);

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
