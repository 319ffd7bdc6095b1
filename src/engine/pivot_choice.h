// The two pivot rules: the dual rule (most negative right-hand side, then the dual ratio test)
// and the primal rule (most negative evaluation entry, then the minimum-ratio test).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/tableau.h"

namespace dsimplex {

/// The ratio tests start here rather than at an infinity: ratios over rounding residues (an entry
/// that should be 0 but is left as 1e-8) are huge, and never choosing them keeps both rules from
/// pivoting on noise. A candidate whose ratio is this or beyond is passed over.
inline constexpr float kRatioLimit = 1000000.0f;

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
