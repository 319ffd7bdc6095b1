// The working tableau of an exact run: the same fields as the float tableau, every entry a
// fraction, and the same method's three steps on it: evaluation row, pivot choices, pivot.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/pivot_choice.h"
#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "numbers/rational.h"

namespace dsimplex {

struct ExactTableau {
  std::vector<std::vector<Rational>> matrix;
  std::vector<Rational> rhs;
  std::vector<std::size_t> basis;
  std::vector<Rational> delta;
  Rational objectiveValue;

  std::size_t rowCount() const { return rhs.size(); }
  std::size_t columnCount() const { return delta.size(); }
};

/// What a rule decided, as PivotChoice says it; exact numbers need no ratio limit.
struct ExactChoice {
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;
};

ExactTableau exactStartingTableau(const ExactProblem& problem);
/// The basic solution X, as basicSolution forms it: a basic column takes the right-hand side of
/// the first row that names it, every other column 0.
std::vector<Rational> exactBasicSolution(const ExactTableau& tableau);
/// Z and the evaluation row of the tableau's basis: delta[j] = sum of cost[basis[i]] * a[i][j]
/// over the rows, minus cost[j]. False when the budget ran out.
bool computeExactEvaluationRow(const std::vector<Rational>& cost, ExactTableau& tableau,
                               ExactBudget& budget);
/// The float rules without the ratio limit: the most negative right-hand side, then the largest
/// dual ratio; the most negative evaluation entry, then the smallest ratio; ties to the first.
std::optional<ExactChoice> chooseExactDualPivot(const ExactTableau& tableau);
ExactChoice chooseExactPrimalPivot(const ExactTableau& tableau);
/// How the smallest-ratio test settles a tie: for the first row, as the method does, or for the
/// row whose basic column comes first, as Bland's rule does.
enum class PrimalTies { ToTheFirstRow, ToTheFirstBasicColumn };
/// The primal rule's row for the entering `column`: the smallest ratio over its positive
/// entries; RegionUnbounded without one, PlanOptimal without a column.
ExactChoice chooseExactPrimalRow(const ExactTableau& tableau, std::optional<std::size_t> column,
                                 PrimalTies ties);
/// One Jordan-Gauss step about the non-zero element in row r, column s; false (the tableau then
/// half done and to be dropped) when the budget ran out.
bool applyExactPivot(ExactTableau& t, std::size_t r, std::size_t s, ExactBudget& budget);

}  // namespace dsimplex
