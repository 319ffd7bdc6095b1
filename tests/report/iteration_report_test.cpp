/*
 * Pins the text printReport writes for float tableaux, byte for byte in most tests and by
 * fragments or line widths in the others. A test builds a Problem and a Tableau, passes them with
 * an optional pivot through the report helper and compares the result with cp1251 text, because
 * the labels are Cyrillic. Problem and tableau often disagree on purpose, with spare costs,
 * another basis or other cells, which shows which of the two each part of the table is drawn from.
 * The tests share no state, so each can run alone or in any order.
 */
#include "report/iteration_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp1251.h"
#include "support/tableaux.h"

namespace dsimplex {
namespace {

using testing_support::cp1251;
using testing_support::problemOf;
using testing_support::tableauOf;

constexpr Layout kCompact = Layout::Compact;

// The report of `t` as the pass that made `choice` prints it; the problem gives the costs and
// the layout.
std::string report(const Problem& problem, const Tableau& t, const PivotChoice& choice = {},
                   long long number = 0) {
  std::string text;
  Output out(text);
  printReport(problem, t, choice, number, out);
  // Flush comes before the text is read, so that the comparison sees the finished report. EXPECT
  // is needed here: gtest's ASSERT macros return without a value and don't compile in a function
  // that returns a string.
  EXPECT_TRUE(out.flush());
  return text;
}

// Row and column count from zero while the report counts from one: pivotAt(1, 2) is printed as
// column 3 and row 2.
PivotChoice pivotAt(std::size_t row, std::size_t column) {
  return {.verdict = {}, .row = row, .column = column, .beyondRatioLimit = {}};
}

TEST(IterationReport, FullTableWithoutRowsAndWithSpareCosts) {
  Problem problem = problemOf({}, {}, {}, {1, -2, 3});
  // Two columns against three costs: the two header lines follow the costs and reach x3, while the
  // rules, the dashes in the header, the Z line and X follow columnCount. The rules are thus 5 + 8
  // * (2 + 2) = 37 characters long.
  problem.columnCount = 2;
  // -100.00 takes seven characters, one more than a cell's six, so it meets the bar on its left
  // and pushes the rest of the Z line one place to the right.
  const Tableau t = tableauOf({}, {}, {}, {-1, 2}, -100.0f);
  EXPECT_EQ(report(problem, t, {}, 4), cp1251("[4]\n"
                                              "=====================================\n"
                                              "Баз.|       |       |  1.00 | -2.00 |  3.00 |\n"
                                              "пер.|  Ci   |  Bi   |----------------\n"
                                              "    |       |       |  x1   |  x2   |  x3   |\n"
                                              "=====================================\n"
                                              "=====================================\n"
                                              " Z  |  ---  |-100.00 | -1.00 |  2.00 |\n"
                                              "-------------------------------------\n"
                                              "\n"
                                              "X=(0.00, 0.00) \n"
                                              "Z=-100.00\n\n\n"));
}

TEST(IterationReport, CompactTableShowsColumnsOutsideTheBasis) {
  // A repeated basis entry leaves two columns shown, while the rules keep 8 * 1 + 13: a cost of
  // either zero is not counted.
  const Problem problem =
      problemOf({{1, 0, 0}, {0, 1, 0}}, {4, 8}, {0, 1}, {1, -0.0f, 0}, kCompact);
  // The tableau's basis {0, 0} decides which columns are shown; the problem's {0, 1} would leave
  // only x3. Both rows name x1, and X takes 4.00 from the first of them. The Z line also pins
  // rounding: 0.125 and -0.625 are exact halves and go away from zero, to 0.13 and -0.63, but the
  // float nearest 2.675 lies just below it and gives 2.67.
  const Tableau t = tableauOf({{1, 2, 3}, {5, 6, 7}}, {4, 8}, {0, 0}, {0, 0.125f, -0.625f}, 2.675f);
  // The mark must follow the tableau's column number, not the place in the printed row: column 2
  // is x3, the second cell shown, and it is the 7.00 that gets the star.
  EXPECT_EQ(report(problem, t, pivotAt(1, 2)), cp1251("[0]\n"
                                                      "=====================\n"
                                                      "БvС>|  x2   |  x3   |  Bi   |\n"
                                                      "=====================\n"
                                                      " x1 |  2.00 |  3.00 |  4.00 |\n"
                                                      " x1 |  6.00 |  7.00*|  8.00 |\n"
                                                      "=====================\n"
                                                      " Z  |  0.13 | -0.63 |  2.67 |\n"
                                                      "---------------------\n"
                                                      "Разрешающий столбец: 3\n"
                                                      "Разрешающая строка:  2\n"
                                                      "\n"
                                                      "X=(4.00, 0.00, 0.00) \n"
                                                      "Z=2.67\n\n\n"));
}

TEST(IterationReport, CompactTableWithMoreCostsThanColumns) {
  // Every column basic: the header still names x4, which has a cost but no column, and the
  // rules keep 8 * 2 + 13 characters, as wide as no line between them.
  const testing_support::Rows unit = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // Costs 1 and 2 are the two nonzero ones that the rules count. All three columns are basic, so
  // each row goes from its label straight to Bi.
  Problem problem = problemOf(unit, {4, 5, 6}, {0, 1, 2}, {1, 0, 0, 2}, kCompact);
  const Tableau t = tableauOf(unit, {4, 5, 6}, {0, 1, 2}, {0, 0, 0}, 4.0f);
  EXPECT_EQ(report(problem, t), cp1251("[0]\n"
                                       "=============================\n"
                                       "БvС>|  x4   |  Bi   |\n"
                                       "=============================\n"
                                       " x1 |  4.00 |\n"
                                       " x2 |  5.00 |\n"
                                       " x3 |  6.00 |\n"
                                       "=============================\n"
                                       " Z  |  4.00 |\n"
                                       "-----------------------------\n"
                                       "\n"
                                       "X=(4.00, 5.00, 6.00) \n"
                                       "Z=4.00\n\n\n"));
}

TEST(IterationReport, CompactTableOfAnEmptyProblem) {
  // With no cost to count, the rules are 8 * 0 + 13 = 13 characters, just the label and Bi. No
  // rows stand between the second and third rule.
  EXPECT_EQ(report(problemOf({}, {}, {}, {}, kCompact), tableauOf({}, {})), cp1251("[0]\n"
                                                                                   "=============\n"
                                                                                   "БvС>|  Bi   |\n"
                                                                                   "=============\n"
                                                                                   "=============\n"
                                                                                   " Z  |  0.00 |\n"
                                                                                   "-------------\n"
                                                                                   "\n"
                                                                                   "X=(\n"
                                                                                   "Z=0.00\n\n\n"));
}

TEST(IterationReport, VariableNumbersFromTenWidenTheirCells) {
  const testing_support::Rows row = {std::vector<float>(11, 0.0f)};
  const std::string text =
      report(problemOf(row, {3}, {10}, std::vector<float>(11, 1.0f)), tableauOf(row, {3}, {10}));
  EXPECT_NE(text.find("|  x9   |  x10   |  x11   |\n"), std::string::npos);
  // The leading line break ties the match to the start of a row, since the header holds an x11
  // too. The label grows by one character, and Ci and Bi follow at their usual width.
  EXPECT_NE(text.find("\n x11 |  1.00 |  3.00 |"), std::string::npos);
  EXPECT_NE(text.find("X=(0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 3.00) \n"),
            std::string::npos);
}

TEST(IterationReport, CompactTableShowsWhatTheBasisDoesNotName) {
  // Column x2 holds a unit column but no row names it, so it is shown; x1 and x3 are named.
  const testing_support::Rows rows = {{1, 0, 0}, {0, 1, 0}};
  // No nonzero cost is given, so the rules stay at 13 characters although the rows, with x2 shown,
  // have 5 + 8 + 8 = 21. The basis {2, 0} is out of order: rows print as x3, then x1, while X
  // lists the values by variable.
  const Problem problem = problemOf(rows, {1, 1}, {2, 0}, {}, kCompact);
  EXPECT_EQ(report(problem, tableauOf(rows, {1, 1}, {2, 0})), cp1251("[0]\n"
                                                                     "=============\n"
                                                                     "БvС>|  x2   |  Bi   |\n"
                                                                     "=============\n"
                                                                     " x3 |  0.00 |  1.00 |\n"
                                                                     " x1 |  1.00 |  1.00 |\n"
                                                                     "=============\n"
                                                                     " Z  |  0.00 |  0.00 |\n"
                                                                     "-------------\n"
                                                                     "\n"
                                                                     "X=(1.00, 0.00, 1.00) \n"
                                                                     "Z=0.00\n\n\n"));
}

TEST(IterationReport, CompactTableMarksOnlyAShownPivotCell) {
  // Neither a missing pivot column nor a basic one marks a cell, not even the Bi cell after
  // the shown ones.
  const struct {
    PivotChoice choice;
    const char* pivotLines;
  } cases[] = {
      {{.verdict = Verdict::RegionEmpty, .row = 0, .column = {}, .beyondRatioLimit = {}}, ""},
      {pivotAt(0, 1), "Разрешающий столбец: 2\nРазрешающая строка:  1\n"}};
  const Problem problem = problemOf({{0, 1}}, {3}, {1}, {1, 0}, kCompact);
  for (const auto& c : cases) {
    // The tableau's first cell is 2 where the problem's is 0, so the expected 2.00 shows that
    // cells come from the tableau.
    const Tableau t = tableauOf({{2, 1}}, {3}, {1}, {0.5f, 0});
    // The second case still prints its pivot lines although its column x2 is basic and has no cell
    // to mark; the first has a row but no column and prints none.
    EXPECT_EQ(report(problem, t, c.choice), cp1251(std::string("[0]\n"
                                                               "=====================\n"
                                                               "БvС>|  x1   |  Bi   |\n"
                                                               "=====================\n"
                                                               " x2 |  2.00 |  3.00 |\n"
                                                               "=====================\n"
                                                               " Z  |  0.50 |  0.00 |\n"
                                                               "---------------------\n") +
                                                   c.pivotLines +
                                                   "\n"
                                                   "X=(0.00, 3.00) \n"
                                                   "Z=0.00\n\n\n"));
  }
}

TEST(IterationReport, FullTableRulesAreAsWideAsItsRows) {
  // Every rule line (the dashes after the label line are no line of their own) spans the label,
  // Ci, Bi and one cell a column, as every row of numbers does.
  for (const std::size_t columns : {1u, 2u, 7u, 40u}) {
    // The values -1.5, 1 and 0 fit six characters, so no cell widens its row, and the basis of
    // zeros labels all three rows x1, which the prefix test below relies on.
    testing_support::Rows rows(3, std::vector<float>(columns, -1.5f));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0] = i == 0 ? 1.0f : 0.0f;
    const Problem problem = problemOf(rows, {1, 2, 3}, {0, 0, 0});
    const std::string text = report(problem, tableauOf(rows, {1, 2, 3}, {0, 0, 0}));
    // Five characters of label, then eight for Ci, Bi and each column: 29 for one column, 341 for
    // forty.
    const std::size_t width = 5 + 8 * (columns + 2);
    std::size_t rules = 0;
    // Here `at` is the line break before the line being looked at, so the "[0]" line is skipped.
    // After the last break `end` is npos, substr gives an empty line, and the loop stops.
    for (std::size_t at = text.find('\n'); at != std::string::npos;) {
      const std::size_t end = text.find('\n', at + 1);
      const std::string line = text.substr(at + 1, end - at - 1);
      if (line.starts_with(" x1 |") || line.starts_with(" Z  |")) {
        EXPECT_EQ(line.size(), width) << columns << ": " << line;
      }
      // A rule is one character repeated over the whole line. The header's dashes follow a label
      // and a bar, so that line isn't taken for one.
      const bool rule = !line.empty() && (line[0] == '=' || line[0] == '-') &&
                        line.find_first_not_of(line[0]) == std::string::npos;
      if (rule) {
        EXPECT_EQ(line.size(), width) << columns;
        ++rules;
      }
      at = end;
    }
    // Two rules around the header, one below the rows and one below Z. Without this count the
    // width checks would pass on a report with no rules at all.
    EXPECT_EQ(rules, 4u) << columns;
  }
}

}  // namespace
}  // namespace dsimplex
