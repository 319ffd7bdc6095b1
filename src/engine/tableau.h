// The working tableau that the engine changes pass by pass, made from the problem: the matrix,
// the right-hand sides, the basis, the evaluation row and the objective value Z.
#pragma once

#include <cstddef>
#include <vector>

#include "model/problem.h"

namespace dsimplex {

struct Tableau {
  std::vector<std::vector<float>> matrix;  ///< one row of columnCount() entries per constraint
  std::vector<float> rhs;
  std::vector<std::size_t> basis;  ///< each row's basic column
  std::vector<float> delta;        ///< the evaluation row, one entry per column
  float objectiveValue = 0.0f;

  std::size_t rowCount() const { return rhs.size(); }
  std::size_t columnCount() const { return delta.size(); }
};

/// The tableau of the problem's starting basis, before its first evaluation row.
Tableau startingTableau(const Problem& problem);

/// The basic solution X as the reports show it: a basic column takes the right-hand side of the
/// first row that names it, every other column 0.
std::vector<float> basicSolution(const Tableau& tableau);

}  // namespace dsimplex
