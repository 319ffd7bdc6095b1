/*
 * Copies a problem into a tableau of fractions, then rewrites that copy in place. A pivot leaves
 * delta and objectiveValue as they were for the old basis, so computeExactEvaluationRow has to run
 * again after it. Computed entries are charged to the budget as they are stored, and the first
 * refused charge ends the step.
 */
#include "exact/exact_tableau.h"

#include <utility>

namespace dsimplex {

ExactTableau exactStartingTableau(const ExactProblem& problem) {
  return {.matrix = problem.matrix,
          .rhs = problem.rhs,
          .basis = problem.basis,
          .delta = std::vector<Rational>(problem.columnCount()),
          .objectiveValue = 0};
}

bool computeExactEvaluationRow(const std::vector<Rational>& cost, ExactTableau& t,
                               ExactBudget& budget) {
  const std::size_t columns = t.columnCount();
  // Starting from -cost, a column that is basic in row i with a unit column ends at cost - cost =
  // 0.
  for (std::size_t j = 0; j < columns; ++j) t.delta[j] = -cost[j];
  t.objectiveValue = 0;
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const Rational& basicCost = cost[t.basis[i]];
    // Most basic costs are those of slacks, 0: their rows add nothing.
    if (basicCost == 0) continue;
    for (std::size_t j = 0; j < columns; ++j) {
      if (t.matrix[i][j] == 0) continue;
      t.delta[j] += basicCost * t.matrix[i][j];
      if (!budget.charge(t.delta[j])) return false;
    }
    t.objectiveValue += basicCost * t.rhs[i];
    if (!budget.charge(t.objectiveValue)) return false;
  }
  return true;
}

bool applyExactPivot(ExactTableau& t, std::size_t r, std::size_t s, ExactBudget& budget) {
  const std::size_t columns = t.columnCount();
  std::vector<Rational>& pivotRow = t.matrix[r];
  // A copy, since the loop turns pivotRow[s] into 1 and the later columns still need the old
  // divisor.
  const Rational pivot = pivotRow[s];
  for (std::size_t j = 0; j < columns; ++j) {
    if (pivotRow[j] == 0) continue;
    pivotRow[j] /= pivot;
    if (!budget.charge(pivotRow[j])) return false;
  }
  t.rhs[r] /= pivot;
  if (!budget.charge(t.rhs[r])) return false;
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    if (i == r || t.matrix[i][s] == 0) continue;
    // Also a copy: row[s] becomes 0 partway through the loop.
    const Rational factor = t.matrix[i][s];
    std::vector<Rational>& row = t.matrix[i];
    for (std::size_t j = 0; j < columns; ++j) {
      if (pivotRow[j] == 0) continue;
      row[j] -= factor * pivotRow[j];
      if (!budget.charge(row[j])) return false;
    }
    // Uses the right side already divided: with rhs[r] = 6, pivot 2, factor 3 and rhs[i] = 10, it
    // gives 10 - 3 * 3 = 1.
    t.rhs[i] -= factor * t.rhs[r];
    if (!budget.charge(t.rhs[i])) return false;
  }
  t.basis[r] = s;
  return true;
}

template std::optional<PivotChoice> chooseDualPivot(const ExactTableau&);
template PivotChoice choosePrimalRow(const ExactTableau&, std::optional<std::size_t>, PrimalTies);
template PivotChoice choosePrimalPivot(const ExactTableau&);

}  // namespace dsimplex
