#include "engine/verdict_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dsimplex {

namespace {

// The smallest magnitude that the two-decimal text shows as non-zero: every float of magnitude at
// least this prints as 0.01 or more.
constexpr double kPrintsAsNonZero = 0.005;
// The bound of the residual check: a stored value carries a relative error of about 1e-7, an
// entry of X about 1e-7 of the largest right-hand side, and a run of pivots may lose a hundred
// times that.
constexpr double kRelativeMiss = 1e-4;
constexpr double kScaleMiss = 1e-5;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool printsAsNonZero(float value) {
  return std::fabs(static_cast<double>(value)) >= kPrintsAsNonZero;
}

bool printsAsNegativeZero(float value) {
  return value < 0.0f && static_cast<double>(value) > -kPrintsAsNonZero;
}

}  // namespace

std::vector<Candidate> candidatesBeyondRatioLimit(const Tableau& t, StepOutcome verdict) {
  std::vector<Candidate> found;
  if (verdict == StepOutcome::RegionUnbounded && t.pivotColumn != kNoPivot) {
    // The primal rule's candidates: positive entries of the pivot column, smallest ratio best.
    for (int i = 0; i < t.rowCount; ++i) {
      const float entry = t.matrix[at(i)][at(t.pivotColumn)];
      if (!(entry > 0.0f)) continue;
      const double ratio = static_cast<double>(t.rhs[at(i)]) / entry;
      if (ratio >= kRatioLimit && printsAsNonZero(entry)) found.push_back({i, entry, ratio});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.ratio < b.ratio; });
  } else if (verdict == StepOutcome::RegionEmpty && t.pivotRow != kNoPivot) {
    // The dual rule's candidates: negative entries of the pivot row, largest quotient best.
    const std::vector<float>& row = t.matrix[at(t.pivotRow)];
    for (int j = 0; j < t.columnCount; ++j) {
      const float entry = row[at(j)];
      if (!(entry < 0.0f)) continue;
      const double ratio = static_cast<double>(t.delta[at(j)]) / entry;
      if (ratio <= -kRatioLimit && printsAsNonZero(entry)) found.push_back({j, entry, ratio});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.ratio > b.ratio; });
  }
  return found;
}

std::optional<float> verdictResidue(const Tableau& t, StepOutcome verdict) {
  if (verdict == StepOutcome::RegionEmpty && t.pivotRow != kNoPivot &&
      printsAsNegativeZero(t.rhs[at(t.pivotRow)])) {
    return t.rhs[at(t.pivotRow)];
  }
  if (verdict == StepOutcome::RegionUnbounded && t.pivotColumn != kNoPivot &&
      printsAsNegativeZero(t.delta[at(t.pivotColumn)])) {
    return t.delta[at(t.pivotColumn)];
  }
  return std::nullopt;
}

std::optional<BasisFault> firstBasisFault(const Tableau& t) {
  for (int i = 0; i < t.rowCount; ++i) {
    const int column = t.basis[at(i)];
    for (int earlier = 0; earlier < i; ++earlier) {
      if (t.basis[at(earlier)] == column) return BasisFault{i, column, earlier, i, 1.0f};
    }
    for (int k = 0; k < t.rowCount; ++k) {
      const float value = t.matrix[at(k)][at(column)];
      if (value != (k == i ? 1.0f : 0.0f)) return BasisFault{i, column, -1, k, value};
    }
  }
  return std::nullopt;
}

LoadedProblem keepLoadedProblem(const Tableau& t) { return {t.cost, t.matrix, t.rhs}; }

std::optional<ResidualMiss> firstResidualMiss(const LoadedProblem& problem, const Tableau& t) {
  // X as the last report shows it: a basic column takes the right-hand side of its first row.
  std::vector<double> x(at(t.columnCount), 0.0);
  std::vector<bool> set(at(t.columnCount), false);
  for (int i = 0; i < t.rowCount; ++i) {
    const std::size_t column = at(t.basis[at(i)]);
    if (!set[column]) x[column] = t.rhs[at(i)];
    set[column] = true;
  }
  double largestRhs = 0.0;
  for (const float b : problem.rhs) largestRhs = std::max(largestRhs, std::fabs(double{b}));

  std::optional<ResidualMiss> miss;
  for (std::size_t i = 0; i < problem.rhs.size(); ++i) {
    const std::vector<float>& row = problem.matrix[i];
    double sum = 0.0;
    double termSize = 0.0;
    double rowSize = 0.0;
    for (std::size_t j = 0; j < x.size(); ++j) {
      sum += row[j] * x[j];
      termSize += std::fabs(row[j] * x[j]);
      rowSize += std::fabs(double{row[j]});
    }
    const double b = problem.rhs[i];
    const double bound =
        kRelativeMiss * (std::fabs(b) + termSize) + kScaleMiss * largestRhs * rowSize;
    // Written so that a sum or bound that is not a number, or is infinite, never counts.
    if (!(std::fabs(sum - b) > bound)) continue;
    if (miss) {
      ++miss->otherRows;
    } else {
      miss = ResidualMiss{static_cast<int>(i), sum, b, 0};
    }
  }
  if (miss) return miss;

  double objective = 0.0;
  double termSize = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    objective += problem.cost[j] * x[j];
    termSize += std::fabs(problem.cost[j] * x[j]);
  }
  const double z = t.objectiveValue;
  if (std::fabs(objective - z) > kRelativeMiss * (std::fabs(z) + termSize)) {
    return ResidualMiss{-1, objective, z, 0};
  }
  return std::nullopt;
}

}  // namespace dsimplex
