// The report printed after every pass: the counter line, the full or the compact table, the
// pivot lines, the basic solution X and the objective value Z.
#pragma once

#include "engine/pivot_choice.h"
#include "engine/tableau.h"
#include "model/problem.h"
#include "report/output.h"

namespace dsimplex {

/// Prints report `number` of the tableau as it stands after a pass whose rule made `choice`, in
/// the problem's layout; a pivot element, when there is one, is marked.
void printReport(const Problem& problem, const Tableau& tableau, const PivotChoice& choice,
                 long long number, Output& out);

}  // namespace dsimplex
