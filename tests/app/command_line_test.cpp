// Golden runs of the real binary: exact standard output bytes, exit status and standard error,
// one case for each warning with the standard output of its run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/expected_output.h"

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
  bool shipped;  ///< the problem is one of the shipped examples rather than a test file
  const char* problem;
  const char* expected;
  const char* warning = "";  ///< the one line on standard error, after "dsimplex: "; none if ""
  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.problem; }
};

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, MatchesByteForByte) {
  const GoldenCase& c = GetParam();
  const ChildRun run = runBinary({c.shipped ? examplePath(c.problem) : dataPath(c.problem)});
  EXPECT_EQ(run.out, readExpected(dataPath(c.expected)));
  EXPECT_EQ(run.status, 0);
  const std::string warning = GetParam().warning;
  EXPECT_EQ(run.err, warning.empty() ? "" : "dsimplex: " + warning + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Problems, GoldenRun,
    ::testing::Values(
        GoldenCase{true, "textbook.txt", "textbook.expected"},
        GoldenCase{true, "textbook_compact.txt", "textbook_compact.expected"},
        GoldenCase{true, "empty_region.txt", "empty_region.expected"},
        GoldenCase{true, "unbounded.txt", "unbounded.expected"},
        // Dual pivots, then primal pivots to the optimum.
        GoldenCase{true, "dual_then_primal.txt", "dual_then_primal.expected"},
        // The worked examples of the user guide.
        GoldenCase{true, "maximise.txt", "maximise.expected"},
        GoldenCase{true, "minimise.txt", "minimise.expected"},
        GoldenCase{true, "mixed_rows.txt", "mixed_rows.expected"},
        GoldenCase{true, "mixed_rows_compact.txt", "mixed_rows_compact.expected"},
        // The primal pivot leaves a right-hand side of -0.00: a loop that went back to the dual
        // rule would pivot on it.
        GoldenCase{false, "primal_tie.txt", "primal_tie.expected"},
        GoldenCase{false, "empty.txt", "empty.expected"},
        GoldenCase{false, "infinities.txt", "infinities.expected",
                   "warning: the starting basis is not a unit basis: row 1 names column x1, which "
                   "holds inf in row 1 (a unit column holds 1 in its own row and 0 in every "
                   "other); the reports are not basic solutions of the problem"},
        // A production plan in millions: both candidates of x2 lie beyond the ratio limit.
        GoldenCase{
            false, "ratio_limit_unbounded.txt", "ratio_limit_unbounded.expected",
            "warning: report [0]: the verdict that the feasible region is unbounded may be wrong: "
            "column x2 has positive entries that the ratio test passed over only because their "
            "ratios are 1000000 or more (row 2: entry 2.00, ratio 6000000.00; row 3: entry 2.00, "
            "ratio 9000000.00); scale the problem so that its ratios stay below 1000000"},
        GoldenCase{false, "ratio_limit_empty.txt", "ratio_limit_empty.expected",
                   "warning: report [0]: the verdict that the feasible region is empty may be "
                   "wrong: row 1 has negative entries that the ratio test passed over only because "
                   "their ratios are -1000000 or less (x1: entry -1.00, ratio -1000000.00); scale "
                   "the problem so that its ratios stay below 1000000"},
        GoldenCase{false, "residue_empty.txt", "residue_empty.expected",
                   "warning: report [0]: the verdict that the feasible region is empty rests on "
                   "the right-hand side of row 1, -0.001, which prints as -0.00 and is most likely "
                   "the rounding residue of 0"},
        GoldenCase{false, "residue_unbounded.txt", "residue_unbounded.expected",
                   "warning: report [0]: the verdict that the feasible region is unbounded rests "
                   "on the evaluation entry of column x1, -0.001, which prints as -0.00 and is "
                   "most likely the rounding residue of 0"},
        // X = (2, 0) misses row 2, but the basis warning has said why: no second warning.
        GoldenCase{false, "basis_repeated.txt", "basis_repeated.expected",
                   "warning: the starting basis is not a unit basis: row 2 names column x1, which "
                   "row 1 names already; the reports are not basic solutions of the problem"},
        GoldenCase{false, "basis_not_unit.txt", "basis_not_unit.expected",
                   "warning: the starting basis is not a unit basis: row 1 names column x1, which "
                   "holds 2 in row 1 (a unit column holds 1 in its own row and 0 in every other); "
                   "the reports are not basic solutions of the problem"},
        GoldenCase{false, "pass_limit.txt", "pass_limit.expected",
                   "note: the pass limit of 7 passes ran out without a verdict; the method may be "
                   "cycling"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      const std::string name = info.param.problem;
      return name.substr(0, name.find('.'));
    });

TEST(CommandLine, ExtraArgumentsChangeNothing) {
  const ChildRun run = runBinary({examplePath("textbook.txt"), "--extra", "more"});
  EXPECT_EQ(run.out, readExpected(dataPath("textbook.expected")));
  EXPECT_EQ(run.status, 0);
}

TEST(CommandLine, UnwritableOutputIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const ChildRun solved = runBinary({examplePath("textbook.txt")}, StandardOutput::DevFull);
  EXPECT_EQ(solved.status, 255);
  EXPECT_EQ(solved.err, "dsimplex: cannot write to standard output\n");
  const ChildRun refused = runBinary({}, StandardOutput::DevFull);
  EXPECT_EQ(refused.status, 255);
  EXPECT_EQ(refused.err,
            "dsimplex: usage: dsimplex PROBLEM-FILE\ndsimplex: cannot write to standard output\n");
}

}  // namespace
}  // namespace dsimplex::testing_support
