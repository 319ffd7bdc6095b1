/*
 * Checks the solver's single steps on small tableaux built by hand: the evaluation row, the pivot
 * transformation, and the dual and primal choice of a pivot. The first two change the tableau in
 * place, while a choice is returned and leaves the pivot to the caller. A pivot has to be followed
 * by a new evaluation row, as the worked example does. The expected numbers are given to the last
 * place of a float and with the sign of a zero, so the order of operations and the points of
 * rounding are part of what is tested.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/evaluation_row.h"
#include "engine/pivot_choice.h"
#include "engine/pivot_transform.h"
#include "support/rule_cases.h"
#include "support/tableaux.h"

namespace dsimplex {

// Mismatched verdicts print their names rather than bare integers.
void PrintTo(Verdict verdict, std::ostream* os) {
  // The verdict's value is the index, so the names must stand in the order of the enumerators. The
  // function stays outside the unnamed namespace below because GoogleTest finds it by
  // argument-dependent lookup.
  constexpr const char* kNames[] = {"PlanOptimal", "RegionUnbounded", "RegionEmpty"};
  *os << kNames[static_cast<std::size_t>(verdict)];
}

namespace {

using testing_support::tableauOf;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The problem of the worked examples: cost (2, 3, 0, 0), slack columns basic.
const std::vector<float> kWorkedCost = {2, 3, 0, 0};
Tableau workedExample() { return tableauOf({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {2, 3}); }

// Each entry of delta is the basic costs times the column, less the column's own cost. With only
// slacks basic those costs are 0, which leaves the negated cost.
TEST(EvaluationRow, WorkedExampleThroughTwoPivots) {
  Tableau t = workedExample();
  computeEvaluationRow(kWorkedCost, t);
  EXPECT_BITS({t.objectiveValue}, {0.0f});
  EXPECT_BITS(t.delta, {-2, -3, 0, 0});

  // Column 1 has the lowest delta, -3, and row 1 the smaller ratio: 6 / 3 = 2 against 4 / 1 = 4.
  applyPivot(t, 1, 1);
  EXPECT_BITS(t.matrix[0], {0.6666667f, 0, 1, -0.33333334f});
  EXPECT_BITS(t.matrix[1], {0.33333334f, 1, 0, 0.33333334f});
  EXPECT_BITS(t.rhs, {2, 2});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{2, 1}));
  computeEvaluationRow(kWorkedCost, t);
  EXPECT_BITS({t.objectiveValue}, {6.0f});
  EXPECT_BITS(t.delta, {-1, 0, 0, 1});

  // Now column 0 enters in row 0, where 2 / (2/3) = 3 is below 2 / (1/3) = 6. Z becomes 2 * 3 + 3
  // * 1 = 9, and no negative delta is left.
  applyPivot(t, 0, 0);
  EXPECT_BITS(t.matrix[0], {1, 0, 1.5f, -0.5f});
  EXPECT_BITS(t.matrix[1], {0, 1, -0.5f, 0.5f});
  EXPECT_BITS(t.rhs, {3, 1});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{0, 1}));
  computeEvaluationRow(kWorkedCost, t);
  EXPECT_BITS({t.objectiveValue}, {9.0f});
  EXPECT_BITS(t.delta, {0, 0, 1.5f, 0.5f});
}

TEST(EvaluationRow, SumsAreStoredAsFloatsAfterEveryRow) {
  // Carried in double, 1 + 2^-24 + 2^-24 would round up; stored after each row it stays 1.
  const float half = std::bit_cast<float>(0x33800000u);  // 2^-24
  // All three rows name column 0 as basic, so each adds its entry at cost 1. Each 2^-24 is half a
  // float step above 1, a tie that rounds back to 1. The cost has to be subtracted after the rows:
  // starting from -1 would keep both small terms and leave delta at 2^-23.
  Tableau t = tableauOf({{1}, {half}, {half}}, {1, half, half}, {0, 0, 0});
  computeEvaluationRow({1}, t);
  EXPECT_BITS({t.objectiveValue}, {1.0f});
  EXPECT_BITS(t.delta, {0.0f});
}

TEST(EvaluationRow, ProductsAreFormedInDouble) {
  // Products rounded to float first would give -9.7350006, which prints -9.74 instead of -9.73.
  Tableau t = tableauOf({{1, 0, -5.32f}, {0, 1, -5.97f}}, {-5.32f, -5.97f}, {0, 1});
  // Column 2 and the right-hand side hold the same numbers, so delta and Z must agree: 38.1444 -
  // 47.8794 = -9.735.
  computeEvaluationRow({-7.17f, 8.02f, 0}, t);
  EXPECT_BITS(t.delta, {0, 0, -9.7349997f});
  EXPECT_BITS({t.objectiveValue}, {-9.7349997f});
}

TEST(EvaluationRow, ZeroCostRowsStillChangeMinusZeroAndTakeInfinities) {
  // Row 0 leaves -0 in column 2 (-2^-200 stored as a float); row 1, of cost zero, adds +0 to it,
  // which gives +0, and row 2 adds -0, which keeps it. Zero times row 2's infinity is a nan.
  const float tiny = std::bit_cast<float>(0x0D800000u);  // 2^-100
  Tableau t = tableauOf({{1, 0, tiny, 0}, {0, 1, 1, 0}, {0, 0, -0.0f, kInf}}, {1, 1, 1}, {0, 1, 3});
  // Skipping the rows of cost zero would look harmless but change two results: column 2 would end
  // as -0, and column 3 as 0 instead of a nan.
  computeEvaluationRow({-tiny, 0, 0, 0}, t);
  EXPECT_BITS({t.objectiveValue}, {-tiny});
  EXPECT_BITS(std::vector<float>(t.delta.begin(), t.delta.begin() + 3), {0, 0, 0});
  EXPECT_TRUE(std::isnan(t.delta[3]));
}

TEST(EvaluationRow, NoRowsGiveTheNegatedCost) {
  // The sevens are stale values that must be overwritten. The cost of 0 must give +0, as 0 - 0
  // does, where a plain change of sign would give -0.
  Tableau t = tableauOf({}, {}, {}, {7, 7, 7});
  computeEvaluationRow({2, 0, -1}, t);
  EXPECT_BITS({t.objectiveValue}, {0.0f});
  EXPECT_BITS(t.delta, {-2, 0, 1});
}

TEST(PivotTransform, OldPivotRowIsUsedForElimination) {
  // The pivot row comes first, so a row eliminated with the already divided pivot row would
  // get 1 - 1 * 0.33333334 = 0.6666666 rather than 0.6666667.
  Tableau t = tableauOf({{1, 3, 0, 1}, {1, 1, 1, 0}}, {6, 4}, {3, 2});
  applyPivot(t, 0, 1);
  EXPECT_BITS(t.matrix[0], {0.33333334f, 1, 0, 0.33333334f});
  EXPECT_BITS(t.matrix[1], {0.6666667f, 0, 1, -0.33333334f});
  EXPECT_BITS(t.rhs, {2, 2});
}

TEST(PivotTransform, ProductComesBeforeTheQuotient) {
  // (7.3 * -6.19) / -2.92 and 7.3 * (-6.19 / -2.92) differ in the last place of the result.
  Tableau t = tableauOf({{-2.92f, 1, 0, -6.19f}, {7.3f, 0, 1, 2.45f}}, {-6.19f, 2.45f}, {1, 2});
  // Both checked values are 2.45 - 7.3 * -6.19 / -2.92 = 2.45 - 15.475 = -13.025, rounded to a
  // float.
  applyPivot(t, 0, 0);
  EXPECT_BITS({t.matrix[1][3]}, {-13.0249996f});
  EXPECT_BITS({t.rhs[1]}, {-13.0249996f});
}

TEST(PivotTransform, SignedZerosAreKept) {
  Tableau t = tableauOf({{-1, -1, 1, 0}, {1, 2, 0, 1}}, {-2, 6}, {2, 3});
  applyPivot(t, 0, 0);
  // The last entry is 0 / -1, which is -0.
  EXPECT_BITS(t.matrix[0], {1, 1, -1, -0.0f});
  EXPECT_BITS(t.matrix[1], {0, 1, 1, 1});
  EXPECT_BITS(t.rhs, {2, 4});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{0, 3}));
}

// Dividing by such a pivot would fill the row with infinities or nans. The row that holds the nan
// can only be matched by its bits, since a nan is not equal to itself.
TEST(PivotTransform, ZeroOrNanPivotChangesNothing) {
  for (const float pivot : {0.0f, -0.0f, kNan}) {
    Tableau t = tableauOf({{pivot, 2}, {3, 4}}, {5, 6}, {1, 0});
    const Tableau before = t;
    applyPivot(t, 0, 0);
    EXPECT_BITS(t.matrix[0], before.matrix[0]) << pivot;
    EXPECT_BITS(t.matrix[1], before.matrix[1]) << pivot;
    EXPECT_BITS(t.rhs, before.rhs) << pivot;
    EXPECT_EQ(t.basis, before.basis) << pivot;
  }
}

// Infinity divided by itself is a nan, so the pivot column has to come out as 1 and 0 whatever the
// arithmetic gives. The finite pivots here are the smallest float above zero and its negative.
TEST(PivotTransform, TinyAndInfinitePivotsStillLeaveAUnitColumn) {
  const float tiny = std::bit_cast<float>(1u);
  for (const float pivot : {tiny, -tiny, kInf, -kInf}) {
    Tableau t = tableauOf({{pivot, 0}, {2, 1}}, {0, 1}, {1, 1});
    applyPivot(t, 0, 0);
    EXPECT_EQ(t.basis[0], 0u) << pivot;
    const std::vector<float> column = {t.matrix[0][0], t.matrix[1][0]};
    EXPECT_BITS(column, {1.0f, 0.0f}) << pivot;
  }
}

TEST(PivotTransform, OneRowIsDividedByThePivot) {
  Tableau t = tableauOf({{4, 2, -8}}, {6}, {2});
  applyPivot(t, 0, 1);
  EXPECT_BITS(t.matrix[0], {2, 1, -4});
  EXPECT_BITS(t.rhs, {3});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{1}));
}

using testing_support::RuleCase;

void expectChoice(const RuleCase& c, const PivotChoice& choice) {
  EXPECT_EQ(choice.verdict, c.verdict) << c.name;
  EXPECT_EQ(choice.row, c.row) << c.name;
  EXPECT_EQ(choice.column, c.column) << c.name;
}

// A case gives no basis: its choice follows from the rows, the right-hand sides and delta.
Tableau ruleTableau(const RuleCase& c) { return tableauOf(c.rows, c.rhs, {}, c.delta); }

// An empty result means that no row calls for a dual pivot. Neither -0 nor a nan is less than
// zero, so neither counts as negative.
TEST(DualPivot, NoNegativeRightHandSideEndsTheDualPasses) {
  EXPECT_FALSE(chooseDualPivot(tableauOf({}, {}, {}, {1})));
  EXPECT_FALSE(chooseDualPivot(tableauOf({{1}, {1}, {1}, {1}, {1}}, {2, 0, -0.0f, 5, kNan})));
}

TEST(DualPivot, CaseTable) {
  for (const RuleCase& c : testing_support::dualRuleCases()) {
    const std::optional<PivotChoice> choice = chooseDualPivot(ruleTableau(c));
    // The choice is dereferenced next, which an empty optional does not allow, so a missing one
    // has to end the test here.
    ASSERT_TRUE(choice) << c.name;
    expectChoice(c, *choice);
  }
}

TEST(PrimalPivot, CaseTable) {
  // The primal rule returns its choice directly, not as an optional: the end of the run is told by
  // the verdict.
  for (const RuleCase& c : testing_support::primalRuleCases()) {
    expectChoice(c, choosePrimalPivot(ruleTableau(c)));
  }
}

}  // namespace
}  // namespace dsimplex
