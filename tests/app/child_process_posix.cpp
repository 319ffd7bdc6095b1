#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "app/child_process.h"

namespace dsimplex::testing_support {

namespace {

std::string readAll(int fd) {
  std::string text;
  char block[65536];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got > 0) {
      text.append(block, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      // A pseudo-terminal's side reports EIO, not the end, once the child has closed it.
      return text;
    }
  }
}

// AddressSanitizer reserves terabytes of address space, so no limit can hold a child built with
// it (g++ says so by a macro, clang++ by a feature).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

}  // namespace

ChildRun runBinary(const std::vector<std::string>& args, const ChildSetup& setup) {
  const StandardOutput target = setup.target;
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  int terminal = -1;
  int terminalChild = -1;
  if (target == StandardOutput::Terminal || target == StandardOutput::PipeBesideErrorTerminal) {
    if (openpty(&terminal, &terminalChild, nullptr, nullptr, nullptr) != 0) return {};
    // The bytes exactly as the program wrote them: no "\n" to "\r\n" on the way.
    termios settings{};
    tcgetattr(terminalChild, &settings);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(terminalChild, TCSANOW, &settings);
  }
  const pid_t child = fork();
  if (child == 0) {
    const bool errorOnTerminal = target == StandardOutput::PipeBesideErrorTerminal;
    if (target == StandardOutput::Pipe || errorOnTerminal) dup2(outPipe[1], STDOUT_FILENO);
    if (target == StandardOutput::DevFull) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    if (target == StandardOutput::Terminal) dup2(terminalChild, STDOUT_FILENO);
    dup2(errorOnTerminal ? terminalChild : errPipe[1], STDERR_FILENO);
    if (!setup.input.empty()) dup2(open(setup.input.c_str(), O_RDONLY), STDIN_FILENO);
    close(outPipe[0]);
    close(outPipe[1]);
    close(errPipe[0]);
    close(errPipe[1]);
    if (terminal >= 0) close(terminal);
    if (terminalChild >= 0) close(terminalChild);
    std::vector<char*> argv = {const_cast<char*>(DSIMPLEX_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : setup.environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    if (!setup.directory.empty() && chdir(setup.directory.c_str()) != 0) _exit(127);
    if (setup.addressSpace != 0 && !kAddressSanitizer) {
      const rlimit limit{setup.addressSpace, setup.addressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    }
    execve(DSIMPLEX_BINARY, argv.data(), setup.environment.empty() ? environ : envp.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  if (terminalChild >= 0) close(terminalChild);
  ChildRun run;
  // Standard error holds a few lines, far less than a pipe or a pseudo-terminal buffers, so
  // reading the two in turn cannot block.
  const bool outOnTerminal = target == StandardOutput::Terminal;
  run.rawOut = readAll(outOnTerminal ? terminal : outPipe[0]);
  run.out = run.rawOut;
  run.err = readAll(target == StandardOutput::PipeBesideErrorTerminal ? terminal : errPipe[0]);
  close(outPipe[0]);
  close(errPipe[0]);
  if (terminal >= 0) close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool onWindows() { return false; }

}  // namespace dsimplex::testing_support
