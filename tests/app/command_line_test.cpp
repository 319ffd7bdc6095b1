// Golden runs of the real binary: exact standard output bytes and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/child_process.h"

namespace dsimplex::testing_support {
namespace {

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
}

struct GoldenCase {
  const char* problem;
  const char* expected;
  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.problem; }
};

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, MatchesByteForByte) {
  const ChildRun run = runBinary({dataPath(GetParam().problem)});
  EXPECT_EQ(run.out, readFile(dataPath(GetParam().expected)));
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Problems, GoldenRun,
                         ::testing::Values(GoldenCase{"textbook.txt", "textbook.expected"},
                                           GoldenCase{"textbook_compact.txt",
                                                      "textbook_compact.expected"},
                                           GoldenCase{"empty.txt", "empty.expected"},
                                           GoldenCase{"empty_region.txt", "empty_region.expected"},
                                           GoldenCase{"unbounded.txt", "unbounded.expected"},
                                           GoldenCase{"pass_limit.txt", "pass_limit.expected"},
                                           GoldenCase{"infinities.txt", "infinities.expected"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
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
  const ChildRun solved = runBinary({dataPath("textbook.txt")}, StandardOutput::DevFull);
  EXPECT_EQ(solved.status, 255);
  EXPECT_EQ(solved.err, "dsimplex: cannot write to standard output\n");
  const ChildRun refused = runBinary({}, StandardOutput::DevFull);
  EXPECT_EQ(refused.status, 255);
  EXPECT_EQ(refused.err,
            "dsimplex: usage: dsimplex PROBLEM-FILE\ndsimplex: cannot write to standard output\n");
}

}  // namespace
}  // namespace dsimplex::testing_support
