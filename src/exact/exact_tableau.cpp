/*
 * Holds the tableau steps in fractions that the exact solvers combine: rebuild the evaluation row,
 * choose a pivot, apply it. The choices read delta, which a pivot does not update, so the
 * evaluation row must be computed again after each pivot. A step that returns false has run out of
 * budget and leaves the tableau half changed, unfit for further use.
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

std::vector<Rational> exactBasicSolution(const ExactTableau& t) {
  std::vector<Rational> x(t.columnCount());
  std::vector<bool> set(t.columnCount());
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const std::size_t column = t.basis[i];
    // The first row that names a column wins: basis {2, 2} with right-hand sides 5 and 7 gives
    // x[2] = 5.
    if (column < x.size() && !set[column]) {
      x[column] = t.rhs[i];
      set[column] = true;
    }
  }
  return x;
}

bool computeExactEvaluationRow(const std::vector<Rational>& cost, ExactTableau& t,
                               ExactBudget& budget) {
  const std::size_t columns = t.columnCount();
  // Each entry ends as the basic costs times the column, less the column's own cost. A cost of 3
  // against a basic cost of 2 with entry 1 gives -1, so entering that column can still raise the
  // objective.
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

std::optional<ExactChoice> chooseExactDualPivot(const ExactTableau& t) {
  std::optional<std::size_t> row;
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    // Starting from 0 with a strict comparison finds the most negative right-hand side, and the
    // first row among equals.
    if (t.rhs[i] < (row ? t.rhs[*row] : Rational(0))) row = i;
  }
  if (!row) return std::nullopt;
  ExactChoice choice{.verdict = std::nullopt, .row = row, .column = std::nullopt};
  Rational best;
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    const Rational& entry = t.matrix[*row][j];
    if (entry >= 0) continue;
    // Entries 2 and 3 of delta over -1 and -3 give -2 and -1; the second wins, being larger. This
    // keeps evaluation entries that are 0 or more from turning negative.
    Rational ratio = t.delta[j] / entry;
    if (!choice.column || ratio > best) {
      best = std::move(ratio);
      choice.column = j;
    }
  }
  if (!choice.column) choice.verdict = Verdict::RegionEmpty;
  return choice;
}

ExactChoice chooseExactPrimalRow(const ExactTableau& t, std::optional<std::size_t> column,
                                 PrimalTies ties) {
  if (!column)
    return {.verdict = Verdict::PlanOptimal, .row = std::nullopt, .column = std::nullopt};
  ExactChoice choice{.verdict = std::nullopt, .row = std::nullopt, .column = column};
  Rational best;
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const Rational& entry = t.matrix[i][*column];
    if (entry <= 0) continue;
    Rational ratio = t.rhs[i] / entry;
    // Right-hand sides 4 and 6 over entries 2 and 3 tie at 2. The first row then stays, unless
    // ToTheFirstBasicColumn is asked for and the second row's basic column has the lower index.
    if (!choice.row || ratio < best ||
        (ties == PrimalTies::ToTheFirstBasicColumn && ratio == best &&
         t.basis[i] < t.basis[*choice.row])) {
      best = std::move(ratio);
      choice.row = i;
    }
  }
  if (!choice.row) choice.verdict = Verdict::RegionUnbounded;
  return choice;
}

ExactChoice chooseExactPrimalPivot(const ExactTableau& t) {
  std::optional<std::size_t> column;
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    if (t.delta[j] < (column ? t.delta[*column] : Rational(0))) column = j;
  }
  return chooseExactPrimalRow(t, column, PrimalTies::ToTheFirstRow);
}

bool applyExactPivot(ExactTableau& t, std::size_t r, std::size_t s, ExactBudget& budget) {
  const std::size_t columns = t.columnCount();
  std::vector<Rational>& pivotRow = t.matrix[r];
  // A copy, because the loop divides this very entry and would go on with 1 as its divisor. The
  // caller must pick a non-zero element.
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
    // Copied for the same reason: row[s] becomes 0 midway, while later columns and the right-hand
    // side still need the factor.
    const Rational factor = t.matrix[i][s];
    std::vector<Rational>& row = t.matrix[i];
    for (std::size_t j = 0; j < columns; ++j) {
      if (pivotRow[j] == 0) continue;
      row[j] -= factor * pivotRow[j];
      if (!budget.charge(row[j])) return false;
    }
    t.rhs[i] -= factor * t.rhs[r];
    if (!budget.charge(t.rhs[i])) return false;
  }
  t.basis[r] = s;
  return true;
}

}  // namespace dsimplex
