// The exact decision's likely cause of a wrong verdict, when more than one holds: the first of
// the start, an overflow, the ratio limit, a residue under the verdict, a tiny pivot, rounding.
#include "check/verdict_decision.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "support/tableaux.h"

namespace dsimplex {
namespace {

using testing_support::problemOf;
using testing_support::tableauOf;

// max x1 with x1 + x2 = 1, x2 basic: the optimum is x1 = 1. Each run below ends at the file's
// basis and calls column x1 a ray, which its entry 1 in the row refutes; they differ in what
// the run's last pass shows.
TEST(VerdictDecision, TheFirstCauseThatHoldsIsNamed) {
  const Problem problem = problemOf({{1, 1}}, {1}, {1}, {1, 0});
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    bool unitStart;
    float rhs;
    float deltaOfX1;    ///< -0.001 prints as -0.00: the verdict rests on a residue
    float beyondLimit;  ///< an entry the ratio limit kept out; 0 for none
    long long tinyPivots;
    LikelyCause cause;
  } cases[] = {
      {"start and overflow", false, inf, -1, 0, 0, LikelyCause::StartNotUnit},
      {"overflow and ratio limit", true, inf, -1, 0.5f, 0, LikelyCause::Overflow},
      {"ratio limit and residue", true, 1, -0.001f, 0.5f, 0, LikelyCause::RatioLimit},
      {"ratio limit below two decimals and residue", true, 1, -0.001f, 0.001f, 0,
       LikelyCause::VerdictResidue},
      {"residue and tiny pivot", true, 1, -0.001f, 0, 1, LikelyCause::VerdictResidue},
      {"tiny pivot", true, 1, -1, 0, 1, LikelyCause::TinyPivot},
      {"nothing else", true, 1, -1, 0, 0, LikelyCause::Rounding},
  };
  for (const auto& c : cases) {
    const Tableau last = tableauOf({{1, 1}}, {c.rhs}, {1}, {c.deltaOfX1, 0}, 0);
    SolverEnd end;
    end.passes = 1;
    end.lastChoice = {
        .verdict = Verdict::RegionUnbounded, .row = {}, .column = 0, .beyondRatioLimit = {}};
    if (c.beyondLimit != 0) {
      end.lastChoice.beyondRatioLimit.push_back({.index = 0, .entry = c.beyondLimit, .ratio = 2e6});
    }
    end.tinyPivotCount = c.tinyPivots;
    const Decision decision = decideRun(problem, last, end, c.unitStart);
    EXPECT_EQ(decision.finding, Finding::WrongVerdict) << c.name;
    EXPECT_EQ(decision.cause, c.cause) << c.name;
  }
}

// max x1 + x2 with x1 + x2 + x3 = 1: Z = 1 at best. A run that says "optimal" is judged by its
// Z and, from a unit start, by its X, against its basis where that proves the optimum and
// against the problem's optimum where it does not.
TEST(VerdictDecision, AnOptimumIsJudgedByItsZAndItsX) {
  const Problem problem = problemOf({{1, 1, 1}}, {1}, {2}, {1, 1, 0});
  const struct {
    const char* name;
    Tableau last;
    Finding finding;
    Rational z;                           ///< of the decision's answer
    std::optional<std::size_t> offFirst;  ///< the first value off: a column, or none for Z
  } cases[] = {
      // The slack's basis proves nothing; the optimum is 1, and Z prints 0.00.
      {"Z is not the optimum", tableauOf({{1, 1, 1}}, {1}, {2}, {-1, -1, 0}, 0),
       Finding::NotOptimum, 1, std::nullopt},
      // Z prints the optimum, but the slack's basis has Z = 0 at X = (0, 0, 1).
      {"Z is not its basis's", tableauOf({{1, 1, 1}}, {1}, {2}, {-1, -1, 0}, 1), Finding::ValuesOff,
       0, std::nullopt},
      // x1's basis proves the optimum, x1 = 1, which X prints as 0.50.
      {"x1 is not its basis's", tableauOf({{1, 1, 1}}, {0.5f}, {0}, {0, 0, 1}, 1),
       Finding::ValuesOff, 1, 0},
  };
  for (const auto& c : cases) {
    SolverEnd end;
    end.passes = 1;
    end.lastChoice = {
        .verdict = Verdict::PlanOptimal, .row = {}, .column = {}, .beyondRatioLimit = {}};
    const Decision decision = decideRun(problem, c.last, end, /*unitStart=*/true);
    EXPECT_EQ(decision.finding, c.finding) << c.name;
    ASSERT_TRUE(decision.answer) << c.name;
    EXPECT_EQ(decision.answer->z, c.z) << c.name;
    if (c.finding == Finding::ValuesOff) {
      const std::vector<ValueOff> off = valuesOff(c.last, *decision.answer);
      ASSERT_FALSE(off.empty()) << c.name;
      EXPECT_EQ(off.front().column, c.offFirst) << c.name;
    }
  }
}

// Each bound at its edge and one past it. The check: at most 300 rows and 200000 cells, rows x
// (columns + 1). Bland's rule in fractions: rows^2 x (columns + 1) at most 200000 and rows x
// (rows + columns + 1) at most 20000; the first binds from 11 rows on, the second below.
TEST(VerdictDecision, ChecksProblemsUpToTheirSizeBounds) {
  const struct {
    std::size_t rows;
    std::size_t columns;
    bool fits;
    bool fallbackFits;
  } cases[] = {
      {300, 665, true, false},                              // 300 x 666 = 199800
      {300, 666, false, false},                             // 300 x 667 = 200100
      {301, 10, false, false},   {200, 999, true, false},   // 200 x 1000 = 200000
      {200, 1000, false, false}, {1, 199999, true, false},  // 1 x 200000, past the fallback's 20000
      {1, 200000, false, false}, {20, 499, true, true},     // 400 x 500 = 200000; 20 x 520 = 10400
      {20, 500, true, false},                               // 400 x 501
      {10, 1989, true, true},    // 10 x 2000 = 20000; 100 x 1990 = 199000
      {10, 1990, true, false},   // 10 x 2001
      {1, 19998, true, true},    // 1 x 20000
      {1, 19999, true, false},   // 1 x 20001
      {141, 9, true, false},     // 19881 x 10 = 198810, but 141 x 151 = 21291
      {0, 1000000, true, true},  // no rows: nothing to rebuild
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decisionFits(c.rows, c.columns), c.fits) << c.rows << " x " << c.columns;
    EXPECT_EQ(fallbackFits(c.rows, c.columns), c.fallbackFits) << c.rows << " x " << c.columns;
  }
}

}  // namespace
}  // namespace dsimplex
