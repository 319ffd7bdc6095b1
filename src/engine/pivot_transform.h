// One Jordan-Gauss step about a pivot element: its column enters the basis in its row.
#pragma once

#include <cstddef>

#include "engine/tableau.h"

namespace dsimplex {

/// Transforms matrix, rhs and basis about matrix[row][column], eliminating with the old pivot
/// row and element. A pivot element that is zero or not a number changes nothing.
void applyPivot(Tableau& tableau, std::size_t row, std::size_t column);

}  // namespace dsimplex
