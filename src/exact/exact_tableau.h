// The working tableau of an exact run, every entry a fraction, and the two steps of the method
// that are its own: the evaluation row and the pivot, each within the budget.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/pivot_choice.h"
#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "numbers/rational.h"

namespace dsimplex {

/// The tableau in fractions.
using ExactTableau = BasicTableau<Rational>;

ExactTableau exactStartingTableau(const ExactProblem& problem);
/// Z and the evaluation row of the tableau's basis: delta[j] = sum of cost[basis[i]] * a[i][j]
/// over the rows, minus cost[j]. False when the budget ran out.
bool computeExactEvaluationRow(const std::vector<Rational>& cost, ExactTableau& tableau,
                               ExactBudget& budget);
/// One Jordan-Gauss step about the non-zero element in row r, column s; false (the tableau then
/// half done and to be dropped) when the budget ran out.
bool applyExactPivot(ExactTableau& t, std::size_t r, std::size_t s, ExactBudget& budget);

// The rules in fractions are compiled once, in exact_tableau.cpp.
extern template std::optional<PivotChoice> chooseDualPivot(const ExactTableau&);
extern template PivotChoice choosePrimalRow(const ExactTableau&, std::optional<std::size_t>,
                                            PrimalTies);
extern template PivotChoice choosePrimalPivot(const ExactTableau&);

}  // namespace dsimplex
