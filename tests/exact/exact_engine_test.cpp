// The exact engine on small problems whose answers are worked by hand in the comments: the solve
// from scratch, the tableau of a given basis and what it proves, the program's method in
// fractions, the work budget, and whether a float prints as an exact value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "check/verdict_decision.h"
#include "engine/pivot_choice.h"
#include "exact/basis_solve.h"
#include "exact/exact_budget.h"
#include "exact/exact_decision.h"
#include "exact/exact_method.h"
#include "exact/exact_tableau.h"
#include "support/basis_check.h"
#include "support/rule_cases.h"
#include "support/tableaux.h"

namespace dsimplex {
namespace {

using Values = std::vector<Rational>;
using ExactRows = std::vector<Values>;
using Basis = std::vector<std::size_t>;

constexpr std::uint64_t kPlenty = kDecisionUnits;

Rational q(long long numerator, long long denominator = 1) { return {numerator, denominator}; }

// Each row ends with its right-hand side. The file's basis has one column per row, by default
// the last columns.
ExactProblem exactProblemOf(Values cost, const ExactRows& rows, Basis basis = {}) {
  for (std::size_t i = 0; basis.size() < rows.size(); ++i) {
    basis.push_back(cost.size() - rows.size() + i);
  }
  ExactProblem p{.cost = std::move(cost),
                 .matrix = {},
                 .rhs = {},
                 .basis = std::move(basis),
                 .layout = Layout::Full};
  for (const Values& row : rows) {
    p.matrix.emplace_back(row.begin(), row.end() - 1);
    p.rhs.push_back(row.back());
  }
  return p;
}

// max x1 + x2 with 2x1 + x2 <= 4 and x1 + 2x2 <= 4, slacks x3 and x4. Vertices (0,0) Z 0,
// (2,0) and (0,2) Z 2, and where both rows are tight, x1 = x2 = 4/3: Z 8/3, the only optimum.
ExactProblem thirds() { return exactProblemOf({1, 1, 0, 0}, {{2, 1, 1, 0, 4}, {1, 2, 0, 1, 4}}); }

// min 2x1 + 3x2 (costs negated) with x1 + x2 >= 2 and x1 + 2x2 >= 3, both rows times -1 with
// their slacks as the file's basis, which is infeasible. Vertices (3,0) and (0,2) cost 6, their
// crossing (1,1) costs 5: Z = -5.
ExactProblem textbook() {
  return exactProblemOf({-2, -3, 0, 0}, {{-1, -1, 1, 0, -2}, {-1, -2, 0, 1, -3}}, {2, 3});
}

// max x1 with x1 - x2 <= 1: x1 = 1 + x2 grows with x2 for ever.
ExactProblem ray() { return exactProblemOf({1, 0, 0}, {{1, -1, 1, 1}}); }

// x1 + x2 <= 1 and x1 + x2 >= 2 (surplus x4): no point has both.
ExactProblem contradictory() {
  return exactProblemOf({1, 1, 0, 0}, {{1, 1, 1, 0, 1}, {1, 1, 0, -1, 2}});
}

// Beale's example in the program's sense, maximising: costs 3/4 -150 1/50 -6 on x4..x7 over the
// slacks x1 x2 x3, rows 1/4 -60 -1/25 9 | 0, 1/2 -90 -1/50 3 | 0 and x6 <= 1. Its optimum: x6 = 1,
// then x4 = 1/25 makes row 2 tight (1/50 - 1/50 = 0) and leaves x1 = 1/25 - 1/100 = 3/100 in
// row 1; Z = 3/4 * 1/25 + 1/50 = 1/20. At that basis (x6, x1, x4) the evaluation entries of
// x2 x3 x5 x7 are 3/2, 1/20, 15, 21/2, all above 0: the optimum is the only one.
ExactProblem beale() {
  return exactProblemOf({0, 0, 0, q(3, 4), -150, q(1, 50), -6},
                        {{1, 0, 0, q(1, 4), -60, q(-1, 25), 9, 0},
                         {0, 1, 0, q(1, 2), -90, q(-1, 50), 3, 0},
                         {0, 0, 1, 0, 0, 1, 0, 1}},
                        {0, 1, 2});
}

// X is a point of the problem (A.x = b, x >= 0) where c.x is Z.
void expectPointWithValue(const ExactProblem& p, const ExactAnswer& answer, const char* name) {
  ASSERT_EQ(answer.x.size(), p.columnCount()) << name;
  Rational value;
  for (std::size_t j = 0; j < p.columnCount(); ++j) {
    EXPECT_GE(answer.x[j], 0) << name << ", x" << j + 1;
    value += p.cost[j] * answer.x[j];
  }
  EXPECT_EQ(value, answer.z) << name;
  for (std::size_t i = 0; i < p.rowCount(); ++i) {
    Rational lhs;
    for (std::size_t j = 0; j < p.columnCount(); ++j) lhs += p.matrix[i][j] * answer.x[j];
    EXPECT_EQ(lhs, p.rhs[i]) << name << ", row " << i + 1;
  }
}

TEST(ExactSolve, FromScratchWorkedByHand) {
  using enum Verdict;
  const struct {
    const char* name;
    ExactProblem problem;
    Verdict verdict;
    Values x;  ///< for an optimum, which each case has only one of
    Rational z;
  } cases[] = {
      {"thirds", thirds(), PlanOptimal, {q(4, 3), q(4, 3), 0, 0}, q(8, 3)},
      {"a ray", ray(), RegionUnbounded, {}, 0},
      {"contradictory rows", contradictory(), RegionEmpty, {}, 0},
      // max 2x1 + x2, x1 + x2 <= 4, x1 <= 3, and the two rows' sum as a third: vertices (0,0) 0,
      // (3,0) 6, (3,1) 7, (0,4) 4. Phase one leaves an artificial at 0 in the dependent row.
      {"a row that is the sum of two others",
       exactProblemOf({2, 1, 0, 0}, {{1, 1, 1, 0, 4}, {1, 0, 0, 1, 3}, {2, 1, 1, 1, 7}}),
       PlanOptimal,
       {3, 1, 0, 0},
       7},
      // max x1 + 2x2 with -x2 - x3 = 0 and 2x1 + 2x2 = 2: the first row holds x2 = x3 = 0, so
      // x1 = 1, Z 1. Phase one ends with that row's artificial basic at 0; the row is no sum of
      // others and stays, its artificial swapped for x2.
      {"a row that holds two columns at 0",
       exactProblemOf({1, 2, 0}, {{0, -1, -1, 0}, {2, 2, 0, 2}}),
       PlanOptimal,
       {1, 0, 0},
       1},
      // max x1 + x2, x1 <= 1, x2 <= 1, x1 + x2 <= 2: at (1,1) all three rows are tight, so one
      // basic slack is 0.
      {"a degenerate vertex",
       exactProblemOf({1, 1, 0, 0, 0},
                      {{1, 0, 1, 0, 0, 1}, {0, 1, 0, 1, 0, 1}, {1, 1, 0, 0, 1, 2}}),
       PlanOptimal,
       {1, 1, 0, 0, 0},
       2},
      // Every right-hand side 0: the origin is a degenerate vertex, and x3 (cost 2, at most 0 in
      // every row) a ray. Leaving ties sent to the first row instead of the first basic column
      // make phase two cycle here.
      {"a degenerate ray",
       exactProblemOf(
           {-2, -3, 2, 3, 0, 0, 0},
           {{1, -3, -2, -3, 1, 0, 0, 0}, {-1, 2, -3, -2, 0, 1, 0, 0}, {2, -1, -1, 2, 0, 0, 1, 0}}),
       RegionUnbounded,
       {},
       0},
      {"the file's basis is infeasible", textbook(), PlanOptimal, {1, 1, 0, 0}, -5},
      {"Beale's example, on which the most negative entry cycles",
       beale(),
       PlanOptimal,
       {q(3, 100), 0, 0, q(1, 25), 0, 1, 0},
       q(1, 20)},
      {"a row of zeros with 0 on the right",
       exactProblemOf({1, 0}, {{1, 1, 3}, {0, 0, 0}}),
       PlanOptimal,
       {3, 0},
       3},
      {"a row of zeros with -1 on the right",
       exactProblemOf({1, 0}, {{1, 1, 3}, {0, 0, -1}}),
       RegionEmpty,
       {},
       0},
      {"no rows, no paying column", exactProblemOf({-1, 0}, {}), PlanOptimal, {0, 0}, 0},
      {"no rows, a paying column", exactProblemOf({0, 2}, {}), RegionUnbounded, {}, 0},
      {"no rows and no columns", exactProblemOf({}, {}), PlanOptimal, {}, 0},
  };
  for (const auto& c : cases) {
    ExactBudget budget(kPlenty);
    const std::optional<ExactAnswer> answer = solveFromScratch(c.problem, budget);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->verdict, c.verdict) << c.name;
    if (c.verdict != PlanOptimal) continue;
    EXPECT_EQ(answer->x, c.x) << c.name;
    EXPECT_EQ(answer->z, c.z) << c.name;
    expectPointWithValue(c.problem, *answer, c.name);
  }
}

// Where the optimum is not unique, Bland's rule decides which the solve reaches: the entering
// column is the first with a negative entry, and of the rows tied for the smallest ratio the
// one whose basic column comes first leaves. Each X below is what another rule misses.
TEST(ExactSolve, WhereManyPointsAreOptimalBlandsRuleChooses) {
  const struct {
    const char* name;
    ExactProblem problem;
    Values x;
  } cases[] = {
      // max 2x1 + x2 + 3x3: every point from (6/7, 0, 3/7) to (0, 0, 1) gives 3; from scratch
      // the rule ends at (0, 0, 1).
      {"two optima from scratch",
       exactProblemOf({2, 1, 3, 0, 0, 0},
                      {{1, -2, -2, 1, 0, 0, 0}, {2, 3, 3, 0, 1, 0, 3}, {0, 0, 2, 0, 0, 1, 2}}),
       {0, 0, 1, 2, 0, 0}},
      // max -x1: every feasible point with x1 = 0 is optimal. Ties for the leaving row sent to
      // the last basic column end at (0, 0, 1, 1, 2) instead.
      {"a tie for the leaving row",
       exactProblemOf({-1, 0, 0, 0, 0},
                      {{3, 1, 1, 0, 0, 1}, {3, -1, 0, 1, 0, 1}, {0, -2, 0, 0, 1, 2}}),
       {0, 1, 0, 2, 4}},
  };
  for (const auto& c : cases) {
    ExactBudget budget(kPlenty);
    const std::optional<ExactAnswer> answer = solveFromScratch(c.problem, budget);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->verdict, Verdict::PlanOptimal) << c.name;
    EXPECT_EQ(answer->x, c.x) << c.name;
    expectPointWithValue(c.problem, *answer, c.name);
  }
}

// B = columns x1 x2 = [2 1; 1 2], B^-1 = [2 -1; -1 2] / 3; the slacks' columns are B^-1 itself,
// rhs B^-1 (4,4) = (4/3, 4/3), evaluation entries of x3, x4: 2/3 - 1/3 = 1/3 each, Z 8/3.
TEST(ExactBasis, TableauOfTheOptimalBasis) {
  ExactBudget budget(kPlenty);
  const std::optional<ExactTableau> t = basisTableau(thirds(), {0, 1}, budget);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->matrix, (ExactRows{{1, 0, q(2, 3), q(-1, 3)}, {0, 1, q(-1, 3), q(2, 3)}}));
  EXPECT_EQ(t->rhs, (Values{q(4, 3), q(4, 3)}));
  EXPECT_EQ(t->delta, (Values{0, 0, q(1, 3), q(1, 3)}));
  EXPECT_EQ(t->objectiveValue, q(8, 3));
  EXPECT_EQ(basicSolution(*t), (Values{q(4, 3), q(4, 3), 0, 0}));
}

// Row k is the one of basis[k], whichever row its column was found in: x4 is 0 in row 1, so it
// pivots in row 2 (x4 = -2 + x1 + x2), then x1 in row 1. B = [0 1; -1 1] for (x4, x1), and
// B^-1 [A | b] has rows 0 0 1 1 | -1 (x4) and 1 1 1 0 | 1 (x1).
TEST(ExactBasis, RowsFollowTheBasisOrder) {
  ExactBudget budget(kPlenty);
  const std::optional<ExactTableau> t = basisTableau(contradictory(), {3, 0}, budget);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->basis, (Basis{3, 0}));
  EXPECT_EQ(t->matrix, (ExactRows{{0, 0, 1, 1}, {1, 1, 1, 0}}));
  EXPECT_EQ(t->rhs, (Values{-1, 1}));
}

TEST(ExactBasis, ColumnsThatAreNoBasis) {
  const ExactProblem twins = exactProblemOf({0, 0, 0, 0}, {{1, 1, 1, 0, 2}, {1, 1, 0, 1, 3}});
  const struct {
    const char* name;
    Basis basis;
  } cases[] = {
      {"two equal columns", {0, 1}},
      {"a column twice", {2, 2}},
      {"too few columns", {2}},
      {"a column beyond the last", {2, 4}},
  };
  for (const auto& c : cases) {
    ExactBudget budget(kPlenty);
    EXPECT_FALSE(basisTableau(twins, c.basis, budget)) << c.name;
    EXPECT_FALSE(budget.spent()) << c.name;
    const BasisValues values =
        testing_support::checkBasis(integerProblem(twins), &twins, c.basis, Verdict::PlanOptimal,
                                    std::nullopt, std::nullopt, budget);
    EXPECT_EQ(values.kind, BasisValues::Kind::Singular) << c.name;
  }
}

TEST(ExactBasis, WhatATableauProves) {
  using enum Verdict;
  constexpr std::optional<std::size_t> kNone;
  const struct {
    const char* name;
    ExactProblem problem;
    Basis basis;
    Verdict verdict;
    std::optional<std::size_t> row;
    std::optional<std::size_t> column;
    bool proves;
  } cases[] = {
      {"the optimal basis", thirds(), {0, 1}, PlanOptimal, kNone, kNone, true},
      // Basis (x1, x4): x1 = 2, x4 = 2, x2's column B^-1 (1,2) = (1/2, 3/2), its entry
      // 1/2 - 1 = -1/2.
      {"one evaluation entry below 0", thirds(), {0, 3}, PlanOptimal, kNone, kNone, false},
      // The slacks: evaluation row 2 3 0 0, right-hand sides -2 -3.
      {"optimal costs on an infeasible basis",
       textbook(),
       {2, 3},
       PlanOptimal,
       kNone,
       kNone,
       false},
      // Basis x1: row 1 -1 1 | 1, x2's entry -1 * 1 - 0 = -1 and no entry above 0.
      {"a ray", ray(), {0}, RegionUnbounded, kNone, 1, true},
      {"a basic column is no ray", ray(), {0}, RegionUnbounded, kNone, 0, false},
      // Costs 1 and -3/2: x2's entry is -1 * 1 + 3/2 = 1/2, above 0, so no ray for all its -1.
      {"a column whose evaluation entry is above 0 is no ray",
       exactProblemOf({1, q(-3, 2), 0}, {{1, -1, 1, 1}}),
       {0},
       RegionUnbounded,
       kNone,
       1,
       false},
      {"a ray column with an entry above 0", ray(), {2}, RegionUnbounded, kNone, 0, false},
      {"a column of entries above 0", thirds(), {0, 3}, RegionUnbounded, kNone, 1, false},
      {"no column named", ray(), {0}, RegionUnbounded, kNone, kNone, false},
      // Row x4: 0 0 1 1 | -1, so x3 + x4 = -1 with both at least 0.
      {"an empty row", contradictory(), {3, 0}, RegionEmpty, 0, kNone, true},
      {"a row with 0 or more on the right", contradictory(), {3, 0}, RegionEmpty, 1, kNone, false},
      // The slacks: row 2 is -x1 - x2 + x4 = -2, which x1 = 2 meets.
      {"an entry below 0", contradictory(), {2, 3}, RegionEmpty, 1, kNone, false},
      // x1 + x2 = 0 holds at x = 0.
      {"0 on the right", exactProblemOf({0, 0}, {{1, 1, 0}}), {0}, RegionEmpty, 0, kNone, false},
      {"a row beyond the last", contradictory(), {3, 0}, RegionEmpty, 2, kNone, false},
      // max x1 - x2 with x1 + 2^70 x2 = 1: a row past 64-bit words, x2's entry 2^70 + 1.
      {"an entry past a word",
       exactProblemOf({1, -1, 0}, {{1, Rational(boost::multiprecision::cpp_int(1) << 70), 0, 1}},
                      {0}),
       {0},
       PlanOptimal,
       kNone,
       kNone,
       true},
      {"no row named", contradictory(), {3, 0}, RegionEmpty, kNone, kNone, false},
  };
  // Through the tableau and through the solves with the basis alike, so that neither drifts.
  for (const auto& c : cases) {
    ExactBudget budget(kPlenty);
    const std::optional<ExactTableau> t = basisTableau(c.problem, c.basis, budget);
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(provesVerdict(*t, c.verdict, c.row, c.column), c.proves) << c.name;
    const BasisValues values = testing_support::checkBasis(
        integerProblem(c.problem), &c.problem, c.basis, c.verdict, c.row, c.column, budget);
    EXPECT_EQ(values.kind, BasisValues::Kind::Values) << c.name;
    EXPECT_EQ(values.proves, c.proves) << c.name;
    EXPECT_EQ(values.x, basicSolution(*t)) << c.name;
    EXPECT_EQ(values.z, t->objectiveValue) << c.name;
    EXPECT_EQ(values.feasible,
              std::ranges::all_of(t->rhs, [](const Rational& b) { return b >= 0; }))
        << c.name;
  }
}

// What a run's passes showed: each pass's basis and Z and the choice made on it.
struct Pass {
  Basis basis;
  Rational z;
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;

  bool operator==(const Pass&) const = default;
};

void PrintTo(const Pass& p, std::ostream* out) {
  *out << "Z " << p.z << " basis";
  for (const std::size_t column : p.basis) *out << ' ' << column;
  *out << " verdict " << (p.verdict ? static_cast<int>(*p.verdict) : -1) << " row "
       << (p.row ? static_cast<long long>(*p.row) : -1) << " column "
       << (p.column ? static_cast<long long>(*p.column) : -1);
}

struct MethodRun {
  ExactTableau last;
  MethodEnd end;
  std::vector<Pass> passes;
  std::vector<ExactRows> matrices;
};

MethodRun runOn(const ExactProblem& problem, long long passLimit, std::uint64_t units = kPlenty) {
  MethodRun run{.last = exactStartingTableau(problem), .end = {}, .passes = {}, .matrices = {}};
  ExactBudget budget(units);
  run.end = runExactMethod(problem, run.last, passLimit, budget,
                           [&run](const ExactTableau& t, const PivotChoice& choice, long long) {
                             run.passes.push_back({t.basis, t.objectiveValue, choice.verdict,
                                                   choice.row, choice.column});
                             run.matrices.push_back(t.matrix);
                           });
  EXPECT_EQ(budget.spent(), run.end.overBudget);
  return run;
}

// Pass 0: evaluation row 2 3 0 0, Z 0. The most negative right-hand side is row 2's (-3); its
// dual ratios are 2/-1 = -2 (x1) and 3/-2 = -3/2 (x2): the largest, x2, enters at row 2.
// Pass 1: row 2 / -2 = 1/2 1 0 -1/2 | 3/2, row 1 + that = -1/2 0 1 -1/2 | -1/2; evaluation row
// 1/2 0 0 3/2, Z = -3 * 3/2 = -9/2. Row 1 (-1/2): ratios (1/2)/(-1/2) = -1 (x1) and
// (3/2)/(-1/2) = -3 (x4): x1 enters at row 1.
// Pass 2: row 1 / (-1/2) = 1 0 -2 1 | 1, row 2 - 1/2 * that = 0 1 1 -1 | 1; evaluation row
// 0 0 1 1 (x3: -2*-2 - 3*1, x4: -2*1 - 3*-1), Z = -2 - 3 = -5: optimal at (1,1).
TEST(ExactMethod, TextbookExampleByHand) {
  using enum Verdict;
  const MethodRun run = runOn(textbook(), 7);
  EXPECT_EQ(run.passes, (std::vector<Pass>{{{2, 3}, 0, std::nullopt, 1, 1},
                                           {{2, 1}, q(-9, 2), std::nullopt, 0, 0},
                                           {{0, 1}, -5, PlanOptimal, std::nullopt, std::nullopt}}));
  EXPECT_EQ(run.end.passes, 3);
  EXPECT_FALSE(run.end.overBudget);
  EXPECT_EQ(run.last.matrix, (ExactRows{{1, 0, -2, 1}, {0, 1, 1, -1}}));
  EXPECT_EQ(run.last.delta, (Values{0, 0, 1, 1}));
  EXPECT_EQ(basicSolution(run.last), (Values{1, 1, 0, 0}));
  EXPECT_EQ(run.last.objectiveValue, -5);
}

// A float quotient of 1/3 kept as the float 0.33333334 lies above the double 2/6 (and -1/3
// below -2/6): the float rules take the later of two ratios that are equal. The exact ones
// keep the first.
TEST(ExactMethod, ExactTiesGoToTheFirst) {
  using enum Verdict;
  using testing_support::tableauOf;
  // Primal: max x1 with 3x1 <= 1 and 6x1 <= 2, ratios 1/3 and 2/6. Pivot at row 1: x1 = 1/3,
  // row 2 becomes 0 -2 1 | 0, evaluation row 0 1/3 0, Z 1/3.
  EXPECT_EQ(choosePrimalPivot(tableauOf({{3, 1, 0}, {6, 0, 1}}, {1, 2}, {1, 2}, {-1, 0, 0})).row,
            1U);
  const MethodRun primal =
      runOn(exactProblemOf({1, 0, 0}, {{3, 1, 0, 1}, {6, 0, 1, 2}}, {1, 2}), 5);
  EXPECT_EQ(primal.passes,
            (std::vector<Pass>{{{1, 2}, 0, std::nullopt, 0, 0},
                               {{0, 2}, q(1, 3), PlanOptimal, std::nullopt, std::nullopt}}));
  EXPECT_EQ(basicSolution(primal.last), (Values{q(1, 3), 0, 0}));

  // Dual: min x1 + 2x2 with 3x1 + 6x2 >= 1 and x1 + x2 >= 1, both right-hand sides -1 (a tie of
  // rows), row 1's ratios 1/-3 and 2/-6 (a tie of columns). Pass 1: row 1 / -3 = 1 2 -1/3 0 |
  // 1/3, row 2 + that = 0 1 -1/3 1 | -2/3, evaluation row 0 0 1/3 0, Z -1/3; row 2's one
  // entry below 0 is x3's. Pass 2: row 2 / (-1/3) = 0 -3 1 -3 | 2, row 1 + 1/3 * that =
  // 1 1 0 -1 | 1; evaluation row 0 1 0 1, Z -1: x1 = 1, the cheapest point (x2 costs twice).
  const std::optional<PivotChoice> floats =
      chooseDualPivot(tableauOf({{-3, -6, 1, 0}, {-1, -1, 0, 1}}, {-1, -1}, {2, 3}, {1, 2, 0, 0}));
  ASSERT_TRUE(floats);
  EXPECT_EQ(floats->row, 0U);
  EXPECT_EQ(floats->column, 1U);
  const MethodRun dual =
      runOn(exactProblemOf({-1, -2, 0, 0}, {{-3, -6, 1, 0, -1}, {-1, -1, 0, 1, -1}}, {2, 3}), 5);
  EXPECT_EQ(dual.passes,
            (std::vector<Pass>{{{2, 3}, 0, std::nullopt, 0, 0},
                               {{0, 3}, q(-1, 3), std::nullopt, 1, 2},
                               {{0, 2}, -1, PlanOptimal, std::nullopt, std::nullopt}}));
  EXPECT_EQ(basicSolution(dual.last), (Values{1, 0, 2, 0}));
}

// The float rules' case tables through the exact rules: the same choice wherever every value has
// an exact one, except where a case says the exact rules part from the float ones.
TEST(ExactRules, ChooseAsTheFloatRulesDo) {
  using testing_support::RuleCase;
  using testing_support::RuleOutcome;
  const auto exactly = [](const std::vector<float>& values, Values& out) {
    for (const float v : values) {
      if (std::isnan(v)) return false;
      out.push_back(exactValueOf(v));
    }
    return true;
  };
  const auto tableau = [&](const RuleCase& c) -> std::optional<ExactTableau> {
    ExactTableau t;
    for (const std::vector<float>& row : c.rows) {
      t.matrix.emplace_back();
      if (!exactly(row, t.matrix.back())) return std::nullopt;
    }
    if (!exactly(c.rhs, t.rhs) || !exactly(c.delta, t.delta)) return std::nullopt;
    for (std::size_t i = 0; i < t.rhs.size(); ++i) t.basis.push_back(i);
    return t;
  };
  const auto expect = [](const RuleCase& c, const PivotChoice& choice) {
    const RuleOutcome wanted = c.exact.value_or(RuleOutcome{c.verdict, c.row, c.column});
    EXPECT_EQ(choice.verdict, wanted.verdict) << c.name;
    EXPECT_EQ(choice.row, wanted.row) << c.name;
    EXPECT_EQ(choice.column, wanted.column) << c.name;
  };
  int compared = 0;
  for (const RuleCase& c : testing_support::dualRuleCases()) {
    const std::optional<ExactTableau> t = tableau(c);
    if (!t) continue;
    const std::optional<PivotChoice> choice = chooseDualPivot(*t);
    ASSERT_TRUE(choice) << c.name;
    expect(c, *choice);
    ++compared;
  }
  for (const RuleCase& c : testing_support::primalRuleCases()) {
    const std::optional<ExactTableau> t = tableau(c);
    if (!t) continue;
    expect(c, choosePrimalPivot(*t));
    ++compared;
  }
  // Only the cases of a nan are left out.
  EXPECT_EQ(compared, 28);
}

TEST(ExactMethod, PassLimitEndsWithoutVerdict) {
  // One pass: its choice (row 2, column 2) is made, its pivot belongs to the next pass.
  const MethodRun once = runOn(textbook(), 1);
  EXPECT_EQ(once.end.passes, 1);
  EXPECT_FALSE(once.end.lastChoice.verdict);
  EXPECT_EQ(once.end.lastChoice.row, 1U);
  EXPECT_EQ(once.end.lastChoice.column, 1U);
  EXPECT_EQ(once.last.rhs, (Values{-2, -3}));

  // Beale's example by the most negative entry, ties to the first row: x4 enters at row 1 (ratios
  // 0 and 0), then x5 at row 2, x6 at 1, x7 at 2, x1 at 1, x2 at 2, and pass 6 is pass 0 again.
  const MethodRun beales = runOn(beale(), 12);
  EXPECT_EQ(beales.end.passes, 12);
  EXPECT_FALSE(beales.end.lastChoice.verdict);
  ASSERT_EQ(beales.passes.size(), 12U);
  const std::vector<Basis> cycle = {{0, 1, 2}, {3, 1, 2}, {3, 4, 2},
                                    {5, 4, 2}, {5, 6, 2}, {0, 6, 2}};
  for (std::size_t k = 0; k < beales.passes.size(); ++k) {
    EXPECT_EQ(beales.passes[k].basis, cycle[k % cycle.size()]) << "pass " << k;
    EXPECT_EQ(beales.passes[k].z, 0) << "pass " << k;
  }
  EXPECT_EQ(beales.matrices[6], beale().matrix);
}

TEST(ExactBudget, FewUnitsRunOut) {
  ExactBudget scratch(3);
  EXPECT_FALSE(solveFromScratch(thirds(), scratch));
  EXPECT_TRUE(scratch.spent());

  // Pass 0 costs nothing (every basic cost is 0); the first pivot needs more than 3 units.
  const MethodRun run = runOn(textbook(), 7, 3);
  EXPECT_TRUE(run.end.overBudget);
  EXPECT_EQ(run.end.passes, 1);
  EXPECT_FALSE(run.end.lastChoice.verdict);
}

TEST(ExactBudget, NumbersBeyondTheBitLimitSpendIt) {
  using boost::multiprecision::cpp_int;
  const cpp_int widest = cpp_int(1) << (kMaxExactBits - 1);  // kMaxExactBits bits
  const cpp_int wider = widest << 1;
  ExactBudget budget(kPlenty);
  EXPECT_TRUE(budget.charge(Rational(widest)));
  EXPECT_TRUE(budget.charge(Rational(cpp_int(1), widest)));
  EXPECT_FALSE(budget.spent());
  EXPECT_FALSE(budget.charge(Rational(cpp_int(1), wider)));
  EXPECT_TRUE(budget.spent());
  EXPECT_FALSE(budget.charge(1));

  ExactBudget numerator(kPlenty);
  EXPECT_FALSE(numerator.charge(Rational(wider)));
  EXPECT_TRUE(numerator.spent());

  // The same ten units pay for ten small numbers but not for one of thousands of bits.
  ExactBudget small(10);
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(small.charge(k)) << k;
  ExactBudget large(10);
  EXPECT_FALSE(large.charge(Rational(widest)));

  ExactBudget solve(kPlenty);
  EXPECT_FALSE(solveFromScratch(exactProblemOf({1, 0}, {{1, 1, Rational(wider * wider)}}), solve));
  EXPECT_TRUE(solve.spent());
}

// A number costs (its numerator's 64-bit words + its denominator's)^2 / 4 units: 64 bits are a
// word, 65 bits two. Each charge fits a budget of exactly its units and not one less.
TEST(ExactBudget, ANumberCostsTheSquareOfItsWords) {
  using boost::multiprecision::cpp_int;
  const auto power = [](unsigned bits) { return cpp_int(1) << bits; };  // bits + 1 bits
  const struct {
    Rational value;
    std::uint64_t units;
  } cases[] = {
      {Rational(power(63)), 1},                   // 1 + 1 words
      {Rational(power(64)), 2},                   // 2 + 1
      {Rational(cpp_int(1), power(63)), 1},       // 1 + 1
      {Rational(cpp_int(1), power(64)), 2},       // 1 + 2
      {Rational(power(127) + 1, power(127)), 4},  // 2 + 2
      {Rational(power(128) + 1, power(127)), 6},  // 3 + 2
  };
  for (const auto& c : cases) {
    ExactBudget exact(c.units);
    EXPECT_TRUE(exact.charge(c.value)) << c.value;
    EXPECT_FALSE(exact.spent()) << c.value;
    ExactBudget less(c.units - 1);
    EXPECT_FALSE(less.charge(c.value)) << c.value;
  }
}

}  // namespace
}  // namespace dsimplex
