// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "arith/divisor.h"

namespace gcdlcm {
namespace {

// Widening first makes the magnitude of -2^31 representable.
result magnitude_of(operand value) {
  const result wide = value;
  return wide < 0 ? -wide : wide;
}

}  // namespace

result common_divisor(operand a, operand b) {
  // Euclid's loop needs no ordering step: when `smaller` starts as the larger
  // magnitude, the first remainder is `larger` itself, and the step swaps
  // them. Every number divides 0, so a zero operand leaves the other one as
  // the divisor, and two zeros give 0.
  result larger = magnitude_of(a);
  result smaller = magnitude_of(b);
  while (smaller != 0) {
    const result remainder = larger % smaller;
    larger = smaller;
    smaller = remainder;
  }
  return larger;
}

result common_multiple(operand a, operand b, result divisor) {
  if (divisor == 0) {
    return 0;  // Only 0 and 0 have no positive common divisor.
  }
  // Dividing first keeps the intermediate value no larger than the result.
  return magnitude_of(a) / divisor * magnitude_of(b);
}

}  // namespace gcdlcm
