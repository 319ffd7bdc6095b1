// What the binary adds on standard error beyond the golden runs, which hold one case for each
// warning: a result that misses its rows, the optional parts of whole lines, the system's reason
// for a refusal, no repeat on a terminal.
#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/golden_files.h"
#include "app/run.h"
#include "app/run_checks.h"
#include "support/cp1251.h"
#include "support/tableaux.h"

namespace dsimplex::testing_support {
namespace {

// The note of a check that did not run, for the problems below whose one entry "1e-2000" is 0 as
// a float but needs more than 4096 bits as written: the float run is the same, and the old
// single-precision warnings stand in for the check.
const std::string kNotCheckedTexts =
    "dsimplex: note: the verdict was not checked in exact arithmetic: its numbers as written are "
    "too long or too large for the check (more than 4096 bits in a numerator or a "
    "denominator)\n";

// The third pivot is on the rounding residue of an exact 0 (it prints as -0.00), and from there
// X no longer solves row 1: report [3] keeps x1 = 18 and makes x3 nonbasic, and 9 * 18 + 0 is
// 162, not 60. Rows 1 and 2 ask for 9 x1 <= 60 and x1 >= 18: the region is empty, which the
// exact check says; unchecked, the residual warning says that X misses row 1. Standard output
// holds the reports alone.
TEST(Diagnostics, ResultThatMissesARowOfTheProblem) {
  const struct {
    const char* secondEntry;
    std::string err;
  } cases[] = {
      {"0",
       "dsimplex: note: report [2]: the pivot element in row 1, column x2 prints as -0.00 but is "
       "-5.066395e-07\n"
       "dsimplex: warning: report [3]: the verdict is wrong: the feasible region of the problem "
       "as written is empty; likely cause: report [2] pivots on -5.066395e-07, which prints as "
       "0.00 or -0.00 and may be a rounding residue\n"},
      {"1e-2000",
       "dsimplex: note: report [2]: the pivot element in row 1, column x2 prints as -0.00 but is "
       "-5.066395e-07\n" +
           kNotCheckedTexts +
           "dsimplex: warning: report [3]: X does not solve row 1 of the problem: the row times X "
           "is 162, but its right-hand side is 60; rounding has taken over and the reports are "
           "not reliable\n"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dsimplex-residual-" + std::to_string(getpid()));
    std::ofstream(path, std::ios::binary) << "5\n2 0 0 0 0\n5 3\n9 " << c.secondEntry
                                          << " 1 0 0 60\n-1 0 0 1 0 -18\n"
                                             "-7 -6 0 0 1 -29\n3 4 5\n";
    const ChildRun run = runBinary({path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, c.err);
    const std::size_t last = run.out.find("\n[3]\n");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nX=(18.00, ", last), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", 0.00, 0.00, ", last), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("dsimplex"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with(cp1251("Область допустимых решений разомкнутая.\n"))) << run.out;
  }
}

// The parts a warning holds only at times, and a path that looks like a place of a template.
TEST(Diagnostics, LinesAreWholeWithTheirOptionalParts) {
  const struct {
    std::string path;
    std::string problem;
    std::string err;
  } cases[] = {
      {"more_candidates.txt",
       "7\n3 5 0 0 0 0 0\n7 5\n1 1e-2000 1 0 0 0 0 4000000\n0 2 0 1 0 0 0 12000000\n"
       "3 2 0 0 1 0 0 18000000\n0 1 0 0 0 1 0 5000000\n0 4 0 0 0 0 1 40000000\n3 4 5 6 7\n",
       kNotCheckedTexts + "dsimplex: warning: report [0]: the verdict that the feasible region is "
                          "unbounded may be "
                          "wrong: column x2 has positive entries that the ratio test passed over "
                          "only because their "
                          "ratios are 1000000 or more (row 4: entry 1.00, ratio 5000000.00; row 2: "
                          "entry 2.00, ratio "
                          "6000000.00; row 3: entry 2.00, ratio 9000000.00; and 1 more); scale the "
                          "problem so that "
                          "its ratios stay below 1000000\n"},
      // The residual case with its first row written twice.
      {"more_rows_miss.txt",
       "6\n2 0 0 0 0 0\n6 4\n9 1e-2000 1 0 0 0 60\n-1 0 0 1 0 0 -18\n-7 -6 0 0 1 0 -29\n"
       "9 0 0 0 0 1 60\n3 4 5 6\n",
       "dsimplex: note: report [2]: the pivot element in row 1, column x2 prints as -0.00 but is "
       "-5.066395e-07\n" +
           kNotCheckedTexts +
           "dsimplex: warning: report [3]: X does not solve row 1 of the problem: the row times X "
           "is "
           "162, but its right-hand side is 60 (and 1 more rows miss); rounding has taken over and "
           "the reports are not reliable\n"},
      {"a{}b.txt", "2 1,5",
       "dsimplex: Error in file a{}b.txt: objective coefficient 2 is not a number: line 1 holds "
       "\",5\"; the decimal separator is \".\".\n"},
      // Counts too small for the file: no columns, no rows, and "4" taken as the layout flag.
      {"counts.txt", "2\n3 2 0 0\n4 2\n-1 -1 1 0 -2\n-1 -2 0 1 -3\n3 4\n",
       "dsimplex: warning: line 3 holds \"2\" after the layout flag 4 at line 3, where the "
       "problem ends by its counts (2 objective coefficients, 0 columns, 0 rows); check the "
       "counts\n"},
      {"one.txt", "1 5 1 1 1 7 1 2 x",
       "dsimplex: warning: line 1 holds \"x\" after the layout flag 2 at line 1, where the "
       "problem ends by its counts (1 objective coefficient, 1 column, 1 row); check the "
       "counts\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    Output output(out);
    std::string err;
    Diagnostics diagnostics(err);
    runProblemBytes(c.path, c.problem, output, diagnostics);
    EXPECT_EQ(err, c.err) << c.path;
  }
}

// No file of a few rows rounds Z that far from c times X while X solves every row, so Z's
// miss is checked on a last tableau given directly: the exact check gives the basis's Z = 3;
// with the problem's texts lost, the single-precision residual check says it.
TEST(Diagnostics, ZThatMissesTheCostsTimesX) {
  const Tableau last = tableauOf({{1, 0, 1, 0}, {0, 1, 0, 0.5f}}, {1, 2}, {0, 1}, {}, 3.01f);
  SolverEnd end;
  end.passes = 3;
  end.lastChoice.verdict = Verdict::PlanOptimal;
  const struct {
    bool textsKept;
    std::string err;
  } cases[] = {
      {true,
       "dsimplex: warning: report [2]: X and Z are off by more than their two decimals show: Z "
       "prints as 3.01 but is 3; in the problem as written the report's basis gives Z = 3 at x1 = "
       "1, x2 = 2, every other variable 0; likely cause: single-precision rounding of the numbers "
       "as written and of the passes\n"},
      {false,
       "dsimplex: note: the verdict was not checked in exact arithmetic: its numbers as written "
       "are too long or too large for the check (more than 4096 bits in a numerator or a "
       "denominator)\n"
       "dsimplex: warning: report [2]: Z is 3.01, but the costs times X give 3; rounding has "
       "taken over and the reports are not reliable\n"},
  };
  for (const auto& c : cases) {
    Problem problem = problemOf({{1, 0, 1, 0}, {0, 2, 0, 1}}, {1, 4}, {2, 3}, {1, 1, 0, 0});
    problem.written.complete = c.textsKept;
    std::string err;
    Diagnostics diagnostics(err);
    checkResult(problem, last, end, /*unitStart=*/true, ColumnNames(), diagnostics);
    EXPECT_EQ(err, c.err);
  }
}

// max 2x1 + x2 + 3x3 with x1 - 2x2 - 2x3 <= 0, 2x1 + 3x2 + 3x3 <= 3 and 2x3 <= 2: every point
// between (6/7, 0, 3/7) and (0, 0, 1) is optimal, Z = 3. The pass limit runs out at the file's
// basis, feasible with a right-hand side of 0, and the note's optimum is the one Bland's rule
// reaches from there: x1 (the first negative entry, not x3, the most negative) enters in row 1,
// then x3 in row 2, with x6 = 8/7 left in row 3. From scratch, or with x3 first, the same rule
// ends at (0, 0, 1) instead.
TEST(Diagnostics, PassLimitNoteGivesTheOptimumBlandsRuleReachesFromTheRunsBasis) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsimplex-two-optima-" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << "6\n2 1 3 0 0 0\n6 3\n1 -2 -2 1 0 0 0\n"
                                           "2 3 3 0 1 0 3\n0 0 2 0 0 1 2\n4 5 6\n";
  const ChildRun run = runBinary({"--passes", "1", path.string()});
  std::filesystem::remove(path);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "dsimplex: note: the pass limit of 1 pass ran out without a verdict: no basis "
            "repeated, the method was still on its way; the problem as written has an optimum, "
            "Z = 3 at x1 = 6/7 (0.86), x3 = 3/7 (0.43), x6 = 8/7 (1.14), every other variable 0; "
            "--passes N sets a higher limit\n");
}

// Beale's example cycles with a period of six passes: in a run of 20 the note still names the
// first repeat, reports [0] and [6], in floats and in fractions.
TEST(Diagnostics, CyclingNoteNamesTheFirstRepeat) {
  const std::string cycles =
      "reports [0] and [6] have the same basis, so the method cycles and more passes will not "
      "help";
  const struct {
    std::vector<std::string> options;
    std::string err;
  } cases[] = {
      {{"--passes", "20"},
       "dsimplex: note: the pass limit of 20 passes ran out without a verdict: " + cycles +
           "; the problem as written has an optimum, Z = 5/4 (1.25) at x1 = 3/4 (0.75), x4 = 1, "
           "x6 = 1, every other variable 0\n"},
      {{"--exact", "--passes", "20"},
       "dsimplex: note: the pass limit of 20 passes ran out without a verdict: " + cycles + "\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back(dataPath("cycling.txt"));
    const ChildRun run = runBinary(args);
    EXPECT_EQ(run.status, 0) << c.options.size();
    EXPECT_EQ(run.err, c.err);
  }
}

// Each entry of x1 and x2 is (10^1000 + k) / 10^1000, some 3300 bits over as many: report [0]
// is exact, and the first pivot makes row 2 pass 4096 bits. The note counts the one pass run and
// says why it stopped.
TEST(Diagnostics, ExactRunThatOutgrowsItsNumbersCountsItsPasses) {
  const auto entry = [](char last) { return "1" + std::string(999, '0') + last + "e-1000"; };
  const std::string problem = "4\n1 1 0 0\n4 2\n-" + entry('1') + " -" + entry('3') + " 1 0 -1\n" +
                              entry('7') + ' ' + entry('9') + " 0 1 5\n3 4\n";
  std::string out;
  Output output(out);
  std::string err;
  Diagnostics diagnostics(err);
  EXPECT_EQ(runProblemBytes("outgrows.txt", problem, output, diagnostics, std::nullopt,
                            /*exact=*/true),
            kExitFailure);
  EXPECT_EQ(
      err,
      "dsimplex: note: the exact run stopped after 1 pass: its numbers grow past 4096 bits in "
      "a numerator or a denominator\n");
  output.flush();
  EXPECT_NE(out.find("\n[0]\n"), std::string::npos);
  EXPECT_EQ(out.find("\n[1]\n"), std::string::npos);
}

// The check names why it stopped: numbers that grow past its bits, or work past its budget.
// Growth: the entries (10^1000 + k) / 10^1000 of the problem below, whose first pivot passes
// 4096 bits. Work: 20 rows of 20 entries 1 + 10^-299, some 1000 bits over as many, which the
// basis's tableau alone charges 256 units each, past the 100000 of the check.
TEST(Diagnostics, NotCheckedNoteSaysWhyTheCheckStopped) {
  const auto entry = [](char last) { return "1" + std::string(999, '0') + last + "e-1000"; };
  const std::string growth = "4\n1 1 0 0\n4 2\n-" + entry('1') + " -" + entry('3') + " 1 0 -1\n" +
                             entry('7') + ' ' + entry('9') + " 0 1 5\n3 4\n";
  const std::string wide = "1." + std::string(298, '0') + "1 ";
  std::string work = "40\n";
  for (int k = 0; k < 40; ++k) work += "0 ";
  work += "\n40 20\n";
  for (int i = 0; i < 20; ++i) {
    for (int k = 0; k < 20; ++k) work += wide;
    for (int k = 0; k < 20; ++k) work += k == i ? "1 " : "0 ";
    work += "1\n";
  }
  for (int i = 21; i <= 40; ++i) work += std::to_string(i) + " ";
  const struct {
    std::string problem;
    const char* why;
  } cases[] = {
      {growth, "its numbers grow past 4096 bits in a numerator or a denominator"},
      {work, "it needs more than the check's 100000 operations"},
  };
  for (const auto& c : cases) {
    std::string out;
    Output output(out);
    std::string err;
    Diagnostics diagnostics(err);
    EXPECT_EQ(runProblemBytes("why.txt", c.problem, output, diagnostics, std::nullopt,
                              /*exact=*/false),
              kExitSuccess);
    EXPECT_EQ(err,
              std::string("dsimplex: note: the verdict was not checked in exact arithmetic: ") +
                  c.why + "\n");
  }
}

// A problem of `rows` slack rows among `columns` columns, every cost 0: optimal at once.
std::string slackProblem(std::size_t rows, std::size_t columns) {
  std::string text = std::to_string(columns) + "\n";
  for (std::size_t j = 0; j < columns; ++j) text += "0 ";
  text += "\n" + std::to_string(columns) + " " + std::to_string(rows) + "\n";
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < columns; ++j) text += j == columns - rows + i ? "1 " : "0 ";
    text += "1\n";
  }
  for (std::size_t i = 0; i < rows; ++i) text += std::to_string(columns - rows + i + 1) + " ";
  return text + "\n";
}

// rows x (columns + 1) at most 10000: 80 x 125 is run, 73 x 137 (10001) refused.
TEST(Diagnostics, ExactRunTakesTenThousandCellsAndNoMore) {
  const struct {
    std::size_t rows;
    std::size_t columns;
    int status;
    const char* err;
  } cases[] = {
      {80, 124, kExitSuccess, ""},
      {73, 136, kExitFailure,
       "dsimplex: Error in file cells.txt: the problem has 73 rows and 136 columns, more than an "
       "exact run takes (rows x (columns + 1) at most 10000).\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    Output output(out);
    std::string err;
    Diagnostics diagnostics(err);
    EXPECT_EQ(runProblemBytes("cells.txt", slackProblem(c.rows, c.columns), output, diagnostics,
                              std::nullopt,
                              /*exact=*/true),
              c.status)
        << c.rows;
    EXPECT_EQ(err, c.err);
  }
}

// The reason is the system's own, for a cause that holds for root too (a path through a plain
// file) and, where the tests do not run as root, for a file its owner may not read. Windows has
// no mode bits that keep a file's owner from reading it, and words its reasons otherwise.
#ifndef _WIN32
TEST(Diagnostics, UnreadableFileGivesTheSystemsReason) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsimplex-unreadable-" + std::to_string(getpid()));
  std::ofstream(path) << "0\n";
  chmod(path.c_str(), 0);
  const struct {
    std::string file;
    const char* reason;
    bool root;  ///< whether the cause holds for root
  } cases[] = {
      {(path / "problem.txt").string(), "Not a directory", true},
      {path.string(), "Permission denied", false},
  };
  for (const auto& c : cases) {
    if (!c.root && geteuid() == 0) continue;
    const ChildRun run = runBinary({c.file});
    EXPECT_EQ(run.status, 255) << c.file;
    EXPECT_EQ(run.out, "Error open file " + c.file + ".\n");
    EXPECT_EQ(run.err, "dsimplex: cannot open " + c.file + ": " + c.reason + "\n");
  }
  std::filesystem::remove(path);
}
#endif

TEST(Diagnostics, RefusalIsNotRepeatedOnTheTerminalThatShowsIt) {
  const std::string malformed = dataPath("malformed.txt");
  const ChildRun run = runBinary({malformed}, {.target = StandardOutput::Terminal});
  if (run.status == -2) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(run.out, "Error in file " + malformed +
                         ": basis entry of row 2 is 5 at line 6, outside 1..4.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 255);
}

}  // namespace
}  // namespace dsimplex::testing_support
