// The solving loop: dual simplex passes while some right-hand side is negative, then primal
// passes for good, a report after every pass, until a verdict or the pass limit.
#pragma once

#include "engine/pivot_choice.h"
#include "engine/tableau.h"
#include "model/problem.h"
#include "report/output.h"

namespace dsimplex {

struct SolverEnd {
  long long passes = 0;    ///< passes run, the last one included
  PivotChoice lastChoice;  ///< the last pass's choice; without a verdict, the pass limit ran out
};

/// Runs at most `passLimit` passes over the tableau of `problem` and prints their reports and the
/// verdict, if one is reached.
SolverEnd runSolver(const Problem& problem, Tableau& tableau, long long passLimit, Output& out);

}  // namespace dsimplex
