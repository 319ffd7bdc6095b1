// The solving loop: dual simplex passes while some right-hand side is negative, then primal
// passes for good, a report after every pass, until a verdict or the pass limit.
#pragma once

#include "engine/pivot_choice.h"
#include "model/tableau.h"
#include "report/output.h"

namespace dsimplex {

struct SolverEnd {
  StepOutcome outcome = StepOutcome::PivotChosen;  ///< the verdict; PivotChosen at the limit
  long long passes = 0;                            ///< passes run, the last one included
};

/// Runs at most 2 * rowCount + 1 passes over a loaded tableau and prints their reports and the
/// verdict, if one is reached.
SolverEnd runSolver(Tableau& tableau, Output& out);

}  // namespace dsimplex
