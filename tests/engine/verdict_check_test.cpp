// The checks of a run's result, on final tableaux given directly and the choices their rules made:
// which candidates the ratio limit passed over, which verdicts rest on a residue, which bases are
// not unit bases, and where the residual check draws its line.
#include "engine/verdict_check.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/tableaux.h"

namespace dsimplex {
namespace {

// NaN compares false with everything, so a check written with comparisons can let it through by
// accident. The tables use it to pin that such a value is no candidate, no residue and no miss.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using testing_support::problemOf;
using testing_support::tableauOf;

enum class Rule { Dual, Primal };

// A final tableau with the rule that made its last choice; the checks read what the rule saw.
struct FinalState {
  // The braces in the case table fill these fields by position, so their order matters: two float
  // vectors swapped here would still compile.
  testing_support::Rows matrix;
  std::vector<float> rhs;
  std::vector<float> delta;
  // Decides what a ratio means. Primal divides a right-hand side by the entry in the entering
  // column (12e6 / 2 = 6e6); Dual divides a delta by the entry in the leaving row (1e6 / -0.5 =
  // -2e6).
  Rule rule;
};

// Runs the real pivot rule on the state, so the candidates under test are those the rule itself
// recorded. The basis is left empty.
PivotChoice lastChoice(const FinalState& s) {
  const Tableau t = tableauOf(s.matrix, s.rhs, {}, s.delta);
  if (s.rule == Rule::Primal) return choosePrimalPivot(t);
  const std::optional<PivotChoice> choice = chooseDualPivot(t);
  // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
  // The default choice below then lets the remaining cases run after a badly written one.
  EXPECT_TRUE(choice) << "a dual case needs a negative right-hand side";
  return choice.value_or(PivotChoice{});
}

// Joins the candidates in the order received, so one string comparison checks their order as well
// as their values. std::to_string gives six decimals, and each item ends with a space, which the
// expected texts must include.
std::string listed(const std::vector<Candidate>& candidates) {
  std::string text;
  for (const Candidate& c : candidates) {
    text += std::to_string(c.index) + ":" + std::to_string(c.entry) + "/" +
            std::to_string(c.ratio) + " ";
  }
  return text;
}

TEST(VerdictCheck, CandidatesBeyondTheRatioLimit) {
  using enum Rule;
  // In the first case the ratios are 4e6 / 1, 12e6 / 2 and 18e6 / 3, so rows 1 and 2 tie at 6e6
  // and keep row order. In the dual case -1e6 comes before -2e6, the positive entry 2 gives no
  // candidate, and neither does the NaN delta.
  const struct {
    const char* name;
    FinalState state;
    const char* expected;
  } cases[] = {
      {"production plan in millions",
       {{{1, 2}, {2, 1}, {3, 0}}, {4e6, 12e6, 18e6}, {-5, 0}, Primal},
       "0:1.000000/4000000.000000 1:2.000000/6000000.000000 2:3.000000/6000000.000000 "},
      {"best ratio first, ties in row order",
       {{{1}, {2}, {4}, {1}}, {3e6, 2e6, 4e6, 1e6}, {-1}, Primal},
       "1:2.000000/1000000.000000 2:4.000000/1000000.000000 3:1.000000/1000000.000000 "
       "0:1.000000/3000000.000000 "},
      // 0.005f lies just below 0.005 and prints as 0.00; the next float up prints as 0.01.
      {"entries that print as 0.00 are residues",
       {{{1e-8f}, {0.004f}, {0.005f}, {-3}, {0}}, {1, 1e4, 1e6, 5, 5}, {-1}, Primal},
       ""},
      {"the next float above 0.005 prints as 0.01",
       {{{0.0050001f}}, {1e6}, {-1}, Primal},
       "0:0.005000/199995999.863285 "},
      {"dual rule: largest quotient first",
       {{{-0.5f, -1, 2, -1}}, {-1}, {1e6, 1e6, 0, kNan}, Dual},
       "1:-1.000000/-1000000.000000 0:-0.500000/-2000000.000000 "},
      {"a quotient that is not a number was never a candidate", {{{-1}}, {-1}, {kNan}, Dual}, ""},
      {"an optimal plan has no candidates", {{{1}}, {4e6}, {0}, Primal}, ""},
      {"a chosen pivot has no candidates", {{{1}, {1}}, {4e6, 1}, {-1}, Primal}, ""},
      {"nor has a chosen dual pivot", {{{-1, -1}}, {-1}, {1e7, 1}, Dual}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(listed(candidatesBeyondRatioLimit(lastChoice(c.state))), c.expected) << c.name;
  }
}

// A residue here is a value below zero that still prints as zero at two decimals. Both zeros, NaN
// and minus infinity are none, and neither is -0.0050001f, which already prints as -0.01.
TEST(VerdictCheck, VerdictsThatRestOnAResidue) {
  const struct {
    float value;
    bool residue;
  } cases[] = {
      {-0.001f, true},      {-1e-30f, true}, {-0.005f, true},  // -0.005f is -0.00499999988...
      {-0.0050001f, false}, {-0.0f, false},  {0.0f, false},
      {-1.0f, false},       {kNan, false},   {-kInf, false},
  };
  // Written by hand instead of taken from a rule, so that every value in the table meets the same
  // verdict, whatever a rule would choose there.
  const PivotChoice emptyRow0{
      .verdict = Verdict::RegionEmpty, .row = 0, .column = {}, .beyondRatioLimit = {}};
  const PivotChoice unboundedColumn0{
      .verdict = Verdict::RegionUnbounded, .row = {}, .column = 0, .beyondRatioLimit = {}};
  for (const auto& c : cases) {
    // The value under test sits in the right-hand side of one tableau and in the delta of the
    // other. The remaining number in each is harmless: delta 0 here, right-hand side 1 below.
    const Tableau empty = tableauOf({{1}}, {c.value}, {}, {0});
    const Tableau unbounded = tableauOf({{-1}}, {1}, {}, {c.value});
    EXPECT_EQ(verdictResidue(empty, emptyRow0).has_value(), c.residue) << c.value;
    EXPECT_EQ(verdictResidue(unbounded, unboundedColumn0).has_value(), c.residue) << c.value;
    // With the choices crossed, the check reads the harmless number, so no value may give a
    // residue. This shows that the verdict decides which number is judged.
    EXPECT_FALSE(verdictResidue(empty, unboundedColumn0)) << c.value;
    EXPECT_FALSE(verdictResidue(unbounded, emptyRow0)) << c.value;
  }
}

// The comparison is exact: 1.0000001f is a fault, while -0.0f counts as zero. Rows are taken in
// order, so in the case with basis 0, 1, 0 the stray 2 under column 1 is reported before the
// repeated column 0.
TEST(VerdictCheck, StartingBasisThatIsNotAUnitBasis) {
  const struct {
    const char* name;
    testing_support::Rows matrix;
    std::vector<std::size_t> basis;
    bool fault;
    // The position in the basis whose column is at fault, and that column. The row holding the
    // wrong entry is faultRow, which differs when the stray entry lies elsewhere (row 1, faultRow
    // 2).
    std::size_t row, column;
    // Set only when the column was already named by an earlier row.
    std::optional<std::size_t> earlierRow;
    std::size_t faultRow;
  } cases[] = {
      {"unit basis, zeros of either sign", {{1, 2, -0.0f}, {0, 3, 1}}, {0, 2}, false, 0, 0, {}, 0},
      {"no rows", {}, {}, false, 0, 0, {}, 0},
      {"a column named twice", {{1, 0}, {0, 1}}, {0, 0}, true, 1, 0, 0, 1},
      {"one unit too many", {{1.0000001f, 0}, {0, 1}}, {0, 1}, true, 0, 0, {}, 0},
      {"a non-zero in another row", {{1, 0}, {0, 1}, {0, 2}}, {0, 1, 0}, true, 1, 1, {}, 2},
      {"a basic entry that is not 1", {{0, 1, 0}, {1, 0, 2}}, {1, 2}, true, 1, 2, {}, 1},
  };
  for (const auto& c : cases) {
    // The values play no part in the expected faults; the vector only needs one entry per row.
    const std::vector<float> rhs(c.basis.size(), 1.0f);
    const std::optional<BasisFault> fault = firstBasisFault(problemOf(c.matrix, rhs, c.basis));
    ASSERT_EQ(fault.has_value(), c.fault) << c.name;
    if (!fault) continue;
    EXPECT_EQ(fault->row, c.row) << c.name;
    EXPECT_EQ(fault->column, c.column) << c.name;
    EXPECT_EQ(fault->earlierRow, c.earlierRow) << c.name;
    EXPECT_EQ(fault->faultRow, c.faultRow) << c.name;
  }
}

TEST(VerdictCheck, ResidualCheckAgainstTheLoadedProblem) {
  // Loaded: x1 + x3 = 1, 2 x2 + x4 = 4, with cost (1, 1, 0, 0). The final tableau has x1 and x2
  // basic, with the right-hand sides given; Z is that of the case.
  const Problem problem = problemOf({{1, 0, 1, 0}, {0, 2, 0, 1}}, {1, 4}, {2, 3}, {1, 1, 0, 0});
  // An empty row in a miss means that the objective failed, not a constraint.
  constexpr std::optional<std::size_t> kObjective;
  const struct {
    const char* name;
    float x1, x2, z;
    bool miss;
    std::optional<std::size_t> row;
    // Counts the rows that miss besides the one reported. With x1 = 1.5 and x2 = 2.5 the sums are
    // 1.5 against 1 and 5 against 4, so row 0 is named and one other is counted.
    int otherRows;
  } cases[] = {
      {"exact", 1, 2, 3, false, {}, 0},
      // Row 1: the bound is 1e-4 * (1 + 1.0002) + 1e-5 * 4 * 2 = 2.8e-4.
      {"within the bound", 1.00027f, 2, 3.00027f, false, {}, 0},
      {"just beyond it", 1.00029f, 2, 3.00029f, true, 0, 0},
      {"both rows miss", 1.5f, 2.5f, 4, true, 0, 1},
      {"Z misses c times X", 1, 2, 3.01f, true, kObjective, 0},
      {"X that is not a number is not judged", kNan, 2, 3, false, {}, 0},
      {"an infinite X is not judged", kInf, 2, kInf, false, {}, 0},
  };
  for (const auto& c : cases) {
    // The identity columns make X equal to (x1, x2, 0, 0). Apart from the 3.01 case, each finite z
    // equals x1 + x2, so only the rows can miss there.
    const Tableau t = tableauOf({{1, 0, 0, 0}, {0, 1, 0, 0}}, {c.x1, c.x2}, {0, 1}, {}, c.z);
    const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
    ASSERT_EQ(miss.has_value(), c.miss) << c.name;
    if (!miss) continue;
    EXPECT_EQ(miss->row, c.row) << c.name;
    EXPECT_EQ(miss->otherRows, c.otherRows) << c.name;
  }
}

TEST(VerdictCheck, ResidualCheckReadsXAsTheReportShowsIt) {
  // Column x1 basic in both rows: X takes the first row's value, 1, which solves row 1 only.
  const Problem problem = problemOf({{1, 0}, {1, 0}}, {1, 5}, {0, 0});
  const Tableau t = tableauOf({{1, 0}, {1, 0}}, {1, 5}, {0, 0});
  const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
  ASSERT_TRUE(miss);
  EXPECT_EQ(miss->row, 1u);
  // Row 2 of the loaded problem gives 1 * 1 + 0 * 0 = 1 against 5. These small integers are exact
  // in floating point, so plain equality is enough.
  EXPECT_EQ(miss->sum, 1.0);
  EXPECT_EQ(miss->expected, 5.0);
}

}  // namespace
}  // namespace dsimplex
