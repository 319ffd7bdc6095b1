// The program's method in exact arithmetic: dual passes while a right-hand side is negative, then
// primal passes for good, the float rules without their ratio limit, until a verdict, the pass
// limit or the end of the budget.
#pragma once

#include <functional>

#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"

namespace dsimplex {

struct ExactRunEnd {
  long long passes = 0;     ///< passes run, the last one included
  ExactChoice lastChoice;   ///< without a verdict: the pass limit or the budget ran out
  bool overBudget = false;  ///< the budget ran out during the pass after `passes`
};

/// `onPass` sees every pass's tableau and choice, numbered from 0, as a report would.
using ExactPassView = std::function<void(const ExactTableau&, const ExactChoice&, long long)>;

ExactRunEnd runExactMethod(const ExactProblem& problem, ExactTableau& tableau, long long passLimit,
                           ExactBudget& budget, const ExactPassView& onPass);

}  // namespace dsimplex
