// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "tests/e2e/program.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "tests/e2e/screen.h"

namespace gcdlcm::e2e {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A dialogue under Wine takes a fraction of a second, but a loaded machine
// may be slow to start a process.
constexpr milliseconds run_limit{60000};
// How long Wine's console may take to open.
constexpr milliseconds console_limit{5000};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The command that starts the program under test, from the harness's
// arguments: its emulator's words, if it has one, and its path last.
std::vector<std::string>& program_command() {
  static std::vector<std::string> words;
  return words;
}

// The command line that starts the program under test.
std::vector<std::string> command_line(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& wrapper,
                                      bool through_command_prompt = false) {
  const std::vector<std::string>& command = program_command();
  if (command.empty()) {
    throw std::runtime_error(
        "no program to test: the harness's arguments are the command that "
        "starts it (EMULATOR... PROGRAM)");
  }
  std::vector<std::string> words = wrapper;
  words.insert(words.end(), command.begin(), command.end() - 1);
  std::string program = command.back();
  if (through_command_prompt) {
    // Wine shows the root of the Linux file system as drive Z:.
    std::replace(program.begin(), program.end(), '/', '\\');
    words.insert(words.end(), {"cmd", "/c", "Z:" + program});
  } else {
    words.push_back(program);
  }
  words.insert(words.end(), arguments.begin(), arguments.end());
  return words;
}

std::vector<char*> argv_of(std::vector<std::string>& words) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  return argv;
}

void check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
  }
}

struct pipe_ends {
  unique_fd read;
  unique_fd write;
};

pipe_ends make_pipe() {
  int ends[2];
  check(::pipe2(ends, O_CLOEXEC) == 0, "pipe2");
  return {unique_fd(ends[0]), unique_fd(ends[1])};
}

void set_nonblocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  check(flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0,
        "set O_NONBLOCK");
}

// Makes the writing end `fd` of a pipe non-blocking and writes to it until
// the pipe has no room left, not even for one byte. Returns how many bytes
// it wrote.
std::size_t fill_pipe(int fd) {
  set_nonblocking(fd);
  const std::string block(4096, '.');
  std::size_t filled = 0;
  for (std::size_t size = block.size(); size > 0;) {
    const ssize_t count = ::write(fd, block.data(), size);
    if (count > 0) {
      filled += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EAGAIN) {
      size /= 2;  // What is left may hold a smaller write.
    } else {
      check(count < 0 && errno == EINTR, "fill the pipe");
    }
  }
  return filled;
}

// The harness ignores SIGPIPE, so that a program that stops reading early does
// not end the test; the program must start with the default disposition.
void ignore_sigpipe_here() {
  static const bool done = [] {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    return true;
  }();
  static_cast<void>(done);
}

// What a child does, between fork() and the program's start, to become the
// program: it dies with the harness, the thread that forked it, however the
// harness ends (the signal survives exec, so under an emulator the
// emulator's process, which is the program's, gets it), and starts with the
// default action for SIGPIPE. Only async-signal-safe calls here. When the
// program cannot start, the child writes errno to `report` and exits.
[[noreturn]] void become_program(pid_t harness, char* const* argv, int report) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != harness) {
    ::_exit(127);  // The harness was gone before the signal was set.
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &default_action, nullptr);
  ::execvp(argv[0], argv);
  const int error = errno;
  if (::write(report, &error, sizeof error) < 0) {
    ::_exit(126);
  }
  ::_exit(127);
}

// Reads what a child reported on the reading end of `report` (the child
// holds the writing end only until it starts the program), and throws when
// the program could not start, once the child is gone.
void check_started(unique_fd report, unique_process& program) {
  int error = 0;
  ssize_t count = 0;
  do {
    count = ::read(report.get(), &error, sizeof error);
  } while (count < 0 && errno == EINTR);
  if (count > 0) {
    program.reset();
    errno = error;
    check(false, "start the program");
  }
}

// Starts the program with `in`, `out` and `err` as its standard streams, in
// a process group of its own.
unique_process spawn(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& wrapper, int in, int out,
                     int err) {
  ignore_sigpipe_here();
  std::vector<std::string> words = command_line(arguments, wrapper);
  std::vector<char*> argv = argv_of(words);
  pipe_ends report = make_pipe();
  const pid_t harness = ::getpid();
  const pid_t pid = ::fork();
  check(pid >= 0, "fork");
  if (pid == 0) {
    ::setpgid(0, 0);
    if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) {
      ::_exit(127);
    }
    become_program(harness, argv.data(), report.write.get());
  }
  // Here too, so that the group is there before the harness may end it.
  ::setpgid(pid, pid);
  unique_process program(pid);
  report.write.reset();
  check_started(std::move(report.read), program);
  return program;
}

int exit_status_of(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

// Waits for `program` until `deadline`, and ends it and its group after
// that. Returns its status.
int reap(unique_process& program, steady_clock::time_point deadline) {
  const int pid = program.get();
  for (;;) {
    int wait_status = 0;
    const pid_t done = ::waitpid(pid, &wait_status, WNOHANG);
    if (done == pid) {
      program.release();
      return exit_status_of(wait_status);
    }
    if (steady_clock::now() >= deadline) {
      program.reset();
      return -1;
    }
    ::usleep(1000);
  }
}

// Rounded up: poll would return at once, again and again, in the last
// millisecond.
int milliseconds_until(steady_clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Reads what is ready on `fd` into `into`. Returns false at its end (a
// terminal whose program has gone reports EIO).
bool drain(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t count = ::read(fd, buffer, sizeof buffer);
  if (count > 0) {
    into.append(buffer, static_cast<std::size_t>(count));
    return true;
  }
  return count < 0 && (errno == EINTR || errno == EAGAIN);
}

// Returns true once the program has ended, leaving its status to be
// collected by reap(): a waitpid() here would take the status with it.
bool has_exited(const session& running) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(running.program.get()), &info,
                  WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == running.program.get();
}

// Reads from the session's output and error until `stop` says so, both have
// ended, or `deadline` passes. Returns false once the output has ended.
template <typename Stop>
bool pump(session& running, steady_clock::time_point deadline, Stop stop) {
  while (!stop() && (running.output || running.error)) {
    // poll skips the entries whose descriptor is negative.
    pollfd fds[2] = {{running.output.get(), POLLIN, 0},
                     {running.error.get(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, milliseconds_until(deadline));
    if (ready == 0) {
      break;
    }
    if (ready < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    const std::size_t had = running.seen.size() + running.seen_error.size();
    if (fds[0].revents != 0 && !drain(running.output.get(), running.seen)) {
      running.output.reset();
    }
    if (fds[1].revents != 0 &&
        !drain(running.error.get(), running.seen_error)) {
      running.error.reset();
    }
    if (running.seen.size() + running.seen_error.size() != had) {
      running.output_at = steady_clock::now();
    }
  }
  return static_cast<bool>(running.output);
}

}  // namespace

unique_fd& unique_fd::operator=(unique_fd&& other) noexcept {
  reset(other.release());
  return *this;
}

int unique_fd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void unique_fd::reset(int fd) {
  if (fd_ >= 0) {
    ::close(fd_);
  }
  fd_ = fd;
}

unique_process& unique_process::operator=(unique_process&& other) noexcept {
  reset();
  pid_ = other.release();
  return *this;
}

int unique_process::release() {
  const int pid = pid_;
  pid_ = -1;
  return pid;
}

void unique_process::reset() {
  if (pid_ <= 0) {
    return;
  }
  // The group first, while the program's unreaped process keeps its id
  // from being reused.
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);
  int wait_status = 0;
  while (::waitpid(pid_, &wait_status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

std::string crlf_lines(const std::string& text) {
  std::string lines;
  for (const char byte : text) {
    if (byte == '\n') {
      lines += '\r';
    }
    lines += byte;
  }
  return lines;
}

std::string platform_lines(const std::string& text) {
  return is_windows_program() ? crlf_lines(text) : text;
}

void set_program_command(std::vector<std::string> words) {
  program_command() = std::move(words);
}

bool is_windows_program() { return environment("GCDLCM_SYSTEM") == "windows"; }

bool is_wasi_program() { return environment("GCDLCM_SYSTEM") == "wasi"; }

temporary_folder::temporary_folder() {
  std::string pattern = testing::TempDir() + "gcdlcm-XXXXXX";
  check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  path_ = pattern;
}

temporary_folder::~temporary_folder() {
  // Only files are made here: the folder holds no folder of its own.
  if (DIR* const folder = ::opendir(path_.c_str())) {
    while (const dirent* const entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") {
        ::unlink(path(name).c_str());
      }
    }
    ::closedir(folder);
  }
  ::rmdir(path_.c_str());
}

std::string temporary_folder::path(const std::string& name) const {
  return path_ + "/" + name;
}

run_result run_program(const std::string& input, output_to output,
                       const std::vector<std::string>& arguments,
                       const std::vector<std::string>& wrapper) {
  pipe_ends in = make_pipe();
  pipe_ends out = make_pipe();
  pipe_ends err = make_pipe();
  unique_fd out_target = std::move(out.write);
  if (output == output_to::closed_pipe) {
    out.read.reset();
  } else if (output == output_to::full_device) {
    out_target.reset(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    check(static_cast<bool>(out_target), "open /dev/full");
    out.read.reset();
  }

  unique_process program = spawn(arguments, wrapper, in.read.get(),
                                 out_target.get(), err.write.get());
  in.read.reset();
  out_target.reset();
  err.write.reset();

  const auto deadline = steady_clock::now() + run_limit;
  run_result result;
  std::size_t written = 0;
  if (input.empty()) {
    in.write.reset();
  } else {
    ::fcntl(in.write.get(), F_SETFL, O_NONBLOCK);
  }
  while ((in.write || out.read || err.read) && steady_clock::now() < deadline) {
    pollfd fds[3] = {{in.write.get(), POLLOUT, 0},
                     {out.read.get(), POLLIN, 0},
                     {err.read.get(), POLLIN, 0}};
    if (::poll(fds, 3, milliseconds_until(deadline)) < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (fds[0].revents != 0) {
      const ssize_t count = ::write(in.write.get(), input.data() + written,
                                    input.size() - written);
      if (count > 0) {
        written += static_cast<std::size_t>(count);
      }
      if (written == input.size() || (count < 0 && errno == EPIPE)) {
        in.write.reset();
      }
    }
    if (fds[1].revents != 0 && !drain(out.read.get(), result.out)) {
      out.read.reset();
    }
    if (fds[2].revents != 0 && !drain(err.read.get(), result.err)) {
      err.read.reset();
    }
  }
  in.write.reset();
  out.read.reset();
  err.read.reset();
  result.status = reap(program, deadline);
  return result;
}

int run_program_to_file(const std::string& input, const std::string& path) {
  pipe_ends in = make_pipe();
  unique_fd file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  check(static_cast<bool>(file), "open output file");
  unique_process program = spawn({}, {}, in.read.get(), file.get(), 2);
  file.reset();
  in.read.reset();
  // The program reads all of a short input, so one write cannot block.
  check(::write(in.write.get(), input.data(), input.size()) ==
            static_cast<ssize_t>(input.size()),
        "write input");
  in.write.reset();
  return reap(program, steady_clock::now() + run_limit);
}

session start_with_pipes(const pipe_options& options) {
  pipe_ends in = make_pipe();
  pipe_ends out = make_pipe();
  pipe_ends err = make_pipe();
  session running;
  // The flag belongs to the pipe's end, which the program shares.
  if (options.nonblocking_input) {
    set_nonblocking(in.read.get());
  }
  if (options.full_nonblocking_output) {
    running.filler = fill_pipe(out.write.get());
  }
  running.program = spawn({}, options.wrapper, in.read.get(), out.write.get(),
                          err.write.get());
  running.input = std::move(in.write);
  running.output = std::move(out.read);
  running.error = std::move(err.read);
  return running;
}

session start_on_terminal(const terminal_options& options) {
  ignore_sigpipe_here();
  std::vector<std::string> words =
      command_line({}, options.wrapper, options.through_command_prompt);
  // A Windows console has no job control: there, Ctrl-Z is a key.
  const bool suspend_key = options.suspend_key && !is_windows_program();
  winsize size{};
  size.ws_row = screen::height;
  size.ws_col = screen::width;
  std::vector<char*> argv = argv_of(words);
  pipe_ends report = make_pipe();
  const pid_t harness = ::getpid();
  int terminal = -1;
  // The child leads a session of its own, and so a process group.
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
  check(pid >= 0, "forkpty");
  if (pid == 0) {
    if (options.nonblocking) {
      // Standard input, output and error share the terminal's one open
      // file, and with it the flag.
      ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
    }
    if (!suspend_key) {
      termios settings{};
      ::tcgetattr(0, &settings);
      settings.c_cc[VSUSP] = _POSIX_VDISABLE;
      ::tcsetattr(0, TCSANOW, &settings);
    }
    become_program(harness, argv.data(), report.write.get());
  }
  ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
  session running;
  running.program = unique_process(pid);
  report.write.reset();
  check_started(std::move(report.read), running.program);
  // Input and output are the one terminal; each end owns a descriptor.
  running.output = unique_fd(terminal);
  running.input = unique_fd(::fcntl(terminal, F_DUPFD_CLOEXEC, 0));
  check(static_cast<bool>(running.input), "dup the terminal");
  running.terminal = true;
  return running;
}

namespace {

// Waits until Wine's console has put the terminal into raw mode, where it
// reads each key itself: until then the terminal's own line editing would
// take Ctrl-D, and turn Enter into a line feed.
void wait_for_console(const session& running) {
  const auto deadline = steady_clock::now() + console_limit;
  termios settings{};
  while (::tcgetattr(running.input.get(), &settings) == 0 &&
         (settings.c_lflag & ICANON) != 0 && steady_clock::now() < deadline) {
    ::usleep(1000);
  }
}

}  // namespace

bool type(session& running, const std::string& text) {
  if (running.terminal && is_windows_program()) {
    wait_for_console(running);
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(running.input.get(), text.data() + written,
                                  text.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0 && (errno == EPIPE || errno == EIO)) {
      return false;  // The program has closed its input, or ended.
    }
    check(count > 0, "write to the program");
    written += static_cast<std::size_t>(count);
    running.typed_at = steady_clock::now();
  }
  return true;
}

void end_input(session& running) {
  if (!running.terminal) {
    running.input.reset();
  } else if (is_windows_program()) {
    type(running, "\x1a\r");  // Ctrl-Z and Enter, at a Windows console.
  } else {
    type(running, "\x04");  // Ctrl-D at the start of a line.
  }
}

bool is_running(session& running) {
  return running.output && !has_exited(running);
}

bool is_waiting(session& running, milliseconds quiet) {
  const std::size_t seen = running.seen.size();
  const std::size_t seen_error = running.seen_error.size();
  const bool open = pump(running, steady_clock::now() + quiet, [&] {
    return running.seen.size() != seen ||
           running.seen_error.size() != seen_error;
  });
  return open && running.seen.size() == seen &&
         running.seen_error.size() == seen_error && !has_exited(running);
}

bool read_output_until(session& running, milliseconds limit,
                       const std::function<bool(const std::string&)>& done) {
  bool holds = done(running.seen);
  pump(running, steady_clock::now() + limit, [&] {
    holds = holds || done(running.seen);
    return holds;
  });
  return holds;
}

wait_end wait_for_output(
    session& running, milliseconds limit,
    const std::function<bool(const std::string&)>& done,
    const std::function<bool(const std::string&)>& possible,
    milliseconds settle) {
  const auto deadline = steady_clock::now() + limit;
  for (;;) {
    if (done(running.seen)) {
      return wait_end::shown;
    }
    if (possible && !possible(running.seen)) {
      return wait_end::impossible;
    }
    if (!running.output && !running.error) {
      return wait_end::ended;
    }
    const auto now = steady_clock::now();
    if (now >= deadline) {
      return wait_end::out_of_time;
    }
    auto until = deadline;
    if (running.typed_at != steady_clock::time_point()) {
      const auto quiet_end =
          std::max(running.typed_at, running.output_at) + settle;
      if (now >= quiet_end) {
        return wait_end::quiet;
      }
      until = std::min(until, quiet_end);
    }
    // Sleeps in poll until more output arrives or `until` passes.
    const std::size_t had = running.seen.size() + running.seen_error.size();
    pump(running, until, [&] {
      return running.seen.size() + running.seen_error.size() != had;
    });
  }
}

std::ostream& operator<<(std::ostream& out, wait_end end) {
  switch (end) {
    case wait_end::shown:
      return out << "it was shown";
    case wait_end::impossible:
      return out << "the output can no longer become it";
    case wait_end::quiet:
      return out << "nothing more came within the quiet time after the last "
                    "key typed or the output after it";
    case wait_end::ended:
      return out << "the output ended";
    case wait_end::out_of_time:
      return out << "the wait ran out of time";
  }
  return out;
}

bool ends_within(session& running, milliseconds limit) {
  const auto deadline = steady_clock::now() + limit;
  // Under Wine, a helper process may hold the terminal open for a while
  // after the program has gone, so its exit counts as well as the end of
  // its output.
  for (;;) {
    if (has_exited(running)) {
      return true;
    }
    const auto now = steady_clock::now();
    if (now >= deadline) {
      return false;
    }
    const auto slice = std::min<steady_clock::duration>(deadline - now, 20ms);
    if (!pump(running, now + slice, [] { return false; })) {
      return true;
    }
  }
}

int wait_for_exit(session& running, milliseconds limit) {
  const auto deadline = steady_clock::now() + limit;
  pump(running, deadline, [] { return false; });
  const int status = reap(running.program, deadline);
  running.input.reset();
  running.output.reset();
  running.error.reset();
  return status;
}

}  // namespace gcdlcm::e2e
