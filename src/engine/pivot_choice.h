// The two pivot rules: the dual rule (most negative right-hand side, then the dual ratio test)
// and the primal rule (most negative evaluation entry, then the minimum-ratio test).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/limits.h"
#include "engine/tableau.h"

namespace dsimplex {

enum class Verdict { PlanOptimal, RegionUnbounded, RegionEmpty };

/// An entry that a ratio test passed over only because its ratio reached kRatioLimit.
struct Candidate {
  std::size_t index = 0;  ///< its row in a pivot column, its column in a pivot row
  float entry = 0.0f;
  double ratio = 0.0;  ///< the quotient as the rule formed it
};

/// What a rule decided: a pivot element (row and column, no verdict) or a verdict, with the row
/// or column that led to it where there was one.
struct PivotChoice {
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;
  std::vector<Candidate> beyondRatioLimit;  ///< in the order the rule met them
};

/// None when no right-hand side is negative: the dual passes are over. Otherwise the pivot, or
/// RegionEmpty with the row that has no usable entry.
std::optional<PivotChoice> chooseDualPivot(const Tableau& tableau);
/// The pivot, PlanOptimal, or RegionUnbounded with the column that has no usable entry.
PivotChoice choosePrimalPivot(const Tableau& tableau);

}  // namespace dsimplex
