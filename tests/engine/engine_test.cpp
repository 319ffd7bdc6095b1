/*
 * Checks one simplex step in three parts on small hand-made tableaux: computing the evaluation
 * row, transforming the tableau around a pivot, and choosing the pivot by the dual and the primal
 * rule. The worked example chains the first two, because a pivot leaves the objective value and
 * delta to be computed afresh. The choice tests instead supply delta directly and run tables of
 * cases through a shared check. Expected numbers are floats compared with EXPECT_BITS, so rounding
 * order and the sign of zero matter. Rows and columns count from 0.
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
#include "support/tableaux.h"

namespace dsimplex {

// Mismatched verdicts print their names rather than bare integers.
void PrintTo(Verdict verdict, std::ostream* os) {
  // Indexed by the numeric value of the verdict with no bounds check, so the order must follow the
  // enumerators and a new verdict needs a name here.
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

TEST(EvaluationRow, WorkedExampleThroughTwoPivots) {
  Tableau t = workedExample();
  // Both basic columns cost 0, so the sums are 0 and delta is just 0 minus the cost.
  computeEvaluationRow(kWorkedCost, t);
  EXPECT_BITS({t.objectiveValue}, {0.0f});
  EXPECT_BITS(t.delta, {-2, -3, 0, 0});

  // The pivot is the 3 in row 1: that row becomes (1/3, 1, 0, 1/3) with right-hand side 2, and row
  // 0 loses it once, giving 1 - 1/3 = 2/3 and 4 - 2 = 2.
  applyPivot(t, 1, 1);
  EXPECT_BITS(t.matrix[0], {0.6666667f, 0, 1, -0.33333334f});
  EXPECT_BITS(t.matrix[1], {0.33333334f, 1, 0, 0.33333334f});
  EXPECT_BITS(t.rhs, {2, 2});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{2, 1}));
  // Column 1 is now basic at cost 3: the objective is 3 * 2 = 6 and delta[0] is 3 * 1/3 - 2 = -1,
  // so one more pivot is due in column 0.
  computeEvaluationRow(kWorkedCost, t);
  EXPECT_BITS({t.objectiveValue}, {6.0f});
  EXPECT_BITS(t.delta, {-1, 0, 0, 1});

  applyPivot(t, 0, 0);
  EXPECT_BITS(t.matrix[0], {1, 0, 1.5f, -0.5f});
  EXPECT_BITS(t.matrix[1], {0, 1, -0.5f, 0.5f});
  EXPECT_BITS(t.rhs, {3, 1});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{0, 1}));
  // The objective is 2 * 3 + 3 * 1 = 9, and delta[2] is 2 * 1.5 - 3 * 0.5 = 1.5. No delta is
  // negative any more.
  computeEvaluationRow(kWorkedCost, t);
  EXPECT_BITS({t.objectiveValue}, {9.0f});
  EXPECT_BITS(t.delta, {0, 0, 1.5f, 0.5f});
}

TEST(EvaluationRow, SumsAreStoredAsFloatsAfterEveryRow) {
  // Carried in double, 1 + 2^-24 + 2^-24 would round up; stored after each row it stays 1.
  const float half = std::bit_cast<float>(0x33800000u);  // 2^-24
  // Naming column 0 as basic in all three rows gives each the weight 1. 1 + 2^-24 lies halfway
  // between two floats and rounds to the even one, 1, so both small terms are lost in turn.
  Tableau t = tableauOf({{1}, {half}, {half}}, {1, half, half}, {0, 0, 0});
  computeEvaluationRow({1}, t);
  EXPECT_BITS({t.objectiveValue}, {1.0f});
  EXPECT_BITS(t.delta, {0.0f});
}

TEST(EvaluationRow, ProductsAreFormedInDouble) {
  // Products rounded to float first would give -9.7350006, which prints -9.74 instead of -9.73.
  Tableau t = tableauOf({{1, 0, -5.32f}, {0, 1, -5.97f}}, {-5.32f, -5.97f}, {0, 1});
  // The right-hand side repeats column 2, whose cost is 0, so the objective and delta[2] must
  // agree: 38.1444 - 47.8794 = -9.735 before rounding.
  computeEvaluationRow({-7.17f, 8.02f, 0}, t);
  EXPECT_BITS(t.delta, {0, 0, -9.7349997f});
  EXPECT_BITS({t.objectiveValue}, {-9.7349997f});
}

TEST(EvaluationRow, ZeroCostRowsStillChangeMinusZeroAndTakeInfinities) {
  // Row 0 leaves -0 in column 2 (-2^-200 stored as a float); row 1, of cost zero, adds +0 to it,
  // which gives +0, and row 2 adds -0, which keeps it. Zero times row 2's infinity is a nan.
  const float tiny = std::bit_cast<float>(0x0D800000u);  // 2^-100
  Tableau t = tableauOf({{1, 0, tiny, 0}, {0, 1, 1, 0}, {0, 0, -0.0f, kInf}}, {1, 1, 1}, {0, 1, 3});
  computeEvaluationRow({-tiny, 0, 0, 0}, t);
  EXPECT_BITS({t.objectiveValue}, {-tiny});
  // The nan is checked apart, because the sign and payload of a nan made by 0 * infinity depend on
  // the processor.
  EXPECT_BITS(std::vector<float>(t.delta.begin(), t.delta.begin() + 3), {0, 0, 0});
  EXPECT_TRUE(std::isnan(t.delta[3]));
}

TEST(EvaluationRow, NoRowsGiveTheNegatedCost) {
  // The 7s are stale values that must be overwritten. The middle result is +0, as 0 - 0 gives;
  // flipping the sign of the cost would give -0.
  Tableau t = tableauOf({}, {}, {}, {7, 7, 7});
  computeEvaluationRow({2, 0, -1}, t);
  EXPECT_BITS({t.objectiveValue}, {0.0f});
  EXPECT_BITS(t.delta, {-2, 0, 1});
}

TEST(PivotTransform, OldPivotRowIsUsedForElimination) {
  // The pivot row comes first, so a row eliminated with the already divided pivot row would
  // get 1 - 1 * 0.33333334 = 0.6666666 rather than 0.6666667.
  Tableau t = tableauOf({{1, 3, 0, 1}, {1, 1, 1, 0}}, {6, 4}, {3, 2});
  // These are the worked example's rows in the other order, so the same two rows must come out
  // swapped.
  applyPivot(t, 0, 1);
  EXPECT_BITS(t.matrix[0], {0.33333334f, 1, 0, 0.33333334f});
  EXPECT_BITS(t.matrix[1], {0.6666667f, 0, 1, -0.33333334f});
  EXPECT_BITS(t.rhs, {2, 2});
}

TEST(PivotTransform, ProductComesBeforeTheQuotient) {
  // (7.3 * -6.19) / -2.92 and 7.3 * (-6.19 / -2.92) differ in the last place of the result.
  Tableau t = tableauOf({{-2.92f, 1, 0, -6.19f}, {7.3f, 0, 1, 2.45f}}, {-6.19f, 2.45f}, {1, 2});
  applyPivot(t, 0, 0);
  EXPECT_BITS({t.matrix[1][3]}, {-13.0249996f});
  EXPECT_BITS({t.rhs[1]}, {-13.0249996f});
}

TEST(PivotTransform, SignedZerosAreKept) {
  Tableau t = tableauOf({{-1, -1, 1, 0}, {1, 2, 0, 1}}, {-2, 6}, {2, 3});
  // Dividing by -1 turns the 0 in column 3 into -0. In row 1 the right-hand side becomes 6 - (1 *
  // -2) / -1 = 4.
  applyPivot(t, 0, 0);
  EXPECT_BITS(t.matrix[0], {1, 1, -1, -0.0f});
  EXPECT_BITS(t.matrix[1], {0, 1, 1, 1});
  EXPECT_BITS(t.rhs, {2, 4});
  EXPECT_EQ(t.basis, (std::vector<std::size_t>{0, 3}));
}

TEST(PivotTransform, ZeroOrNanPivotChangesNothing) {
  for (const float pivot : {0.0f, -0.0f, kNan}) {
    Tableau t = tableauOf({{pivot, 2}, {3, 4}}, {5, 6}, {1, 0});
    // The copy is compared by bits because a nan never equals itself under ==.
    const Tableau before = t;
    applyPivot(t, 0, 0);
    EXPECT_BITS(t.matrix[0], before.matrix[0]) << pivot;
    EXPECT_BITS(t.matrix[1], before.matrix[1]) << pivot;
    EXPECT_BITS(t.rhs, before.rhs) << pivot;
    EXPECT_EQ(t.basis, before.basis) << pivot;
  }
}

TEST(PivotTransform, TinyAndInfinitePivotsStillLeaveAUnitColumn) {
  // Bit pattern 1 is the smallest positive float, 2^-149.
  const float tiny = std::bit_cast<float>(1u);
  for (const float pivot : {tiny, -tiny, kInf, -kInf}) {
    // Infinity over infinity is a nan, so plain arithmetic could not produce the 1 and 0 expected
    // in the pivot column. The basis starts at column 1, so finding 0 there shows that the pivot
    // was carried out.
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

constexpr std::optional<std::size_t> kNone;  // no row or no column in a case's choice

// An empty verdict means that a pivot was chosen. RegionEmpty still names its row and
// RegionUnbounded its column, while PlanOptimal has neither. Delta need not follow from any cost,
// so each rule can be tried alone.
struct RuleCase {
  const char* name;
  testing_support::Rows rows;
  std::vector<float> rhs;
  std::vector<float> delta;
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;
};

void expectChoice(const RuleCase& c, const PivotChoice& choice) {
  EXPECT_EQ(choice.verdict, c.verdict) << c.name;
  EXPECT_EQ(choice.row, c.row) << c.name;
  EXPECT_EQ(choice.column, c.column) << c.name;
}

Tableau ruleTableau(const RuleCase& c) { return tableauOf(c.rows, c.rhs, {}, c.delta); }

TEST(DualPivot, NoNegativeRightHandSideEndsTheDualPasses) {
  EXPECT_FALSE(chooseDualPivot(tableauOf({}, {}, {}, {1})));
  // Neither -0 nor a nan is less than 0, so neither counts as a negative right-hand side.
  EXPECT_FALSE(chooseDualPivot(tableauOf({{1}, {1}, {1}, {1}, {1}}, {2, 0, -0.0f, 5, kNan})));
}

// The expected row has the most negative right-hand side, the first on a tie. Among its negative
// entries the largest delta / entry wins if it is above -1e6: in the ordinary step, row 1 gives 2
// / -3 = -0.67 against 3 / -1 = -3, so column 0.
TEST(DualPivot, CaseTable) {
  using enum Verdict;
  constexpr std::optional<Verdict> PivotChosen;
  // The tie cases depend on precision: a best ratio kept as a float is compared with the next one
  // in double. -1/3 is stored slightly below its double value, so a later equal ratio wins; -7/10
  // is stored slightly above, so the first stays.
  const testing_support::Rows fourRows = {{-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}};
  const RuleCase cases[] = {
      {"tie for most negative rhs", fourRows, {-3, -5, -5, 1}, {1, 1}, PivotChosen, 1, 0},
      {"row without negative entry", {{1, 0, 3}}, {-2}, {1, 1, 1}, RegionEmpty, 0, kNone},
      {"negative zero entry", {{-0.0f, 0, 3}}, {-2}, {1, 1, 1}, RegionEmpty, 0, kNone},
      {"no columns", {{}}, {-1}, {}, RegionEmpty, 0, kNone},
      {"nan rhs", {{-1, 1}, {-1, 1}}, {kNan, -1}, {1, 1}, PivotChosen, 1, 0},
      {"exact tie", {{-1, -2, 5}}, {-1}, {2, 4, 0}, PivotChosen, 0, 0},
      {"tie stored below", {{-3, -3}}, {-1}, {1, 1}, PivotChosen, 0, 1},
      {"three such ties", {{-3, -3, -3}}, {-1}, {1, 1, 1}, PivotChosen, 0, 2},
      {"tie stored above", {{-10, -10}}, {-1}, {7, 7}, PivotChosen, 0, 0},
      {"at and beyond -1e6", {{-1, -0.5f}}, {-1}, {1000000, 1000000}, RegionEmpty, 0, kNone},
      {"just above -1e6", {{-1, -0.5f}}, {-1}, {999999, 1000000}, PivotChosen, 0, 0},
      {"zero evaluation entry", {{-2, -1}}, {-1}, {0, 5}, PivotChosen, 0, 0},
      {"negative evaluation entry", {{-2, -1}}, {-1}, {-1, 3}, PivotChosen, 0, 0},
      {"nan evaluation entry", {{-1, -2}}, {-1}, {kNan, 4}, PivotChosen, 0, 1},
      {"ordinary step",
       {{-1, -2, 1, 0}, {-3, -1, 0, 1}},
       {-4, -6},
       {2, 3, 0, 0},
       PivotChosen,
       1,
       0},
  };
  for (const RuleCase& c : cases) {
    const std::optional<PivotChoice> choice = chooseDualPivot(ruleTableau(c));
    // Stops the test before an empty choice is dereferenced.
    ASSERT_TRUE(choice) << c.name;
    expectChoice(c, *choice);
  }
}

// Primal cases that give a single pivot column: delta = (-1), one entry per row.
RuleCase columnCase(const char* name, std::vector<float> column, std::vector<float> rhs,
                    std::optional<Verdict> verdict, std::optional<std::size_t> pivotRow) {
  testing_support::Rows rows;
  for (const float entry : column) rows.push_back({entry});
  // With a single negative delta the column is settled as 0, even when the verdict is
  // RegionUnbounded, so only the row and the verdict vary between these cases.
  return {name, rows, std::move(rhs), {-1}, verdict, pivotRow, 0};
}

// The expected column has the most negative delta, the first on a tie, and the row has the
// smallest rhs / entry below 1e6 among positive entries. In the ordinary step, -5 picks column 1,
// then 12 / 2 = 6 beats 18 / 2 = 9, so row 1.
TEST(PrimalPivot, CaseTable) {
  using enum Verdict;
  constexpr std::optional<Verdict> PivotChosen;
  // Unlike in the dual table, a nan ratio here displaces the best so far, and the next positive
  // entry then displaces the nan, even with a ratio of 5e6. Ties mirror the dual ones: 1/3 is
  // stored above its double value, so the last equal row wins, while 7/10 is stored below, so the
  // first stays.
  const RuleCase cases[] = {
      {"no columns", {{}}, {1}, {}, PlanOptimal, kNone, kNone},
      {"no negative entry", {{1, 1, 1}}, {1}, {0, -0.0f, 2}, PlanOptimal, kNone, kNone},
      {"tie for most negative", {{1, 1, 1, 1}}, {1}, {-2, -5, -5, 3}, PivotChosen, 0, 1},
      {"nan evaluation entry", {{1, 1}}, {1}, {kNan, -1}, PivotChosen, 0, 1},
      {"column without positive entry",
       {{0, 1}, {-1, 1}},
       {1, 2},
       {-1, 0},
       RegionUnbounded,
       kNone,
       0},
      {"no rows", {}, {}, {-1}, RegionUnbounded, kNone, 0},
      columnCase("zeros are no positive entries", {-0.0f, 0}, {1, 2}, RegionUnbounded, kNone),
      columnCase("exact tie", {2, 1}, {4, 2}, PivotChosen, 0),
      columnCase("tie stored above", {3, 3}, {1, 1}, PivotChosen, 1),
      columnCase("three such ties", {3, 3, 3}, {1, 1, 1}, PivotChosen, 2),
      columnCase("tie stored below", {10, 10}, {7, 7}, PivotChosen, 0),
      columnCase("at and beyond 1e6", {1, 0.5f}, {1000000, 1000000}, RegionUnbounded, kNone),
      columnCase("just below 1e6", {1, 0.5f}, {999999, 1000000}, PivotChosen, 0),
      columnCase("zero rhs", {5, 1}, {0, 4}, PivotChosen, 0),
      columnCase("negative rhs", {1, 1}, {-1, 2}, PivotChosen, 0),
      columnCase("nan entry", {kNan, 1}, {1, 2}, PivotChosen, 1),
      columnCase("nan rhs, later positive entry", {1, 1, 1}, {1, kNan, 5}, PivotChosen, 2),
      columnCase("nan rhs, no later positive entry", {1, 1, -1}, {1, kNan, 5}, PivotChosen, 1),
      columnCase("nan rhs, later ratio beyond 1e6", {1, 1, 1}, {1, kNan, 5e6f}, PivotChosen, 2),
      {"ordinary step",
       {{1, 0, 1, 0, 0}, {0, 2, 0, 1, 0}, {3, 2, 0, 0, 1}},
       {4, 12, 18},
       {-3, -5, 0, 0, 0},
       PivotChosen,
       1,
       1},
  };
  for (const RuleCase& c : cases) expectChoice(c, choosePrimalPivot(ruleTableau(c)));
}

}  // namespace
}  // namespace dsimplex
