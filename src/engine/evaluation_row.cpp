#include "engine/evaluation_row.h"

#include <algorithm>

#include "common/hot_loop.h"

namespace dsimplex {

namespace {

DSIMPLEX_HOT_LOOP void evaluate(Tableau& t) {
  t.objectiveValue = 0.0f;
  std::fill(t.delta.begin(), t.delta.end(), 0.0f);
  for (int i = 0; i < t.rowCount; ++i) {
    const auto& row = t.matrix[static_cast<std::size_t>(i)];
    const double basicCost = t.cost[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(i)])];
    for (std::size_t j = 0; j < t.delta.size(); ++j) {
      t.delta[j] = static_cast<float>(basicCost * row[j] + t.delta[j]);
    }
    t.objectiveValue =
        static_cast<float>(basicCost * t.rhs[static_cast<std::size_t>(i)] + t.objectiveValue);
  }
  for (std::size_t j = 0; j < t.delta.size(); ++j) {
    t.delta[j] = static_cast<float>(static_cast<double>(t.delta[j]) - t.cost[j]);
  }
}

}  // namespace

void computeEvaluationRow(Tableau& t) { evaluate(t); }

}  // namespace dsimplex
