/*
 * Repeats one pass: pivot on the previous choice, rebuild the evaluation row, choose again and
 * show the result to the observer.
 */
#include "exact/exact_method.h"

#include <utility>

namespace dsimplex {

ExactRunEnd runExactMethod(const ExactProblem& problem, ExactTableau& t, long long passLimit,
                           ExactBudget& budget, const ExactPassView& onPass) {
  bool primalPhase = false;
  ExactRunEnd end;
  for (; end.passes < passLimit; ++end.passes) {
    ExactChoice& choice = end.lastChoice;
    // Pass 0 reports the starting basis, so it has no earlier choice to apply.
    if (end.passes > 0 && !applyExactPivot(t, *choice.row, *choice.column, budget)) {
      end.overBudget = true;
      return end;
    }
    if (!computeExactEvaluationRow(problem.cost, t, budget)) {
      end.overBudget = true;
      return end;
    }
    std::optional<ExactChoice> dual;
    if (!primalPhase) dual = chooseExactDualPivot(t);
    primalPhase = !dual;
    choice = dual ? *std::move(dual) : chooseExactPrimalPivot(t);
    if (onPass) onPass(t, choice, end.passes);
    if (choice.verdict) {
      // Returning skips the loop's increment; a verdict in pass 0 counts as 1.
      ++end.passes;
      return end;
    }
  }
  return end;
}

}  // namespace dsimplex
