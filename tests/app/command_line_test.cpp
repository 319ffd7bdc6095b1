// Golden runs of the real binary: exact standard output bytes and exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct ChildRun {
  std::string out;
  std::string err;
  int status = -2;
};

std::string readAll(int fd) {
  std::string text;
  char block[65536];
  for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;)
    text.append(block, static_cast<std::size_t>(got));
  return text;
}

// Runs dsimplex with exactly these arguments; `stdoutPath`, when given, replaces the pipe.
ChildRun runBinary(const std::vector<std::string>& args, const char* stdoutPath = nullptr) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    if (stdoutPath != nullptr) {
      const int fd = open(stdoutPath, O_WRONLY);
      dup2(fd, STDOUT_FILENO);
    } else {
      dup2(outPipe[1], STDOUT_FILENO);
    }
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]);
    close(errPipe[0]);
    std::vector<char*> argv = {const_cast<char*>(DSIMPLEX_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(DSIMPLEX_BINARY, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  ChildRun run;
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

TEST(CommandLine, FailuresPrintOneLineAndExitMinusOne) {
  const ChildRun none = runBinary({});
  EXPECT_EQ(none.out, "Missing argument\n");
  EXPECT_EQ(none.status, 255);

  const ChildRun missing = runBinary({"nofile.txt"});
  EXPECT_EQ(missing.out, "Error open file nofile.txt.\n");
  EXPECT_EQ(missing.status, 255);

  const ChildRun empty = runBinary({""});
  EXPECT_EQ(empty.out, "Error open file .\n");
  EXPECT_EQ(empty.status, 255);

  const ChildRun directory = runBinary({DSIMPLEX_TEST_DATA});
  EXPECT_EQ(directory.out, "Error open file " + std::string(DSIMPLEX_TEST_DATA) + ".\n");
  EXPECT_EQ(directory.status, 255);

  const std::string malformed = dataPath("malformed.txt");
  const ChildRun refused = runBinary({malformed});
  EXPECT_EQ(refused.out, "Error in file " + malformed +
                             ": basis entry of row 2 is 5 at line 6, outside 1..4.\n");
  EXPECT_EQ(refused.status, 255);

  for (const ChildRun& run : {none, missing, empty, directory, refused}) EXPECT_EQ(run.err, "");
}

struct GoldenCase {
  const char* problem;
  const char* expected;
  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.problem; }
};

class GoldenRun : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, MatchesByteForByte) {
  const ChildRun run = runBinary({dataPath(GetParam().problem)});
  EXPECT_EQ(run.out, readFile(dataPath(GetParam().expected)));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Problems, GoldenRun,
                         testing::Values(GoldenCase{"textbook.txt", "textbook.expected"},
                                         GoldenCase{"textbook_compact.txt",
                                                    "textbook_compact.expected"},
                                         GoldenCase{"empty.txt", "empty.expected"},
                                         GoldenCase{"empty_region.txt", "empty_region.expected"},
                                         GoldenCase{"unbounded.txt", "unbounded.expected"},
                                         GoldenCase{"pass_limit.txt", "pass_limit.expected"}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           const std::string name = info.param.problem;
                           return name.substr(0, name.find('.'));
                         });

TEST(CommandLine, ExtraArgumentsChangeNothing) {
  const ChildRun run = runBinary({dataPath("textbook.txt"), "--extra", "more"});
  EXPECT_EQ(run.out, readFile(dataPath("textbook.expected")));
  EXPECT_EQ(run.status, 0);
}

TEST(CommandLine, UnwritableOutputIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const ChildRun run = runBinary({dataPath("textbook.txt")}, "/dev/full");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "dsimplex: cannot write to standard output\n");
}

}  // namespace
