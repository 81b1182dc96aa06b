// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "arith/divisor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace gcdlcm {
namespace {

// The magnitude of lowest is 2147483648, one more than highest, so it fits a result but not an
// operand.
constexpr operand lowest = std::numeric_limits<operand>::min();
constexpr operand highest = std::numeric_limits<operand>::max();

// One pair of operands with both expected results. The divisor is also an input: the test hands it
// to common_multiple.
struct divisor_row {
  operand a;
  operand b;
  result divisor;
  result multiple;
};

// GoogleTest prints a row through this operator when a test fails. It finds the operator by
// argument-dependent lookup, so the operator has to stay in the namespace of divisor_row.
std::ostream& operator<<(std::ostream& out, const divisor_row& row) {
  return out << "a=" << row.a << " b=" << row.b;
}

class DivisorTable : public testing::TestWithParam<divisor_row> {};

// Both orders of the operands must give the same results.
TEST_P(DivisorTable, GivesDivisorAndMultipleInEitherOrder) {
  const divisor_row& row = GetParam();
  EXPECT_EQ(common_divisor(row.a, row.b), row.divisor);
  // Swapping the operands changes the path through the loop: 12 and 18 go through (18, 12), (12,
  // 6) and (6, 0), while 18 and 12 start at the second of these pairs.
  EXPECT_EQ(common_divisor(row.b, row.a), row.divisor);
  // Passing the expected divisor, not a computed one, keeps a wrong common_divisor from also
  // failing the checks of the multiple.
  EXPECT_EQ(common_multiple(row.a, row.b, row.divisor), row.multiple);
  EXPECT_EQ(common_multiple(row.b, row.a, row.divisor), row.multiple);
}

// These pairs share a factor, are coprime, are equal, or have one operand dividing the other. For
// 12 and 18 the multiple is 12 / 6 * 18 = 36.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, DivisorTable,
    testing::Values(divisor_row{12, 18, 6, 36}, divisor_row{7, 5, 1, 35},
                    divisor_row{9, 9, 9, 9}, divisor_row{1, 1, 1, 1},
                    divisor_row{3, 100, 1, 300}, divisor_row{3, 12, 3, 12}));

// With 0 and 0 the divisor is 0, so common_multiple must return before it divides. In the other
// rows the divisor is the magnitude of the nonzero operand, and the multiple is 0.
INSTANTIATE_TEST_SUITE_P(ZeroOperands, DivisorTable,
                         testing::Values(divisor_row{0, 0, 0, 0},
                                         divisor_row{0, 5, 5, 0},
                                         divisor_row{0, -5, 5, 0},
                                         divisor_row{0, lowest, 2147483648, 0},
                                         divisor_row{0, highest, highest, 0}));

// The results are those of the magnitudes, never negative.
INSTANTIATE_TEST_SUITE_P(NegativeOperands, DivisorTable,
                         testing::Values(divisor_row{4, -6, 2, 12},
                                         divisor_row{-4, 6, 2, 12},
                                         divisor_row{-4, -6, 2, 12},
                                         divisor_row{-9, 9, 9, 9},
                                         divisor_row{-7, -7, 7, 7}));

// Results that need more than 32 bits, and the quotient -2^31 / -1 that has
// no 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    ExtremeOperands, DivisorTable,
    testing::Values(
        divisor_row{lowest, lowest, 2147483648, 2147483648},
        divisor_row{lowest, -1, 1, 2147483648},
        divisor_row{lowest, highest, 1, 4611686016279904256},
        divisor_row{highest, highest - 1, 1, 4611686011984936962},
        divisor_row{highest, highest, highest, highest},
        divisor_row{lowest, 1 << 30, 1 << 30, 2147483648},
        divisor_row{65536, 65536, 65536, 65536},
        divisor_row{65536, 65537, 1, 4295032832},
        divisor_row{46341, 46340, 1, 2147441940},
        // Consecutive Fibonacci numbers take the longest remainder loop.
        divisor_row{1836311903, 1134903170, 1, 2084036199823432510}));

}  // namespace
}  // namespace gcdlcm
