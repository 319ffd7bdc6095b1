// The solving loop: dual simplex passes while some right-hand side is negative, then primal
// passes for good, a report after every pass, until a verdict or the pass limit.
#pragma once

#include "engine/run_end.h"
#include "engine/tableau.h"
#include "model/problem.h"
#include "report/output.h"

namespace dsimplex {

/// The verdict's line after the last report.
void printVerdict(Verdict verdict, Output& out);

/// Runs at most `passLimit` passes over the tableau of `problem` and prints their reports and the
/// verdict, if one is reached.
SolverEnd runSolver(const Problem& problem, Tableau& tableau, long long passLimit, Output& out);

}  // namespace dsimplex
