#include "engine/pivot_transform.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "common/hot_loop.h"

namespace dsimplex {

namespace {

// The rectangle rule for one row other than the pivot row: the product first, then its
// quotient by the pivot element, then the difference.
DSIMPLEX_HOT_LOOP void eliminateRow(float* target, const float* pivotRow, std::size_t count,
                                    double factor, double pivot) {
  for (std::size_t j = 0; j < count; ++j) {
    target[j] = static_cast<float>(target[j] - (factor * pivotRow[j]) / pivot);
  }
}

DSIMPLEX_HOT_LOOP void divideRow(float* target, const float* pivotRow, std::size_t count,
                                 double pivot) {
  for (std::size_t j = 0; j < count; ++j) target[j] = static_cast<float>(pivotRow[j] / pivot);
}

}  // namespace

void applyPivot(Tableau& t, std::size_t row, std::size_t column) {
  assert(row < t.rowCount() && column < t.columnCount());
  const float pivot = t.matrix[row][column];
  if (pivot == 0.0f || std::isnan(pivot)) return;
  t.basis[row] = column;

  // Every new entry depends only on its own old value and the old pivot row and column, so the
  // matrix is updated in place once those two are saved.
  const std::vector<float> pivotRow = t.matrix[row];
  const float pivotRhs = t.rhs[row];
  std::vector<float> pivotColumn(t.rowCount());
  for (std::size_t i = 0; i < pivotColumn.size(); ++i) pivotColumn[i] = t.matrix[i][column];

  const double p = pivot;
  for (std::size_t i = 0; i < pivotColumn.size(); ++i) {
    std::vector<float>& target = t.matrix[i];
    if (i == row) {
      divideRow(target.data(), pivotRow.data(), target.size(), p);
      t.rhs[i] = static_cast<float>(pivotRhs / p);
      target[column] = 1.0f;
    } else {
      const double factor = pivotColumn[i];
      eliminateRow(target.data(), pivotRow.data(), target.size(), factor, p);
      t.rhs[i] = static_cast<float>(t.rhs[i] - (factor * pivotRhs) / p);
      target[column] = 0.0f;
    }
  }
}

}  // namespace dsimplex
