// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "console/whitespace.h"

#include <gtest/gtest.h>

#include <string>

#include "console/exact_bytes.h"

namespace gcdlcm {
namespace {

// The whitespace bytes, written out rather than taken from the code.
const std::string blanks = " \t\n\v\f\r";

bool is_blank(unsigned char byte) {
  return byte != 0 && blanks.find(static_cast<char>(byte)) != std::string::npos;
}

constexpr auto block = static_cast<std::size_t>(scan_block);

std::string blank_run(std::size_t size) {
  std::string run;
  for (std::size_t i = 0; i < size; ++i) {
    run += blanks[i % blanks.size()];
  }
  return run;
}

// The block test is the fast path of every whitespace scan, and the byte loop
// behind it hides its mistakes, so it is tested on its own: every byte value
// at every place in a block, amid each kind of whitespace.
TEST(SkipWhitespaceBlocks, PassesABlockExactlyWhenEveryByteIsWhitespace) {
  for (const char neighbour : blanks) {
    for (std::size_t position = 0; position < block; ++position) {
      for (int value = 0; value < 256; ++value) {
        std::string text(block, neighbour);
        text[position] = static_cast<char>(value);
        const exact_bytes run(text);
        const bool passed =
            skip_whitespace_blocks(run.begin(), run.end()) == run.end();
        ASSERT_EQ(passed, is_blank(static_cast<unsigned char>(value)))
            << "byte " << value << " at " << position << " amid byte "
            << int{neighbour};
      }
    }
  }
}

// Each run is scanned as the whole of its allocation, and once more with
// whitespace after its end, which a scan that reads past the end would take.
TEST(SkipWhitespaceBlocks, TakesEveryWholeBlockAndNoPartialOne) {
  for (std::size_t size = 0; size <= 6 * block; ++size) {
    for (const std::string& after : {std::string(), blank_run(2 * block)}) {
      const exact_bytes run(blank_run(size), after);
      ASSERT_EQ(skip_whitespace_blocks(run.begin(), run.end()) - run.begin(),
                static_cast<std::ptrdiff_t>(size / block * block))
          << size << " bytes, " << after.size() << " after them";
      ASSERT_EQ(skip_whitespace_bytes(run.begin(), run.end()), run.end())
          << size << " bytes, " << after.size() << " after them";
    }
  }
}

TEST(SkipWhitespaceBlocks, StopsAtTheBlockThatHoldsOtherBytes) {
  constexpr std::size_t size = 3 * block + 5;
  for (const char other : std::string("x\xa0\x1a\x0e\x08\x00", 6)) {
    for (std::size_t position = 0; position < size; ++position) {
      std::string text = blank_run(size);
      text[position] = other;
      const exact_bytes run(text);
      const std::size_t block_start =
          position < 3 * block ? position / block * block : 3 * block;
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

}  // namespace
}  // namespace gcdlcm
