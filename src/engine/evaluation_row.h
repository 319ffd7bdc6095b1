// The evaluation row and the objective value of the current basic solution, rebuilt from the
// tableau in every pass.
#pragma once

#include <vector>

#include "engine/tableau.h"

namespace dsimplex {

/// delta[j] = sum over rows of cost[basis[i]] * matrix[i][j], minus cost[j];
/// objectiveValue = sum over rows of cost[basis[i]] * rhs[i]. Both sums are stored as floats
/// after every row, in ascending row order.
void computeEvaluationRow(const std::vector<float>& cost, Tableau& tableau);

}  // namespace dsimplex
