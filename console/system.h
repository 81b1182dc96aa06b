// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_CONSOLE_SYSTEM_H_
#define GCDLCM_CONSOLE_SYSTEM_H_

#include "console/stream.h"

namespace gcdlcm {

/// Connects `in`, `out` and `err` to the process's standard input, output and
/// error. Output to a console is flushed after every write; standard error is
/// never held back. A write to a closed pipe fails instead of ending the
/// process, so that the failure can be reported.
void open_standard_streams(input_stream& in, output_stream& out,
                           output_stream& err);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_SYSTEM_H_
