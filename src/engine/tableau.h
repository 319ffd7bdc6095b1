// The working tableau that a run changes pass by pass, in the float method's numbers or in
// fractions: the matrix, the right-hand sides, the basis, the evaluation row and Z; and X.
#pragma once

#include <cstddef>
#include <vector>

#include "model/problem.h"

namespace dsimplex {

template <class Number>
struct BasicTableau {
  std::vector<std::vector<Number>> matrix;  ///< one row of columnCount() entries per constraint
  std::vector<Number> rhs;
  std::vector<std::size_t> basis;  ///< each row's basic column
  std::vector<Number> delta;       ///< the evaluation row, one entry per column
  Number objectiveValue{};

  std::size_t rowCount() const { return rhs.size(); }
  std::size_t columnCount() const { return delta.size(); }
};

/// The float method's tableau; every stored number a float.
using Tableau = BasicTableau<float>;

/// The tableau of the problem's starting basis, before its first evaluation row.
Tableau startingTableau(const Problem& problem);

/// The basic solution X as the reports show it: a basic column takes the right-hand side of the
/// first row that names it, every other column 0.
template <class Number>
std::vector<Number> basicSolution(const BasicTableau<Number>& t) {
  std::vector<Number> x(t.columnCount());
  // From the last row up, so that the first row that names a column has the last word.
  for (std::size_t i = t.rowCount(); i-- > 0;) x[t.basis[i]] = t.rhs[i];
  return x;
}

}  // namespace dsimplex
