// The tables of the pivot rules' cases, one for the dual rule and one for the primal, run through
// the rules in floats (tests/engine) and in fractions (tests/exact) alike. Where fractions rightly
// part from floats (the float ties, the ratio limit), the case says what they choose instead.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/pivot_choice.h"
#include "support/tableaux.h"

namespace dsimplex::testing_support {

inline constexpr std::optional<std::size_t> kNone;  // no row or no column in a case's choice

/// A choice: a verdict, or none for a pivot, with its row and column.
struct RuleOutcome {
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;
};

struct RuleCase {
  const char* name;
  Rows rows;
  std::vector<float> rhs;
  std::vector<float> delta;
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;
  /// The exact rules' choice where it is not the float one's.
  std::optional<RuleOutcome> exact = std::nullopt;
};

inline std::vector<RuleCase> dualRuleCases() {
  using enum Verdict;
  constexpr std::optional<Verdict> PivotChosen;
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const Rows fourRows = {{-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}};
  return {
      {"tie for most negative rhs", fourRows, {-3, -5, -5, 1}, {1, 1}, PivotChosen, 1, 0},
      {"row without negative entry", {{1, 0, 3}}, {-2}, {1, 1, 1}, RegionEmpty, 0, kNone},
      {"negative zero entry", {{-0.0f, 0, 3}}, {-2}, {1, 1, 1}, RegionEmpty, 0, kNone},
      {"no columns", {{}}, {-1}, {}, RegionEmpty, 0, kNone},
      {"nan rhs", {{-1, 1}, {-1, 1}}, {kNan, -1}, {1, 1}, PivotChosen, 1, 0},
      {"exact tie", {{-1, -2, 5}}, {-1}, {2, 4, 0}, PivotChosen, 0, 0},
      // 1 / -3 stored as a float lies below the double quotient; exactly, the two are equal.
      {"tie stored below",
       {{-3, -3}},
       {-1},
       {1, 1},
       PivotChosen,
       0,
       1,
       RuleOutcome{std::nullopt, 0, 0}},
      {"three such ties",
       {{-3, -3, -3}},
       {-1},
       {1, 1, 1},
       PivotChosen,
       0,
       2,
       RuleOutcome{std::nullopt, 0, 0}},
      {"tie stored above", {{-10, -10}}, {-1}, {7, 7}, PivotChosen, 0, 0},
      // The exact rules have no ratio limit: -1000000 is the largest ratio.
      {"at and beyond -1e6",
       {{-1, -0.5f}},
       {-1},
       {1000000, 1000000},
       RegionEmpty,
       0,
       kNone,
       RuleOutcome{std::nullopt, 0, 0}},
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
}

// Primal cases that give a single pivot column: delta = (-1), one entry per row.
inline RuleCase columnCase(const char* name, std::vector<float> column, std::vector<float> rhs,
                           std::optional<Verdict> verdict, std::optional<std::size_t> pivotRow,
                           std::optional<RuleOutcome> exact = std::nullopt) {
  Rows rows;
  for (const float entry : column) rows.push_back({entry});
  return {name, rows, std::move(rhs), {-1}, verdict, pivotRow, 0, exact};
}

inline std::vector<RuleCase> primalRuleCases() {
  using enum Verdict;
  constexpr std::optional<Verdict> PivotChosen;
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const RuleOutcome firstRow{std::nullopt, 0, 0};
  return {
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
      // 1/3 stored as a float lies above the double quotient; exactly, the ratios are equal.
      columnCase("tie stored above", {3, 3}, {1, 1}, PivotChosen, 1, firstRow),
      columnCase("three such ties", {3, 3, 3}, {1, 1, 1}, PivotChosen, 2, firstRow),
      columnCase("tie stored below", {10, 10}, {7, 7}, PivotChosen, 0),
      // No ratio limit: 1000000 is the smallest ratio.
      columnCase("at and beyond 1e6", {1, 0.5f}, {1000000, 1000000}, RegionUnbounded, kNone,
                 firstRow),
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
}

}  // namespace dsimplex::testing_support
