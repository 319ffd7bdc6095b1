#include "engine/pivot_choice.h"

#include <cmath>
#include <vector>

namespace dsimplex {

namespace {

// The lowest index among the entries of the smallest value below 0, or kNoPivot. Zeros of either
// sign and values that are not a number never qualify.
int firstMostNegative(const std::vector<float>& values) {
  float lowest = 0.0f;
  int found = kNoPivot;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < lowest) {
      lowest = values[i];
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace

StepOutcome chooseDualPivot(Tableau& t) {
  t.pivotColumn = kNoPivot;
  t.pivotRow = kNoPivot;
  if (t.rowCount <= 0) return StepOutcome::RhsNonNegative;

  t.pivotRow = firstMostNegative(t.rhs);
  if (t.pivotRow == kNoPivot) return StepOutcome::RhsNonNegative;
  if (t.columnCount <= 0) return StepOutcome::RegionEmpty;

  const auto& row = t.matrix[static_cast<std::size_t>(t.pivotRow)];
  float bestRatio = -kRatioLimit;
  for (int j = 0; j < t.columnCount; ++j) {
    const float entry = row[static_cast<std::size_t>(j)];
    if (!(entry < 0.0f)) continue;
    const double quotient = static_cast<double>(t.delta[static_cast<std::size_t>(j)]) / entry;
    if (quotient > bestRatio) {
      bestRatio = static_cast<float>(quotient);
      t.pivotColumn = j;
    }
  }
  return t.pivotColumn != kNoPivot ? StepOutcome::PivotChosen : StepOutcome::RegionEmpty;
}

StepOutcome choosePrimalPivot(Tableau& t) {
  t.pivotColumn = kNoPivot;
  t.pivotRow = kNoPivot;
  if (t.columnCount <= 0) return StepOutcome::PlanOptimal;

  t.pivotColumn = firstMostNegative(t.delta);
  if (t.pivotColumn == kNoPivot) return StepOutcome::PlanOptimal;
  if (t.rowCount <= 0) return StepOutcome::RegionUnbounded;

  const auto column = static_cast<std::size_t>(t.pivotColumn);
  float bestRatio = kRatioLimit;
  for (int i = 0; i < t.rowCount; ++i) {
    const float entry = t.matrix[static_cast<std::size_t>(i)][column];
    if (!(entry > 0.0f)) continue;
    const double quotient = static_cast<double>(t.rhs[static_cast<std::size_t>(i)]) / entry;
    // A quotient that is not a number takes over, and so does any quotient after it.
    if (quotient < bestRatio || std::isnan(quotient) || std::isnan(bestRatio)) {
      bestRatio = static_cast<float>(quotient);
      t.pivotRow = i;
    }
  }
  return t.pivotRow != kNoPivot ? StepOutcome::PivotChosen : StepOutcome::RegionUnbounded;
}

}  // namespace dsimplex
