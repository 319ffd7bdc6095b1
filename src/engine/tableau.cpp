#include "engine/tableau.h"

namespace dsimplex {

Tableau startingTableau(const Problem& problem) {
  return {.matrix = problem.matrix,
          .rhs = problem.rhs,
          .basis = problem.basis,
          .delta = std::vector<float>(problem.columnCount, 0.0f),
          .objectiveValue = 0.0f};
}

std::vector<float> basicSolution(const Tableau& t) {
  std::vector<float> x(t.columnCount(), 0.0f);
  std::vector<bool> set(t.columnCount(), false);
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const std::size_t column = t.basis[i];
    if (!set[column]) x[column] = t.rhs[i];
    set[column] = true;
  }
  return x;
}

}  // namespace dsimplex
