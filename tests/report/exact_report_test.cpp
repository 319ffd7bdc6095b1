#include "report/exact_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp1251.h"

namespace dsimplex {
namespace {

using Rows = std::vector<std::vector<Rational>>;
using testing_support::cp1251;

// The report of `t` as the pass that made `choice` prints it.
std::string report(const ExactProblem& problem, const ExactTableau& t, const PivotChoice& choice,
                   long long number) {
  std::string text;
  Output out(text);
  printExactReport(problem, t, choice, number, out);
  EXPECT_TRUE(out.flush());
  return text;
}

PivotChoice pivotAt(std::size_t row, std::size_t column) {
  return {.verdict = {}, .row = row, .column = column, .beyondRatioLimit = {}};
}

Rational q(long long numerator, long long denominator = 1) { return {numerator, denominator}; }

// The textbook problem: its costs and starting basis, its first pass and the tableau after it,
// worked by hand: pivot on row 2, column 2 (-2), then the second pass pivots on row 1, column 1.
ExactProblem textbook(Layout layout) {
  return {.cost = {q(-2), q(-3), q(0), q(0)},
          .matrix = {{q(-1), q(-1), q(1), q(0)}, {q(-1), q(-2), q(0), q(1)}},
          .rhs = {q(-2), q(-3)},
          .basis = {2, 3},
          .layout = layout};
}

// The starting basis x3, x4 has zero costs, so the objective value is 0 and each delta is the cost
// with its sign turned: -2 and -3 become 2 and 3.
ExactTableau textbookStart() {
  return {.matrix = {{q(-1), q(-1), q(1), q(0)}, {q(-1), q(-2), q(0), q(1)}},
          .rhs = {q(-2), q(-3)},
          .basis = {2, 3},
          .delta = {q(2), q(3), q(0), q(0)},
          .objectiveValue = q(0)};
}

// Row 2 divided by -2 is (1/2, 1, 0, -1/2) with right-hand side 3/2. Adding it to row 1 gives -2 +
// 3/2 = -1/2, and taking it three times from the delta line gives 2 - 3/2 = 1/2 and the value 0 -
// 9/2. x2 takes the place of x4 in the basis.
ExactTableau textbookAfterFirstPivot() {
  return {.matrix = {{q(-1, 2), q(0), q(1), q(-1, 2)}, {q(1, 2), q(1), q(0), q(-1, 2)}},
          .rhs = {q(-1, 2), q(3, 2)},
          .basis = {2, 1},
          .delta = {q(1, 2), q(0), q(0), q(3, 2)},
          .objectiveValue = q(-9, 2)};
}

// The two pivot lines of column `column` and row `row`, as the float report prints them.
std::string pivotLines(const char* column, const char* row) {
  return std::string("Разрешающий столбец:") + column + "\nРазрешающая строка: " + row + "\n";
}

const std::string kFullHeadOfTextbook =
    "=====================================================\n"
    "Баз.|       |       |    -2 |    -3 |     0 |     0 |\n"
    "пер.|  Ci   |  Bi   |--------------------------------\n"
    "    |       |       |  x1   |  x2   |  x3   |  x4   |\n"
    "=====================================================\n";

// Width-6 columns keep the float report's shape to the byte: its heads fit around them.
TEST(ExactReport, FullLayoutOfTheTextbookFirstTwoPasses) {
  const ExactProblem problem = textbook(Layout::Full);
  const std::string text = report(problem, textbookStart(), pivotAt(1, 1), 0) +
                           report(problem, textbookAfterFirstPivot(), pivotAt(0, 0), 1);
  EXPECT_EQ(text, cp1251("[0]\n" + kFullHeadOfTextbook +
                         " x3 |     0 |    -2 |    -1 |    -1 |     1 |     0 |\n"
                         " x4 |     0 |    -3 |    -1 |    -2*|     0 |     1 |\n"
                         "=====================================================\n"
                         " Z  |  ---  |"
                         "     0 |     2 |     3 |     0 |     0 |\n"
                         "-----------------------------------------------------\n" +
                         pivotLines(" 2", " 2") +
                         "\n"
                         "X=(0, 0, -2, -3) \n"
                         "Z=0\n\n\n"
                         "[1]\n" +
                         kFullHeadOfTextbook +
                         " x3 |     0 |  -1/2 |  -1/2*|     0 |     1 |  -1/2 |\n"
                         " x2 |    -3 |   3/2 |   1/2 |     1 |     0 |  -1/2 |\n"
                         "=====================================================\n"
                         " Z  |  ---  |"
                         "  -9/2 |   1/2 |     0 |     0 |   3/2 |\n"
                         "-----------------------------------------------------\n" +
                         pivotLines(" 1", " 1") +
                         "\n"
                         "X=(0, 3/2, -1/2, 0) \n"
                         "Z=-9/2\n\n\n"));
}

TEST(ExactReport, CompactLayoutOfTheTextbookFirstTwoPasses) {
  const ExactProblem problem = textbook(Layout::Compact);
  const std::string text = report(problem, textbookStart(), pivotAt(1, 1), 0) +
                           report(problem, textbookAfterFirstPivot(), pivotAt(0, 0), 1);
  EXPECT_EQ(text, cp1251("[0]\n"
                         "=============================\n"
                         "БvС>|  x1   |  x2   |  Bi   |\n"
                         "=============================\n"
                         " x3 |    -1 |    -1 |    -2 |\n"
                         " x4 |    -1 |    -2*|    -3 |\n"
                         "=============================\n"
                         " Z  |     2 |     3 |     0 |\n"
                         "-----------------------------\n" +
                         pivotLines(" 2", " 2") +
                         "\n"
                         "X=(0, 0, -2, -3) \n"
                         "Z=0\n\n\n"
                         "[1]\n"
                         "=============================\n"
                         "БvС>|  x1   |  x4   |  Bi   |\n"
                         "=============================\n"
                         " x3 |  -1/2*|  -1/2 |  -1/2 |\n"
                         " x2 |   1/2 |  -1/2 |   3/2 |\n"
                         "=============================\n"
                         " Z  |   1/2 |   3/2 |  -9/2 |\n"
                         "-----------------------------\n" +
                         pivotLines(" 1", " 1") +
                         "\n"
                         "X=(0, 3/2, -1/2, 0) \n"
                         "Z=-9/2\n\n\n"));
}

// Each column takes the width of its widest cell, in whichever line it stands (Bi's is in the
// second row, x2's in the first and marked); as in the float report, a number that fills its
// column meets the bar on its left. The labels stay centred, the rules as long as the rows.
TEST(ExactReport, WideColumnsWidenTheirLabelsAndTheRules) {
  const ExactProblem problem{
      .cost = {q(-5), q(1, 3)}, .matrix = {}, .rhs = {}, .basis = {0, 1}, .layout = Layout::Full};
  const ExactTableau t{.matrix = {{q(1), q(-123, 457)}, {q(0), q(2)}},
                       .rhs = {q(7), q(1000000, 3)},
                       .basis = {0, 1},
                       .delta = {q(0), q(0)},
                       .objectiveValue = q(-22, 7)};
  EXPECT_EQ(report(problem, t, pivotAt(0, 1), 3),
            cp1251("[3]\n"
                   "==========================================\n"
                   "Баз.|       |          |    -5 |     1/3 |\n"
                   "пер.|  Ci   |    Bi    |------------------\n"
                   "    |       |          |  x1   |   x2    |\n"
                   "==========================================\n"
                   " x1 |    -5 |        7 |     1 |-123/457*|\n"
                   " x2 |   1/3 |1000000/3 |     0 |       2 |\n"
                   "==========================================\n"
                   " Z  |  ---  |    -22/7 |     0 |       0 |\n"
                   "------------------------------------------\n" +
                   pivotLines(" 2", " 1") +
                   "\n"
                   "X=(7, 1000000/3) \n"
                   "Z=-22/7\n\n\n"));
}

// Z alone may be the widest entry of Bi's column, in either layout: max 100000 x1 with
// x1 + x2 <= 10 at its optimum x1 = 10.
TEST(ExactReport, ZWiderThanEveryCellWidensItsColumn) {
  const ExactTableau t{.matrix = {{q(1), q(1)}},
                       .rhs = {q(10)},
                       .basis = {0},
                       .delta = {q(0), q(100000)},
                       .objectiveValue = q(1000000)};
  const PivotChoice optimal{
      .verdict = Verdict::PlanOptimal, .row = {}, .column = {}, .beyondRatioLimit = {}};
  const struct {
    Layout layout;
    const char* text;
  } cases[] = {
      {Layout::Full,
       "[1]\n"
       "======================================\n"
       "Баз.|       |        |100000 |     0 |\n"
       "пер.|  Ci   |   Bi   |----------------\n"
       "    |       |        |  x1   |  x2   |\n"
       "======================================\n"
       " x1 |100000 |     10 |     1 |     1 |\n"
       "======================================\n"
       " Z  |  ---  |1000000 |     0 |100000 |\n"
       "--------------------------------------\n"
       "\n"
       "X=(10, 0) \n"
       "Z=1000000\n\n\n"},
      {Layout::Compact,
       "[1]\n"
       "======================\n"
       "БvС>|  x2   |   Bi   |\n"
       "======================\n"
       " x1 |     1 |     10 |\n"
       "======================\n"
       " Z  |100000 |1000000 |\n"
       "----------------------\n"
       "\n"
       "X=(10, 0) \n"
       "Z=1000000\n\n\n"},
  };
  for (const auto& c : cases) {
    const ExactProblem problem{
        .cost = {q(100000), q(0)}, .matrix = {}, .rhs = {}, .basis = {0}, .layout = c.layout};
    EXPECT_EQ(report(problem, t, optimal, 1), cp1251(c.text));
  }
}

// "x1000" and the blank on its left and two on its right are seven characters: the column
// widens to seven, and so do its numbers and the rules.
TEST(ExactReport, NamesFromAThousandWidenTheirColumn) {
  constexpr std::size_t kColumns = 1000;
  ExactTableau t{.matrix = {std::vector<Rational>(kColumns)},
                 .rhs = {q(1)},
                 .basis = {0},
                 .delta = std::vector<Rational>(kColumns),
                 .objectiveValue = q(0)};
  t.matrix[0][0] = q(1);
  t.matrix[0][kColumns - 1] = q(-1);
  const ExactProblem problem{.cost = std::vector<Rational>(kColumns),
                             .matrix = {},
                             .rhs = {},
                             .basis = {0},
                             .layout = Layout::Full};
  const std::string text = report(problem, t, pivotAt(0, kColumns - 1), 0);
  // The row labels, Ci, Bi and 999 columns of eight characters with their bars, then x1000's.
  const std::string rule(5 + 8 + 8 + 999 * 8 + 9, '=');
  EXPECT_TRUE(text.starts_with("[0]\n" + rule + "\n")) << text.substr(0, 200);
  EXPECT_NE(text.find("|  x9   |  x10  |"), std::string::npos);
  EXPECT_NE(text.find("| x999  | x1000  |\n"), std::string::npos);
  EXPECT_NE(text.find("|     0 |     -1*|\n"), std::string::npos);
  EXPECT_NE(text.find(cp1251("\nпер.|  Ci   |  Bi   |") + std::string(999 * 8 + 9, '-') + "\n"),
            std::string::npos);
  EXPECT_NE(text.find("|     0 |      0 |\n" + std::string(rule.size(), '-') + "\n"),
            std::string::npos);
}

// A basic column from x10 on widens the row labels' column; a name from x10 on stays inside
// its six characters, where the float report's grows by one.
TEST(ExactReport, NamesFromTenWidenTheRowLabels) {
  ExactTableau t{.matrix = {std::vector<Rational>(10)},
                 .rhs = {q(5)},
                 .basis = {9},
                 .delta = std::vector<Rational>(10),
                 .objectiveValue = q(0)};
  t.matrix[0][0] = q(1, 2);
  ExactProblem problem{.cost = std::vector<Rational>(10),
                       .matrix = {},
                       .rhs = {},
                       .basis = {},
                       .layout = Layout::Compact};
  std::string names;
  std::string zeros;
  for (int k = 1; k <= 9; ++k) names += "  x" + std::to_string(k) + "   |";
  for (int k = 2; k <= 9; ++k) zeros += "     0 |";
  const std::string rule(6 + 8 * 10, '=');
  EXPECT_EQ(
      report(problem, t, {}, 0),
      cp1251("[0]\n" + rule + "\nБvС> |" + names + "  Bi   |\n" + rule + "\n x10 |   1/2 |" +
             zeros + "     5 |\n" + rule + "\n Z   |     0 |" + zeros + "     0 |\n" +
             std::string(6 + 8 * 10, '-') + "\n\nX=(0, 0, 0, 0, 0, 0, 0, 0, 0, 5) \nZ=0\n\n\n"));

  problem.layout = Layout::Full;
  t.basis = {0};
  t.matrix[0][9] = q(-1);
  const std::string full = report(problem, t, pivotAt(0, 9), 0);
  EXPECT_NE(full.find("|  x9   |  x10  |\n"), std::string::npos) << full;
  EXPECT_NE(full.find("|     0 |    -1*|\n"), std::string::npos) << full;
}

// A verdict, or a rule that found a row or a column but no pivot, prints neither a mark nor the
// pivot lines.
TEST(ExactReport, VerdictsPrintNoPivot) {
  const ExactProblem problem = textbook(Layout::Full);
  const ExactTableau t{.matrix = {{q(1), q(0), q(-2), q(1)}, {q(0), q(1), q(1), q(-1)}},
                       .rhs = {q(1), q(1)},
                       .basis = {0, 1},
                       .delta = {q(0), q(0), q(1), q(1)},
                       .objectiveValue = q(-5)};
  const std::string expected = cp1251("[2]\n" + kFullHeadOfTextbook +
                                      " x1 |    -2 |     1 |     1 |     0 |    -2 |     1 |\n"
                                      " x2 |    -3 |     1 |     0 |     1 |     1 |    -1 |\n"
                                      "=====================================================\n"
                                      " Z  |  ---  |"
                                      "    -5 |     0 |     0 |     1 |     1 |\n"
                                      "-----------------------------------------------------\n"
                                      "\n"
                                      "X=(1, 1, 0, 0) \n"
                                      "Z=-5\n\n\n");
  const PivotChoice choices[] = {
      {.verdict = Verdict::PlanOptimal, .row = {}, .column = {}, .beyondRatioLimit = {}},
      {.verdict = Verdict::RegionEmpty, .row = 1, .column = {}, .beyondRatioLimit = {}},
      {.verdict = Verdict::RegionUnbounded, .row = {}, .column = 2, .beyondRatioLimit = {}},
  };
  for (const PivotChoice& choice : choices) EXPECT_EQ(report(problem, t, choice, 2), expected);
}

}  // namespace
}  // namespace dsimplex
