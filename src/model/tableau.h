// The one state record of a run: the problem as loaded, and what the solver and the report
// derive from it pass by pass.
#pragma once

#include <vector>

namespace dsimplex {

/// The value of pivotRow and pivotColumn when a pivot choice found no row or no column.
inline constexpr int kNoPivot = -1;

struct Tableau {
  int pivotColumn = kNoPivot;  ///< column chosen by the latest pivot choice
  int pivotRow = kNoPivot;     ///< row chosen by the latest pivot choice
  bool fullLayout = true;
  int costCount = 0;
  int nonZeroCostCount = 0;  ///< coefficients that do not compare equal to 0, fixed at load
  std::vector<float> cost;
  int rowCount = 0;
  int columnCount = 0;
  std::vector<std::vector<float>> matrix;  ///< rowCount rows of columnCount entries
  std::vector<float> rhs;
  std::vector<int> basis;  ///< 0-based column of each row's basic variable
  float objectiveValue = 0.0f;
  std::vector<float> delta;  ///< the evaluation row, one entry per column
  int iterationNumber = 0;   ///< reports printed so far
};

/// Frees every array of the tableau; counts and indices keep their values.
void releaseTableau(Tableau& tableau);

}  // namespace dsimplex
