// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_ARITH_OPERAND_H_
#define GCDLCM_ARITH_OPERAND_H_

#include <cstdint>
#include <limits>

namespace gcdlcm {

/// One of the two numbers a user enters: a 32-bit signed integer.
using operand = std::int32_t;

/// The smallest and the largest value of an operand: the range that every
/// number read must lie in.
constexpr operand lowest_operand = std::numeric_limits<operand>::min();
constexpr operand highest_operand = std::numeric_limits<operand>::max();

/// A divisor or a multiple of two operands. The greatest common divisor of
/// -2^31 and -2^31 and the least common multiple of two large operands do not
/// fit in 32 bits, so results are 64 bits wide.
using result = std::int64_t;

}  // namespace gcdlcm

#endif  // GCDLCM_ARITH_OPERAND_H_
