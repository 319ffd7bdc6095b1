// The program's method in exact arithmetic: the one method (engine/method.h) over fractions, with
// the evaluation row and pivot in fractions, until a verdict, the pass limit or the end of the
// budget.
#pragma once

#include <functional>

#include "engine/method.h"
#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"

namespace dsimplex {

/// `onPass` sees every pass's tableau and choice, numbered from 0, as a report would.
using ExactPassView = std::function<void(const ExactTableau&, const PivotChoice&, long long)>;

MethodEnd runExactMethod(const ExactProblem& problem, ExactTableau& tableau, long long passLimit,
                         ExactBudget& budget, const ExactPassView& onPass);

}  // namespace dsimplex
