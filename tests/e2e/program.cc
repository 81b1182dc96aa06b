// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

#include "tests/e2e/program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace gcdlcm::e2e {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A dialogue under Wine takes a fraction of a second, but a loaded machine
// may be slow to start a process.
constexpr milliseconds run_limit{60000};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The command line that starts the program under test.
std::vector<std::string> command_line(
    const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
  std::istringstream emulator(environment("GCDLCM_EMULATOR"));
  for (std::string word; emulator >> word;) {
    words.push_back(word);
  }
  const std::string program = environment("GCDLCM_PROGRAM");
  if (program.empty()) {
    throw std::runtime_error("GCDLCM_PROGRAM names no program to test");
  }
  words.push_back(program);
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
  int read = -1;
  int write = -1;
};

pipe_ends make_pipe() {
  int ends[2];
  check(::pipe2(ends, O_CLOEXEC) == 0, "pipe2");
  return {ends[0], ends[1]};
}

void close_fd(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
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

int spawn(const std::vector<std::string>& arguments, int in, int out, int err) {
  ignore_sigpipe_here();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  posix_spawn_file_actions_adddup2(&actions, err, 2);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> words = command_line(arguments);
  std::vector<char*> argv = argv_of(words);
  pid_t pid = -1;
  const int failure =
      posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failure != 0) {
    errno = failure;
    check(false, "posix_spawnp");
  }
  return pid;
}

int exit_status_of(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

// Waits for `pid` until `deadline`, killing it after that. Returns its status.
int reap(int pid, steady_clock::time_point deadline) {
  for (;;) {
    int wait_status = 0;
    const pid_t done = ::waitpid(pid, &wait_status, WNOHANG);
    if (done == pid) {
      return exit_status_of(wait_status);
    }
    if (steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wait_status, 0);
      return -1;
    }
    ::usleep(1000);
  }
}

int milliseconds_until(steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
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

// Reads from the session's output and error until `stop` says so, both have
// ended, or `deadline` passes. Returns false once the output has ended.
template <typename Stop>
bool pump(session& running, steady_clock::time_point deadline, Stop stop) {
  while (!stop() && (running.output >= 0 || running.error >= 0)) {
    // poll skips the entries whose descriptor is negative.
    pollfd fds[2] = {{running.output, POLLIN, 0}, {running.error, POLLIN, 0}};
    const int ready = ::poll(fds, 2, milliseconds_until(deadline));
    if (ready == 0) {
      break;
    }
    if (ready < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (fds[0].revents != 0 && !drain(running.output, running.seen)) {
      close_fd(running.output);
    }
    if (fds[1].revents != 0 && !drain(running.error, running.seen_error)) {
      close_fd(running.error);
    }
  }
  return running.output >= 0;
}

}  // namespace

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
  return environment("GCDLCM_LINE_END") == "crlf" ? crlf_lines(text) : text;
}

bool is_emulated() { return !environment("GCDLCM_EMULATOR").empty(); }

run_result run_program(const std::string& input, output_to output,
                       const std::vector<std::string>& arguments) {
  pipe_ends in = make_pipe();
  pipe_ends out = make_pipe();
  pipe_ends err = make_pipe();
  int out_target = out.write;
  if (output == output_to::closed_pipe) {
    close_fd(out.read);
  } else if (output == output_to::full_device) {
    out_target = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    check(out_target >= 0, "open /dev/full");
    close_fd(out.write);
    close_fd(out.read);
  }

  const int pid = spawn(arguments, in.read, out_target, err.write);
  close_fd(in.read);
  close_fd(out.write);
  close_fd(err.write);
  if (out_target >= 0 && out_target != out.write) {
    ::close(out_target);
  }

  const auto deadline = steady_clock::now() + run_limit;
  run_result result;
  std::size_t written = 0;
  if (input.empty()) {
    close_fd(in.write);
  } else {
    ::fcntl(in.write, F_SETFL, O_NONBLOCK);
  }
  while ((in.write >= 0 || out.read >= 0 || err.read >= 0) &&
         steady_clock::now() < deadline) {
    pollfd fds[3] = {
        {in.write, POLLOUT, 0}, {out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    if (::poll(fds, 3, milliseconds_until(deadline)) < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (fds[0].revents != 0) {
      const ssize_t count =
          ::write(in.write, input.data() + written, input.size() - written);
      if (count > 0) {
        written += static_cast<std::size_t>(count);
      }
      if (written == input.size() || (count < 0 && errno == EPIPE)) {
        close_fd(in.write);
      }
    }
    if (fds[1].revents != 0 && !drain(out.read, result.out)) {
      close_fd(out.read);
    }
    if (fds[2].revents != 0 && !drain(err.read, result.err)) {
      close_fd(err.read);
    }
  }
  close_fd(in.write);
  close_fd(out.read);
  close_fd(err.read);
  result.status = reap(pid, deadline);
  return result;
}

int run_program_to_file(const std::string& input, const std::string& path) {
  pipe_ends in = make_pipe();
  const int file =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  check(file >= 0, "open output file");
  const int pid = spawn({}, in.read, file, 2);
  ::close(file);
  close_fd(in.read);
  // The program reads all of a short input, so one write cannot block.
  check(::write(in.write, input.data(), input.size()) ==
            static_cast<ssize_t>(input.size()),
        "write input");
  close_fd(in.write);
  return reap(pid, steady_clock::now() + run_limit);
}

session start_with_pipes() {
  pipe_ends in = make_pipe();
  pipe_ends out = make_pipe();
  pipe_ends err = make_pipe();
  session running;
  running.pid = spawn({}, in.read, out.write, err.write);
  ::close(in.read);
  ::close(out.write);
  ::close(err.write);
  running.input = in.write;
  running.output = out.read;
  running.error = err.read;
  return running;
}

session start_on_terminal() {
  ignore_sigpipe_here();
  std::vector<std::string> words = command_line({});
  int terminal = -1;
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  check(pid >= 0, "forkpty");
  if (pid == 0) {
    static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
    std::vector<char*> argv = argv_of(words);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
  session running;
  running.pid = pid;
  running.input = terminal;
  running.output = terminal;
  running.terminal = true;
  return running;
}

void type(session& running, const std::string& text) {
  check(::write(running.input, text.data(), text.size()) ==
            static_cast<ssize_t>(text.size()),
        "write to the program");
}

void end_input(session& running) {
  if (running.terminal) {
    type(running, "\x04");  // Ctrl-D at the start of a line.
  } else {
    close_fd(running.input);
  }
}

std::string read_output(session& running, std::size_t expected,
                        milliseconds limit) {
  const std::size_t start = running.seen.size();
  pump(running, steady_clock::now() + limit,
       [&] { return running.seen.size() >= start + expected; });
  return running.seen.substr(start);
}

bool is_waiting(session& running, milliseconds quiet) {
  const std::size_t seen = running.seen.size();
  const std::size_t seen_error = running.seen_error.size();
  const bool open = pump(running, steady_clock::now() + quiet, [&] {
    return running.seen.size() != seen ||
           running.seen_error.size() != seen_error;
  });
  int wait_status = 0;
  return open && running.seen.size() == seen &&
         running.seen_error.size() == seen_error &&
         ::waitpid(running.pid, &wait_status, WNOHANG) == 0;
}

int wait_for_exit(session& running, milliseconds limit) {
  const auto deadline = steady_clock::now() + limit;
  pump(running, deadline, [] { return false; });
  const int status = reap(running.pid, deadline);
  if (running.input != running.output) {
    close_fd(running.input);
  }
  close_fd(running.output);
  close_fd(running.error);
  return status;
}

}  // namespace gcdlcm::e2e
