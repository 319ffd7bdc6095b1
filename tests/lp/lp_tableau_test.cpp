/*
 * Checks the step that turns a parsed LP into the solver's own tableau problem. Small models go
 * through lp::buildTableau, and the problem text that comes back is compared with a hand-written
 * one, then passed to the program's loader. Two of the models continue through startingTableau and
 * runSolver, so the translation is also judged by the optimum it leads to. The last tests cover
 * the cell limit and the way lp::decimalText writes exact numbers as text.
 */
#include "lp/lp_tableau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/solver.h"
#include "lp/lp_models.h"
#include "model/problem_file.h"

namespace dsimplex {
namespace {

// More than these small problems need.
constexpr long long kPasses = 100;

using lp::RowType;
using lp::Sense;
using testing_support::decimal;
using testing_support::ModelOf;

constexpr RowType kLe = RowType::LessEqual;
constexpr RowType kGe = RowType::GreaterEqual;
constexpr RowType kEq = RowType::Equal;

struct TableauCase {
  const char* what;
  ModelOf model;
  // The text gives the column count, the costs, a "columns rows" line, the rows with their
  // right-hand sides last, and the slack columns numbered from 1. With no rows the last line is
  // absent, and with no columns so is the cost line.
  std::string file;  ///< written by hand from the README's recipes
  // The part of the objective that bounds move out of the columns, in the LP's own sense even when
  // the costs are negated: min x with x = 4 - x1 gives 4, not -4. Cases that omit it expect zero.
  std::string constant = "0";
};

// Every construct of the table of cases, with the file the recipes give for it.
TEST(LpTableau, EachConstructBecomesTheColumnsAndRowsOfTheRecipes) {
  // A shift by a bound changes the right-hand side before the row's sign is turned. For 4x >= 1
  // with x = -0.25 + x1, the row becomes 4x1 >= 2 and is written as -4 1 -2; the cost -2 leaves
  // the constant 0.5. Right-hand sides may therefore be negative, and are kept so. A variable that
  // first appears in a row, like y in the case of both bounds, still gets a column, with cost 0.
  const std::vector<TableauCase> cases = {
      {"a maximisation: a slack per <= row (examples/maximise.txt)",
       ModelOf(Sense::Maximize, {{"x1", "3"}, {"x2", "2"}},
               {{"c1", {{"x1", "1"}, {"x2", "1"}}, kLe, "4"},
                {"c2", {{"x1", "2"}, {"x2", "1"}}, kLe, "6"},
                {"c3", {{"x2", "1"}}, kLe, "3"}}),
       "5\n3 2 0 0 0\n5 3\n1 1 1 0 0 4\n2 1 0 1 0 6\n0 1 0 0 1 3\n3 4 5\n"},
      {"a minimisation: costs negated, >= rows times -1 (examples/minimise.txt)",
       ModelOf(Sense::Minimize, {{"x1", "3"}, {"x2", "2"}},
               {{"c1", {{"x1", "1"}, {"x2", "1"}}, kGe, "3"},
                {"c2", {{"x1", "1"}, {"x2", "2"}}, kGe, "4"}}),
       "4\n-3 -2 0 0\n4 2\n-1 -1 1 0 -3\n-1 -2 0 1 -4\n3 4\n"},
      {"an = row: its <= half, then its >= half times -1, each with a slack",
       ModelOf(Sense::Maximize, {{"x", "1"}, {"y", "1"}},
               {{"e", {{"x", "1"}, {"y", "2"}}, kEq, "4"}, {"c", {{"y", "1"}}, kLe, "1.5"}}),
       "5\n1 1 0 0 0\n5 3\n1 2 1 0 0 4\n-1 -2 0 1 0 -4\n0 1 0 0 1 1.5\n3 4 5\n"},
      {"a lower bound moves the variable: x = 1.5 + x1",
       ModelOf(Sense::Maximize, {{"x", "1"}, {"y", "1"}},
               {{"c", {{"x", "1"}, {"y", "1"}}, kLe, "5"}}, {{"x", "1.5"}}),
       "3\n1 1 0\n3 1\n1 1 1 3.5\n3\n", "1.5"},
      {"a negative lower bound, in a >= row",
       ModelOf(Sense::Maximize, {{"x", "-2"}}, {{"c", {{"x", "4"}}, kGe, "1"}}, {{"x", "-0.25"}}),
       "2\n-2 0\n2 1\n-4 1 -2\n2\n", "0.5"},
      {"only an upper bound: x = 4 - x1, in a minimisation",
       ModelOf(Sense::Minimize, {{"x", "1"}}, {{"c", {{"x", "1"}}, kGe, "-10"}},
               {{"x", "-inf", "4"}}),
       "2\n1 0\n2 1\n1 1 14\n2\n", "4"},
      {"both bounds: x = 2 + x1 and the row x1 <= 3 after the LP's rows",
       ModelOf(Sense::Maximize, {{"x", "1"}},
               {{"c", {{"x", "1"}, {"y", "1"}}, kLe, "10"}, {"d", {{"y", "1"}}, kGe, "1"}},
               {{"x", "2", "5"}}),
       "5\n1 0 0 0 0\n5 3\n1 1 1 0 0 8\n0 -1 0 1 0 -1\n1 0 0 0 1 3\n3 4 5\n", "2"},
      {"bound rows in variable order, whatever the order of the bounds",
       ModelOf(Sense::Maximize, {{"a", "1"}, {"b", "1"}}, {}, {{"b", "0", "2"}, {"a", "0", "1"}}),
       "4\n1 1 0 0\n4 2\n1 0 1 0 1\n0 1 0 1 2\n3 4\n"},
      {"a free variable: w = x2 - x3, its x- after every variable's own column",
       ModelOf(Sense::Maximize, {{"x", "1"}, {"w", "-1"}, {"v", "1"}},
               {{"c1", {{"x", "1"}, {"w", "1"}}, kLe, "4"},
                {"c2", {{"x", "1"}, {"w", "-1"}, {"v", "1"}}, kLe, "2"}},
               {{"w", "-inf", "inf"}}),
       "6\n1 -1 1 1 0 0\n6 2\n1 1 0 -1 1 0 4\n1 -1 1 1 0 1 2\n5 6\n"},
      {"a fixed variable is a constant, not a column",
       ModelOf(Sense::Maximize, {{"x", "1"}, {"v", "2"}},
               {{"c", {{"x", "1"}, {"v", "1"}}, kLe, "4"}}, {{"v", "3", "3"}}),
       "2\n1 0\n2 1\n1 1 1\n2\n", "6"},
      {"a variable in no row, an empty row, a row of fixed variables only: kept",
       ModelOf(
           Sense::Maximize, {{"x", "1"}, {"z", "1"}},
           {{"c1", {{"x", "1"}}, kLe, "2"}, {"c2", {}, kGe, "-1"}, {"c3", {{"f", "2"}}, kLe, "7"}},
           {{"f", "3", "3"}}),
       "5\n1 1 0 0 0\n5 3\n1 0 1 0 0 2\n0 0 0 1 0 1\n0 0 0 0 1 1\n3 4 5\n"},
      {"bounds that leave no value: a bound row no x' satisfies",
       ModelOf(Sense::Maximize, {{"x", "1"}}, {}, {{"x", "3", "2"}}), "2\n1 0\n2 1\n1 1 -1\n2\n",
       "3"},
      {"no rows: the costs alone", ModelOf(Sense::Minimize, {{"x", "0.5"}}, {}), "1\n-0.5\n1 0\n"},
      {"nothing at all", ModelOf(Sense::Maximize, {}, {}), "0\n0 0\n"},
  };
  for (const TableauCase& c : cases) {
    SCOPED_TRACE(c.what);
    const lp::LpTableauResult result = lp::buildTableau(c.model.model());
    // Must stop the test here on failure, since the checks below dereference the tableau; the
    // builder's error is printed instead.
    ASSERT_TRUE(result.tableau) << result.error;
    // Compared as text, so the order of columns and rows, the spacing and the form of each number
    // all count.
    EXPECT_EQ(result.tableau->problemFile, c.file);
    EXPECT_EQ(result.tableau->objectiveConstant, decimal(c.constant));
    // The file is the program's own: its loader takes it whole.
    Problem problem;
    EXPECT_EQ(loadProblemFromBytes(result.tableau->problemFile, problem).status,
              LoadStatus::Loaded);
    // The counts the loader reads must also agree with those the tableau reports about itself, not
    // just with the text.
    EXPECT_EQ(problem.columnCount, result.tableau->columnCount());
    EXPECT_EQ(problem.rowCount(), result.tableau->rows.size());
  }
}

// The tableaux solve to the LP's optimum (checked with glpsol --lp by hand).
TEST(LpTableau, TheTableauSolvesToTheLpsOptimum) {
  struct SolveCase {
    const char* what;
    ModelOf model;
    // Z leaves out the objective constant and has its sign turned for a minimisation, so the LP's
    // own optimum in the second case is 1 - (-1.5) = 2.5.
    float z;  ///< the tableau's Z at the optimum
  };
  // In the second case x = 1 + x1 turns the equality into x1 + 2y = 3. Its >= half is stored with
  // right-hand side -3, so the solver starts from a slack basis with a negative value and has to
  // work its way to a feasible plan.
  const std::vector<SolveCase> cases = {
      {"max 3x + 2y: 10 at (2, 2)",
       ModelOf(Sense::Maximize, {{"x", "3"}, {"y", "2"}},
               {{"c1", {{"x", "1"}, {"y", "1"}}, kLe, "4"},
                {"c2", {{"x", "2"}, {"y", "1"}}, kLe, "6"}}),
       10.0f},
      {"min x + y, x + 2y = 4, y <= 1.5, 1 <= x <= 3: 2.5 at (1, 1.5), Z = -(2.5 - 1)",
       ModelOf(Sense::Minimize, {{"x", "1"}, {"y", "1"}},
               {{"e", {{"x", "1"}, {"y", "2"}}, kEq, "4"}, {"c", {{"y", "1"}}, kLe, "1.5"}},
               {{"x", "1", "3"}}),
       -1.5f},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const lp::LpTableauResult result = lp::buildTableau(c.model.model());
    ASSERT_TRUE(result.tableau);
    Problem problem;
    ASSERT_EQ(loadProblemFromBytes(result.tableau->problemFile, problem).status,
              LoadStatus::Loaded);
    Tableau t = startingTableau(problem);
    std::string text;
    Output out(text);
    const SolverEnd end = runSolver(problem, t, kPasses, out);
    // Z is only worth comparing once the run has ended at an optimal plan, rather than for another
    // reason such as running out of passes.
    EXPECT_EQ(end.lastChoice.verdict, Verdict::PlanOptimal);
    // Exact comparison without a tolerance; 10 and -1.5 are both represented exactly in a float.
    EXPECT_EQ(t.objectiveValue, c.z);
  }
}

// rows x columns past the limit is refused before the tableau's text is made; one row fewer is
// built. Each row x_i <= 1 gives a row and two columns: 2 * 2236^2 = 9999392 cells.
TEST(LpTableau, ATableauPastTheCellLimitIsRefused) {
  // The two sizes straddle the limit: 2237 rows with 4474 columns make 10008338 cells, just over
  // 10000000.
  for (const std::size_t rows : {std::size_t{2236}, std::size_t{2237}}) {
    lp::LpModel model;
    for (std::size_t i = 0; i < rows; ++i) {
      model.variables.push_back("x" + std::to_string(i));
      // Bounds run parallel to the variables, one entry for each. A default entry adds neither a
      // row nor a second column, which the expected count of 4472 = 2236 variables + 2236 slacks
      // relies on.
      model.bounds.emplace_back();
      // Terms refer to a variable by its index, so row i uses the variable pushed just above.
      model.rows.push_back({.name = "r." + std::to_string(i + 1),
                            .terms = {{.variable = i, .coefficient = 1}},
                            .type = kLe,
                            .rhs = 1,
                            .line = i + 2});
    }
    const lp::LpTableauResult result = lp::buildTableau(model);
    if (rows == 2236) {
      ASSERT_TRUE(result.tableau);
      EXPECT_EQ(result.tableau->columnCount(), 4472u);
      continue;
    }
    EXPECT_FALSE(result.tableau);
    EXPECT_EQ(result.error,
              "its tableau would have 2237 rows and 4474 columns, more than the 10000000 cells a "
              "tableau may have");
  }
}

// The exponent of the leading digit picks the form: plain from 10^-4 to 10^15, otherwise one digit
// before the point and an exponent, so 12.5e20 becomes 1.25e21. Zeros before the first significant
// digit don't count towards the 40, and cutting off means that 2/3 ends in 6, not 7.
TEST(LpTableau, NumbersAreWrittenExactlyInTheirShortestForm) {
  const std::vector<std::pair<Rational, std::string>> cases = {
      {decimal("3"), "3"},
      {decimal("-0.5"), "-0.5"},
      {decimal("2500"), "2500"},
      {decimal("0.0001"), "0.0001"},  // 10^-4: plain
      {decimal("0.00001"), "1e-5"},   // 10^-5: with an exponent
      {decimal("1.25e-7"), "1.25e-7"},
      {decimal("-1234567890123456.5"), "-1234567890123456.5"},  // 10^15: plain
      {decimal("1e16"), "1e16"},
      {decimal("12.5e20"), "1.25e21"},
      {decimal("0.1e-300"), "1e-301"},
      {decimal("3.000000000000000000000000000001"), "3.000000000000000000000000000001"},
      // A decimal of more than 40 significant digits is written whole.
      {decimal("1.0000000000000000000000000000000000000000000005"),
       "1.0000000000000000000000000000000000000000000005"},
      // No decimal writes a third: 40 significant digits, cut off.
      {Rational(-2, 3), "-0.6666666666666666666666666666666666666666"},
      {Rational(1000, 3), "333.3333333333333333333333333333333333333"},
  };
  // Compares the written text, because 1e16 and its plain form are equal as values and would hide
  // a wrong choice of form.
  for (const auto& [value, text] : cases) EXPECT_EQ(lp::decimalText(value), text);
}

}  // namespace
}  // namespace dsimplex
