// The solving loop: dual simplex passes while some right-hand side is negative, then primal
// passes for good, a report after every pass, until a verdict or the pass limit.
#pragma once

#include "model/tableau.h"
#include "report/output.h"

namespace dsimplex {

/// Runs at most 2 * rowCount + 1 passes over a loaded tableau and prints their reports and the
/// verdict, if one is reached.
void runSolver(Tableau& tableau, Output& out);

}  // namespace dsimplex
