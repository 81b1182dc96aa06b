// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/whitespace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/exact_bytes.h"

namespace gcdlcm {
namespace {

// The whitespace bytes, written out rather than taken from the code.
const std::string blanks = " \t\n\v\f\r";

bool is_blank(unsigned char byte) {
  return byte != 0 && blanks.find(static_cast<char>(byte)) != std::string::npos;
}

// The classifier is the fast path of every whitespace scan, and the byte loop
// behind it hides its mistakes, so it is tested on its own: every byte value
// in every lane, beside bytes of every kind in the other lanes.
TEST(WhitespaceIn, MarksExactlyTheWhitespaceLanes) {
  const std::string neighbours = blanks + "x\xa0\x8d\x80\xff";
  for (const char neighbour : neighbours) {
    for (std::size_t lane = 0; lane < sizeof(byte_word); ++lane) {
      for (int value = 0; value < 256; ++value) {
        unsigned char bytes[sizeof(byte_word)];
        std::memset(bytes, neighbour, sizeof bytes);
        bytes[lane] = static_cast<unsigned char>(value);
        // The expected word is built in memory order too, so that the
        // test holds whatever the byte order of the machine.
        unsigned char marks[sizeof(byte_word)] = {};
        for (std::size_t i = 0; i < sizeof bytes; ++i) {
          marks[i] = is_blank(bytes[i]) ? 0x80 : 0x00;
        }
        byte_word expected = 0;
        std::memcpy(&expected, marks, sizeof expected);
        byte_word word = 0;
        std::memcpy(&word, bytes, sizeof word);
        ASSERT_EQ(whitespace_in(word), expected)
            << "byte " << value << " in lane " << lane << " beside byte "
            << int{static_cast<unsigned char>(neighbour)};
      }
    }
  }
}

std::string blank_run(std::size_t size) {
  std::string run;
  for (std::size_t i = 0; i < size; ++i) {
    run += blanks[i % blanks.size()];
  }
  return run;
}

// The block scan takes 16 bytes at a time. Rows run from the shortest to the
// longest, so that a scan that never advances fails before it would loop.
TEST(SkipWhitespaceBlocks, TakesNoPartialBlock) {
  for (std::size_t size = 0; size < 16; ++size) {
    const exact_bytes run(blank_run(size));
    ASSERT_EQ(skip_whitespace_blocks(run.begin(), run.end()), run.begin())
        << size << " bytes";
    ASSERT_EQ(skip_whitespace_bytes(run.begin(), run.end()), run.end())
        << size << " bytes";
  }
}

TEST(SkipWhitespaceBlocks, StopsAtTheBlockThatHoldsOtherBytes) {
  constexpr std::size_t size = 3 * 16 + 5;
  for (const char other : std::string("x\xa0\x1a\x0e\x08\x00", 6)) {
    for (std::size_t position = 0; position < size; ++position) {
      std::string text = blank_run(size);
      text[position] = other;
      const exact_bytes run(text);
      const std::size_t block_start = position < 48 ? position / 16 * 16 : 48;
      ASSERT_EQ(skip_whitespace_blocks(run.begin(), run.end()) - run.begin(),
                static_cast<std::ptrdiff_t>(block_start))
          << "byte " << int{static_cast<unsigned char>(other)} << " at "
          << position;
      ASSERT_EQ(skip_whitespace_bytes(run.begin(), run.end()) - run.begin(),
                static_cast<std::ptrdiff_t>(position))
          << "byte " << int{static_cast<unsigned char>(other)} << " at "
          << position;
    }
  }
}

TEST(SkipWhitespaceBlocks, TakesEveryWholeBlockOfWhitespace) {
  constexpr std::size_t longest = std::size_t{6} * 16;
  for (std::size_t size = 16; size <= longest; ++size) {
    const exact_bytes run(blank_run(size));
    ASSERT_EQ(skip_whitespace_blocks(run.begin(), run.end()) - run.begin(),
              static_cast<std::ptrdiff_t>(size / 16 * 16))
        << size << " bytes";
    ASSERT_EQ(skip_whitespace_bytes(run.begin(), run.end()), run.end())
        << size << " bytes";
  }
}

}  // namespace
}  // namespace gcdlcm
