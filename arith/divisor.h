// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_ARITH_DIVISOR_H_
#define GCDLCM_ARITH_DIVISOR_H_

#include "arith/operand.h"

namespace gcdlcm {

/// Returns the greatest common divisor of |a| and |b|, found by Euclid's
/// remainder loop on the magnitudes. It is never negative;
/// common_divisor(0, n) is |n| and common_divisor(0, 0) is 0.
result common_divisor(operand a, operand b);

/// Returns the least common multiple of |a| and |b|, given their greatest
/// common divisor as returned by common_divisor(a, b). It is never negative
/// and is 0 when either operand is 0.
result common_multiple(operand a, operand b, result divisor);

}  // namespace gcdlcm

#endif  // GCDLCM_ARITH_DIVISOR_H_
