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

/// Returns true when the program's window closes as the program exits, taking
/// what it shows with it: on Windows, when standard input and output are the
/// console and no other process shares it, as when the program was started by
/// double-clicking it. Elsewhere it returns false.
bool window_closes_with_the_program();

/// Makes the same decision from what it rests on: returns true when standard
/// input and output are both the console, and the console has no other
/// process attached than the program itself.
bool window_closes_with_the_program(bool input_is_console,
                                    bool output_is_console,
                                    unsigned long attached_processes);

}  // namespace gcdlcm

#endif  // GCDLCM_CONSOLE_SYSTEM_H_
