// What the binary adds on standard error: one case per diagnostic, each with the standard output
// of the same run checked byte for byte, and the runs that must stay silent there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/child_process.h"
#include "app/run.h"

namespace dsimplex::testing_support {
namespace {

struct DiagnosticCase {
  const char* problem;
  const char* expected;  ///< its standard output, written from the rules
  const char* err;       ///< its standard error, after "dsimplex: "
  friend void PrintTo(const DiagnosticCase& c, std::ostream* os) { *os << c.problem; }
};

class Diagnostic : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(Diagnostic, GoesToStandardErrorAndLeavesStandardOutputAsItWas) {
  const ChildRun run = runBinary({dataPath(GetParam().problem)});
  EXPECT_EQ(run.out, readFile(dataPath(GetParam().expected)));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, std::string("dsimplex: ") + GetParam().err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Warnings, Diagnostic,
    ::testing::Values(
        // A production plan in millions: both candidates of x2 lie beyond the ratio limit.
        DiagnosticCase{"ratio_limit_unbounded.txt", "ratio_limit_unbounded.expected",
                       "warning: report [0]: the verdict that the feasible region is unbounded "
                       "may be wrong: column x2 has positive entries that the ratio test passed "
                       "over only because their ratios are 1000000 or more (row 2: entry 2.00, "
                       "ratio 6000000.00; row 3: entry 2.00, ratio 9000000.00); scale the "
                       "problem so that its ratios stay below 1000000"},
        DiagnosticCase{"ratio_limit_empty.txt", "ratio_limit_empty.expected",
                       "warning: report [0]: the verdict that the feasible region is empty may "
                       "be wrong: row 1 has negative entries that the ratio test passed over only "
                       "because their ratios are -1000000 or less (x1: entry -1.00, ratio "
                       "-1000000.00); scale the problem so that its ratios stay below 1000000"},
        DiagnosticCase{"residue_empty.txt", "residue_empty.expected",
                       "warning: report [0]: the verdict that the feasible region is empty rests "
                       "on the right-hand side of row 1, -0.001, which prints as -0.00 and is "
                       "most likely the rounding residue of 0"},
        DiagnosticCase{"residue_unbounded.txt", "residue_unbounded.expected",
                       "warning: report [0]: the verdict that the feasible region is unbounded "
                       "rests on the evaluation entry of column x1, -0.001, which prints as -0.00 "
                       "and is most likely the rounding residue of 0"},
        // X = (2, 0) misses row 2, but the basis warning has said why: no second warning.
        DiagnosticCase{"basis_repeated.txt", "basis_repeated.expected",
                       "warning: the starting basis is not a unit basis: row 2 names column x1, "
                       "which row 1 names already; the reports are not basic solutions of the "
                       "problem"},
        DiagnosticCase{"basis_not_unit.txt", "basis_not_unit.expected",
                       "warning: the starting basis is not a unit basis: row 1 names column x1, "
                       "which holds 2 in row 1 (a unit column holds 1 in its own row and 0 in "
                       "every other); the reports are not basic solutions of the problem"},
        DiagnosticCase{"infinities.txt", "infinities.expected",
                       "warning: the starting basis is not a unit basis: row 1 names column x1, "
                       "which holds inf in row 1 (a unit column holds 1 in its own row and 0 in "
                       "every other); the reports are not basic solutions of the problem"},
        DiagnosticCase{"pass_limit.txt", "pass_limit.expected",
                       "note: the pass limit of 7 passes ran out without a verdict; the method "
                       "may be cycling"}),
    [](const ::testing::TestParamInfo<DiagnosticCase>& info) {
      const std::string name = info.param.problem;
      return name.substr(0, name.find('.'));
    });

// The second dual pivot is on the residue of an exact 0 (-5e-7, shown as -0.00), and from there
// X no longer solves row 1: 9 * 18 + 0 is 162, not 60. The reports are too long to write out by
// hand, so standard output is held to what the same run prints with its diagnostics discarded.
TEST(Diagnostics, ResultThatMissesARowOfTheProblem) {
  const std::string path = dataPath("residual_miss.txt");
  const ChildRun run = runBinary({path});
  std::string quiet;
  Output out(quiet);
  Diagnostics discarded(Diagnostics::Sink::Discard);
  EXPECT_EQ(runProblemBytes(path, readFile(path), out, discarded), 0);
  ASSERT_TRUE(out.flush());
  EXPECT_EQ(run.out, quiet);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "dsimplex: warning: report [3]: X does not solve row 1 of the problem: the row times X "
            "is 162, but its right-hand side is 60; rounding has taken over and the reports are "
            "not reliable\n");
}

TEST(Diagnostics, OrdinaryRunsWriteNothingToStandardError) {
  for (const char* name :
       {"textbook.txt", "textbook_compact.txt", "empty.txt", "empty_region.txt", "unbounded.txt"}) {
    const ChildRun run = runBinary({dataPath(name)});
    EXPECT_EQ(run.err, "") << name;
  }
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DSIMPLEX_EXAMPLES)) {
    const ChildRun run = runBinary({entry.path().string()});
    EXPECT_EQ(run.status, 0) << entry.path();
    EXPECT_EQ(run.err, "") << entry.path();
    ++examples;
  }
  EXPECT_GT(examples, 0);
}

TEST(Diagnostics, FailuresSayWhyOnStandardError) {
  const struct {
    std::string arg;
    std::string out;
    std::string err;
  } cases[] = {
      {"nofile.txt", "Error open file nofile.txt.\n",
       "dsimplex: cannot open nofile.txt: No such file or directory\n"},
      {"", "Error open file .\n", "dsimplex: cannot open : No such file or directory\n"},
      {DSIMPLEX_TEST_DATA, "Error open file " + std::string(DSIMPLEX_TEST_DATA) + ".\n",
       "dsimplex: cannot open " + std::string(DSIMPLEX_TEST_DATA) + ": Is a directory\n"},
      // Standard output is a pipe here, so the refusal is repeated for the terminal.
      {dataPath("malformed.txt"),
       "Error in file " + dataPath("malformed.txt") +
           ": basis entry of row 2 is 5 at line 6, outside 1..4.\n",
       "dsimplex: Error in file " + dataPath("malformed.txt") +
           ": basis entry of row 2 is 5 at line 6, outside 1..4.\n"},
  };
  for (const auto& c : cases) {
    const ChildRun run = runBinary({c.arg});
    EXPECT_EQ(run.out, c.out) << c.arg;
    EXPECT_EQ(run.err, c.err) << c.arg;
    EXPECT_EQ(run.status, 255) << c.arg;
  }
  const ChildRun none = runBinary({});
  EXPECT_EQ(none.out, "Missing argument\n");
  EXPECT_EQ(none.err, "dsimplex: usage: dsimplex PROBLEM-FILE\n");
  EXPECT_EQ(none.status, 255);
}

TEST(Diagnostics, UnreadableFileGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsimplex-unreadable-" + std::to_string(getpid()));
  std::ofstream(path) << "0\n";
  chmod(path.c_str(), 0);
  const ChildRun run = runBinary({path.string()});
  std::filesystem::remove(path);
  EXPECT_EQ(run.out, "Error open file " + path.string() + ".\n");
  EXPECT_EQ(run.err, "dsimplex: cannot open " + path.string() + ": Permission denied\n");
}

TEST(Diagnostics, RefusalIsNotRepeatedOnTheTerminalThatShowsIt) {
  const std::string malformed = dataPath("malformed.txt");
  const ChildRun run = runBinary({malformed}, StandardOutput::Terminal);
  if (run.status == -2) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(run.out, "Error in file " + malformed +
                         ": basis entry of row 2 is 5 at line 6, outside 1..4.\r\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 255);
}

}  // namespace
}  // namespace dsimplex::testing_support
