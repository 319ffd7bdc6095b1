/*
 * Copies a problem's starting data into a tableau of its own for pivots to change.
 */
#include "engine/tableau.h"

namespace dsimplex {

Tableau startingTableau(const Problem& problem) {
  // Zero-filled delta must already have full length: columnCount() reads its size.
  return {.matrix = problem.matrix,
          .rhs = problem.rhs,
          .basis = problem.basis,
          .delta = std::vector<float>(problem.columnCount, 0.0f),
          .objectiveValue = 0.0f};
}

}  // namespace dsimplex
