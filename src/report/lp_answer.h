// The LP input's lines on standard output: before the banner, which tableau column stands for
// what; after the verdict, the answer in the LP's own terms, from a float run or an exact one.
#pragma once

#include <optional>

#include "engine/pivot_choice.h"
#include "engine/tableau.h"
#include "exact/exact_tableau.h"
#include "lp/lp_model.h"
#include "lp/lp_tableau.h"
#include "report/output.h"

namespace dsimplex::lp {

/// What each column of the tableau is, the fixed variables, and the LP's objective in terms of
/// the reports' Z; ends with a blank line.
void printColumnMap(const LpModel& model, const LpTableau& tableau, Output& out);

/// The answer after the run that ended with `last` after `passes` passes: the variables' values,
/// the rows' slacks and shadow prices and the optimum for PlanOptimal; otherwise why there is
/// none (no verdict: the pass limit ran out). Begins with a blank line.
void printAnswer(const LpModel& model, const LpTableau& tableau, const Tableau& last,
                 std::optional<Verdict> verdict, long long passes, Output& out);
/// The same lines after an exact run: every value computed exactly and written as a fraction.
void printExactAnswer(const LpModel& model, const LpTableau& tableau, const ExactTableau& last,
                      std::optional<Verdict> verdict, long long passes, Output& out);

}  // namespace dsimplex::lp
