/*
 * Empties a tableau's vectors and returns their heap storage, row by row for the matrix.
 */
#include "model/tableau.h"

namespace dsimplex {

namespace {
template <typename T>
void freeArray(std::vector<T>& array) {
  // clear() would keep the capacity; the temporary takes it over and frees it here.
  std::vector<T>().swap(array);
}
}  // namespace

void releaseTableau(Tableau& tableau) {
  freeArray(tableau.delta);
  freeArray(tableau.basis);
  freeArray(tableau.rhs);
  for (auto& row : tableau.matrix) freeArray(row);
  freeArray(tableau.matrix);
  freeArray(tableau.cost);
}

}  // namespace dsimplex
