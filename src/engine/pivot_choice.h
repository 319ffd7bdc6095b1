// The two pivot rules: the dual rule (most negative right-hand side, then the dual ratio test)
// and the primal rule (most negative evaluation entry, then the minimum-ratio test).
#pragma once

#include "model/tableau.h"

namespace dsimplex {

/// The ratio tests start here rather than at an infinity: ratios over rounding residues (an entry
/// that should be 0 but is left as 1e-8) are huge, and never choosing them keeps both rules from
/// pivoting on noise. A candidate whose ratio is this or beyond is passed over.
inline constexpr float kRatioLimit = 1000000.0f;

enum class StepOutcome {
  PivotChosen = 0,
  PlanOptimal = 1,
  RegionUnbounded = 2,
  RegionEmpty = 3,
  RhsNonNegative = 4,
};

/// Returns PivotChosen, RegionEmpty or RhsNonNegative; sets pivotRow and pivotColumn.
StepOutcome chooseDualPivot(Tableau& tableau);
/// Returns PivotChosen, PlanOptimal or RegionUnbounded; sets pivotColumn and pivotRow.
StepOutcome choosePrimalPivot(Tableau& tableau);

}  // namespace dsimplex
