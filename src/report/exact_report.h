// The report of a pass of an exact run: the float report's lines and texts, every number a
// fraction, every column as wide as its widest cell.
#pragma once

#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"
#include "report/output.h"

namespace dsimplex {

/// Prints report `number` of the tableau as it stands after a pass whose rule made `choice`, in
/// the problem's layout; a pivot element, when there is one, is marked.
void printExactReport(const ExactProblem& problem, const ExactTableau& tableau,
                      const PivotChoice& choice, long long number, Output& out);

}  // namespace dsimplex
