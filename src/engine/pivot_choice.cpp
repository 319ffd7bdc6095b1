#include "engine/pivot_choice.h"

#include <cmath>

namespace dsimplex {

namespace {

// The lowest index among the entries of the smallest value below 0. Zeros of either sign and
// values that are not a number never qualify.
std::optional<std::size_t> firstMostNegative(const std::vector<float>& values) {
  float lowest = 0.0f;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < lowest) {
      lowest = values[i];
      found = i;
    }
  }
  return found;
}

}  // namespace

std::optional<PivotChoice> chooseDualPivot(const Tableau& t) {
  PivotChoice choice;
  choice.row = firstMostNegative(t.rhs);
  if (!choice.row) return std::nullopt;

  const std::vector<float>& row = t.matrix[*choice.row];
  float bestRatio = -kRatioLimit;
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    const float entry = row[j];
    if (!(entry < 0.0f)) continue;
    const double quotient = static_cast<double>(t.delta[j]) / entry;
    if (quotient > bestRatio) {
      bestRatio = static_cast<float>(quotient);
      choice.column = j;
    }
    if (quotient <= -kRatioLimit) choice.beyondRatioLimit.push_back({j, entry, quotient});
  }
  if (!choice.column) choice.verdict = Verdict::RegionEmpty;
  return choice;
}

PivotChoice choosePrimalPivot(const Tableau& t) {
  PivotChoice choice;
  choice.column = firstMostNegative(t.delta);
  if (!choice.column) {
    choice.verdict = Verdict::PlanOptimal;
    return choice;
  }

  const std::size_t column = *choice.column;
  float bestRatio = kRatioLimit;
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const float entry = t.matrix[i][column];
    if (!(entry > 0.0f)) continue;
    const double quotient = static_cast<double>(t.rhs[i]) / entry;
    // A quotient that is not a number takes over, and so does any quotient after it.
    if (quotient < bestRatio || std::isnan(quotient) || std::isnan(bestRatio)) {
      bestRatio = static_cast<float>(quotient);
      choice.row = i;
    }
    if (quotient >= kRatioLimit) choice.beyondRatioLimit.push_back({i, entry, quotient});
  }
  if (!choice.row) choice.verdict = Verdict::RegionUnbounded;
  return choice;
}

}  // namespace dsimplex
