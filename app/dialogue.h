// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_APP_DIALOGUE_H_
#define GCDLCM_APP_DIALOGUE_H_

#include "console/stream.h"

namespace gcdlcm {

/// Exit status of a dialogue that wrote both results.
constexpr int exit_success = 0;
/// Exit status of a dialogue that stopped on an error.
constexpr int exit_failure = 1;

/// Runs the whole dialogue once: prompts for a and b on `out`, reads them from
/// `in`, writes their greatest common divisor and least common multiple, and
/// waits for one more entry, whose value is unused. When an operand cannot be
/// read, or `out` cannot be written, it writes one line to `err` and stops.
/// Returns the exit status.
int run_dialogue(input_stream& in, output_stream& out, output_stream& err);

}  // namespace gcdlcm

#endif  // GCDLCM_APP_DIALOGUE_H_
