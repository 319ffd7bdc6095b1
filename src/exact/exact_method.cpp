/*
 * Runs the shared method over fractions by handing runMethod the exact pivot, the exact evaluation
 * row and a view of each pass.
 */
#include "exact/exact_method.h"

namespace dsimplex {

MethodEnd runExactMethod(const ExactProblem& problem, ExactTableau& t, long long passLimit,
                         ExactBudget& budget, const ExactPassView& onPass) {
  // Holds only references, so it must not outlive this call.
  struct ExactSteps {
    const ExactProblem& problem;
    ExactBudget& budget;
    const ExactPassView& onPass;

    bool pivot(ExactTableau& tableau, std::size_t row, std::size_t column) {
      return applyExactPivot(tableau, row, column, budget);
    }
    bool evaluate(ExactTableau& tableau) {
      return computeExactEvaluationRow(problem.cost, tableau, budget);
    }
    void see(const ExactTableau& tableau, const PivotChoice& choice, long long number) const {
      // Calling an empty std::function would throw, so a caller may pass none.
      if (onPass) onPass(tableau, choice, number);
    }
  };
  ExactSteps steps{.problem = problem, .budget = budget, .onPass = onPass};
  return runMethod(t, passLimit, steps);
}

}  // namespace dsimplex
