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
  // From the last row up, so that the first row that names a column has the last word.
  for (std::size_t i = t.rowCount(); i-- > 0;) x[t.basis[i]] = t.rhs[i];
  return x;
}

}  // namespace dsimplex
