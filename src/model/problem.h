// The problem as its file gives it: costs, constraints, starting basis and report layout. Solving
// never changes it; the engine works on a tableau made from it.
#pragma once

#include <cstddef>
#include <vector>

#include "model/written_numbers.h"

namespace dsimplex {

enum class Layout {
  Full,     ///< every column, with the costs and the basic costs
  Compact,  ///< only the columns outside the basis
};

struct Problem {
  std::vector<float> cost;  ///< the objective's coefficients; there may be more than columns
  std::size_t columnCount = 0;
  std::vector<std::vector<float>> matrix;  ///< one row of columnCount entries per constraint
  std::vector<float> rhs;                  ///< one right-hand side per row
  std::vector<std::size_t> basis;          ///< each row's starting basic column, from 0
  Layout layout = Layout::Full;
  /// The exact texts of the numbers whose float is not their written value.
  WrittenNumbers written;

  std::size_t rowCount() const { return rhs.size(); }
};

}  // namespace dsimplex
