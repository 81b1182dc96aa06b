// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#ifndef GCDLCM_TESTS_E2E_PROGRAM_H_
#define GCDLCM_TESTS_E2E_PROGRAM_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Runs the built program as its users do: as a process of its own, with bytes
// on its standard input, through pipes, files or a pseudo-terminal.
//
// The program is named by the harness's arguments, the command that starts
// it: the words of its emulator, such as Wine or qemu, if it has one, and its
// path last. GCDLCM_SYSTEM=windows in the environment says that it is a
// Windows program: it writes CR LF line ends, and a terminal it runs at
// becomes a Windows console; GCDLCM_SYSTEM=wasi, that it is a WASI module,
// which node runs, so that the system calls are node's, made for the module.
// Running under an emulator and being a Windows program are separate facts.

namespace gcdlcm::e2e {

/// A file descriptor with one owner, which closes it exactly once.
class unique_fd {
 public:
  unique_fd() = default;
  explicit unique_fd(int fd) : fd_(fd) {}
  unique_fd(unique_fd&& other) noexcept : fd_(other.release()) {}
  unique_fd& operator=(unique_fd&& other) noexcept;
  ~unique_fd() { reset(); }
  unique_fd(const unique_fd&) = delete;
  unique_fd& operator=(const unique_fd&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  /// Gives up ownership and returns the descriptor.
  int release();
  /// Closes the descriptor it owns, if any, and takes `fd` instead.
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

/// A program that the harness started, with one owner. The program runs in
/// a process group of its own, which holds what it starts in turn (a
/// tracer's tracee, the emulator's helpers), and dies with the harness
/// however the harness ends, killed by CTest's timeout among them. An owner
/// that goes while the program still runs ends its group and waits for it,
/// so that a test that stops early leaves nothing running.
class unique_process {
 public:
  unique_process() = default;
  explicit unique_process(int pid) : pid_(pid) {}
  unique_process(unique_process&& other) noexcept : pid_(other.release()) {}
  unique_process& operator=(unique_process&& other) noexcept;
  ~unique_process() { reset(); }
  unique_process(const unique_process&) = delete;
  unique_process& operator=(const unique_process&) = delete;

  int get() const { return pid_; }
  explicit operator bool() const { return pid_ > 0; }
  /// Gives up ownership and returns the process id.
  int release();
  /// Ends the program and its group, if it owns one, and waits for it.
  void reset();

 private:
  int pid_ = -1;
};

/// Returns `text` with each line feed preceded by a carriage return.
std::string crlf_lines(const std::string& text);

/// Returns `text` with each line feed written as the program under test
/// writes it: as is, or as CR LF on Windows.
std::string platform_lines(const std::string& text);

/// Sets the command that starts the program under test: the words of its
/// emulator, if any, and its path last.
void set_program_command(std::vector<std::string> words);

/// Returns true when the program under test is a Windows program.
bool is_windows_program();

/// Returns true when the program under test is a WASI module.
bool is_wasi_program();

/// A folder of its own for a test's files, removed with what it holds.
class temporary_folder {
 public:
  temporary_folder();
  ~temporary_folder();
  temporary_folder(const temporary_folder&) = delete;
  temporary_folder& operator=(const temporary_folder&) = delete;

  /// Returns the path of `name` in the folder.
  [[nodiscard]] std::string path(const std::string& name) const;

 private:
  std::string path_;
};

/// How one finished run of the program ended.
struct run_result {
  std::string out;
  std::string err;
  /// The exit status, or -1 when the program ended by a signal or ran out of
  /// time.
  int status = -1;
};

/// Where the program's standard output goes.
enum class output_to {
  pipe,
  /// A pipe whose reading end is closed before the program starts.
  closed_pipe,
  /// /dev/full, where every write fails with "no space left on device".
  full_device,
};

/// Runs the program with `input` on standard input, closed after it, and the
/// given arguments, and returns what it wrote and its exit status. The words
/// of `wrapper`, when there are any, start the program, as a tracer does.
run_result run_program(const std::string& input,
                       output_to output = output_to::pipe,
                       const std::vector<std::string>& arguments = {},
                       const std::vector<std::string>& wrapper = {});

/// Runs the program with `input` on standard input and its standard output
/// sent to the file at `path`.
int run_program_to_file(const std::string& input, const std::string& path);

/// A program that is still running, with its input held open.
struct session {
  unique_process program;
  unique_fd input;   // Writing end of standard input, or the terminal.
  unique_fd output;  // Reading end of standard output (and, on a terminal,
                     // of standard error).
  unique_fd error;   // Reading end of standard error, when it is a pipe.
  bool terminal = false;
  /// How many bytes stood in the output pipe before the program started:
  /// `seen` begins with them.
  std::size_t filler = 0;
  std::string seen;  // All output read so far.
  std::string seen_error;
  /// When the test last typed, and when output last arrived; a default
  /// time for never.
  std::chrono::steady_clock::time_point typed_at;
  std::chrono::steady_clock::time_point output_at;
};

/// How the pipes of a session are set up.
struct pipe_options {
  /// Leaves standard input non-blocking (O_NONBLOCK), as Python's
  /// os.set_blocking(fd, False) does: a read finds nothing to read until the
  /// input arrives.
  bool nonblocking_input = false;
  /// Makes standard output a non-blocking pipe that is full when the program
  /// starts: a write finds no room until the test reads the filler.
  bool full_nonblocking_output = false;
  /// Words that start the program, as a tracer does.
  std::vector<std::string> wrapper;
};

/// Starts the program with pipes for its three standard streams.
session start_with_pipes(const pipe_options& options = {});

/// How the pseudo-terminal of a session is set up.
struct terminal_options {
  /// Whether Ctrl-Z suspends the program, as at a Unix terminal. Without it
  /// Ctrl-Z is typed like any key, as at a Windows console.
  bool suspend_key = true;
  /// Leaves the terminal non-blocking (O_NONBLOCK), as a program that
  /// crashed may, for the program's three standard streams.
  bool nonblocking = false;
  /// Words that start the program, as a tracer does.
  std::vector<std::string> wrapper;
  /// Starts a Windows program through "cmd /c", as from a Command Prompt,
  /// which shares its console with the program.
  bool through_command_prompt = false;
};

/// Starts the program on a new pseudo-terminal, as a person at a console
/// would: the terminal echoes what is typed and ends lines with CR LF. For a
/// Windows program, under Wine, the terminal becomes a Windows console.
session start_on_terminal(const terminal_options& options = {});

/// Sends `text` as if typed. Returns false when the program no longer reads
/// its input. At a Windows console under Wine, it first waits until the
/// console has taken over the terminal's keys, as a person waits for a
/// window to open.
bool type(session& running, const std::string& text);

/// Closes the program's standard input, as Ctrl-D at a terminal does.
void end_input(session& running);

/// Reads output until `done` holds for all the output so far, the output
/// ends, or `limit` passes. Returns whether `done` holds.
bool read_output_until(session& running, std::chrono::milliseconds limit,
                       const std::function<bool(const std::string&)>& done);

/// How a wait for output ended.
enum class wait_end {
  shown,        // What was waited for is shown.
  impossible,   // The output so far can no longer become it.
  quiet,        // Nothing came for a while after the last key typed.
  ended,        // The output ended.
  out_of_time,  // The limit passed.
};

/// How long a program that has been typed to may show nothing before a wait
/// for more gives up: a program that answers a key does so at once.
inline constexpr std::chrono::milliseconds settle_time{2000};

/// Reads output until `done` holds for all the output so far, and returns
/// why it stopped: `done` holds; `possible`, when given, no longer holds (it
/// says whether more output could still make `done` hold); nothing more has
/// come for `settle` since the last key typed or the output after it
/// (before the first key, a program may take long to start); the output
/// ends; or `limit` passes.
wait_end wait_for_output(
    session& running, std::chrono::milliseconds limit,
    const std::function<bool(const std::string&)>& done,
    const std::function<bool(const std::string&)>& possible = nullptr,
    std::chrono::milliseconds settle = settle_time);

/// Says why a wait ended, for a failure message.
std::ostream& operator<<(std::ostream& out, wait_end end);

/// Returns true while the program runs and its output is open.
bool is_running(session& running);

/// Returns true when the program neither writes anything nor ends within
/// `quiet`: it is waiting for input. A session runs on as it is typed to,
/// so it is watched; the check of the texts' dialogues asks the same of a
/// quoted session by running the program to its end, with more input and
/// without (tests/texts/check-quoted-dialogue), which needs no quiet time.
bool is_waiting(session& running, std::chrono::milliseconds quiet);

/// Reads output until the program ends, or its output does, or `limit`
/// passes. Returns true when one of them ended.
bool ends_within(session& running, std::chrono::milliseconds limit);

/// Waits for the program to end and returns its exit status (-1 when it did
/// not end within `limit` and was killed). Reads what remains of its output.
int wait_for_exit(session& running, std::chrono::milliseconds limit);

}  // namespace gcdlcm::e2e

#endif  // GCDLCM_TESTS_E2E_PROGRAM_H_
