#include "app/child_process.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace dsimplex::testing_support {

namespace {

std::string readAll(int fd) {
  std::string text;
  char block[65536];
  for (ssize_t got = 0; (got = read(fd, block, sizeof block)) > 0;) {
    text.append(block, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace

ChildRun runBinary(const std::vector<std::string>& args, StandardOutput target) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  if (target == StandardOutput::Terminal) {
    // The child's end of the terminal is its only one: reading ours ends when the child exits.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return {};
    close(outPipe[0]);
    close(outPipe[1]);
    outPipe[0] = terminal;
    outPipe[1] = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    if (outPipe[1] < 0) return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    if (target != StandardOutput::DevFull) dup2(outPipe[1], STDOUT_FILENO);
    if (target == StandardOutput::DevFull) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]);
    close(outPipe[1]);
    close(errPipe[0]);
    close(errPipe[1]);
    std::vector<char*> argv = {const_cast<char*>(DSIMPLEX_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(DSIMPLEX_BINARY, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  ChildRun run;
  // Standard error holds a few short lines at most, far below what a pipe buffers, so reading
  // the two in turn cannot block.
  run.out = readAll(outPipe[0]);
  run.err = readAll(errPipe[0]);
  close(outPipe[0]);
  close(errPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string dataPath(const std::string& name) {
  return std::string(DSIMPLEX_TEST_DATA) + "/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace dsimplex::testing_support
