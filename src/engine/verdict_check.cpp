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

bool printsAsNegativeZero(float value) {
  return value < 0.0f && static_cast<double>(value) > -kPrintsAsNonZero;
}

}  // namespace

bool printsAsNonZero(float value) {
  return std::fabs(static_cast<double>(value)) >= kPrintsAsNonZero;
}

std::vector<Candidate> candidatesBeyondRatioLimit(const PivotChoice& choice) {
  std::vector<Candidate> found;
  if (choice.verdict != Verdict::RegionUnbounded && choice.verdict != Verdict::RegionEmpty) {
    return found;
  }
  for (const Candidate& c : choice.beyondRatioLimit) {
    if (printsAsNonZero(c.entry)) found.push_back(c);
  }
  // The primal rule takes the smallest ratio, the dual rule the largest quotient.
  const bool unbounded = choice.verdict == Verdict::RegionUnbounded;
  std::stable_sort(found.begin(), found.end(), [unbounded](const Candidate& a, const Candidate& b) {
    return unbounded ? a.ratio < b.ratio : a.ratio > b.ratio;
  });
  return found;
}

std::optional<float> verdictResidue(const Tableau& t, const PivotChoice& choice) {
  if (choice.verdict == Verdict::RegionEmpty && choice.row &&
      printsAsNegativeZero(t.rhs[*choice.row])) {
    return t.rhs[*choice.row];
  }
  if (choice.verdict == Verdict::RegionUnbounded && choice.column &&
      printsAsNegativeZero(t.delta[*choice.column])) {
    return t.delta[*choice.column];
  }
  return std::nullopt;
}

std::optional<BasisFault> firstBasisFault(const Problem& problem) {
  for (std::size_t i = 0; i < problem.rowCount(); ++i) {
    const std::size_t column = problem.basis[i];
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (problem.basis[earlier] == column) return BasisFault{i, column, earlier, i, 1.0f};
    }
    for (std::size_t k = 0; k < problem.rowCount(); ++k) {
      const float value = problem.matrix[k][column];
      if (value != (k == i ? 1.0f : 0.0f)) return BasisFault{i, column, std::nullopt, k, value};
    }
  }
  return std::nullopt;
}

std::optional<ResidualMiss> firstResidualMiss(const Problem& problem, const Tableau& t) {
  const std::vector<float> x = basicSolution(t);
  double largestRhs = 0.0;
  for (const float b : problem.rhs) largestRhs = std::max(largestRhs, std::fabs(double{b}));

  std::optional<ResidualMiss> miss;
  for (std::size_t i = 0; i < problem.rowCount(); ++i) {
    const std::vector<float>& row = problem.matrix[i];
    double sum = 0.0;
    double termSize = 0.0;
    double rowSize = 0.0;
    for (std::size_t j = 0; j < x.size(); ++j) {
      const double term = row[j] * double{x[j]};
      sum += term;
      termSize += std::fabs(term);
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
      miss = ResidualMiss{i, sum, b, 0};
    }
  }
  if (miss) return miss;

  double objective = 0.0;
  double termSize = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    const double term = problem.cost[j] * double{x[j]};
    objective += term;
    termSize += std::fabs(term);
  }
  const double z = t.objectiveValue;
  if (std::fabs(objective - z) > kRelativeMiss * (std::fabs(z) + termSize)) {
    return ResidualMiss{std::nullopt, objective, z, 0};
  }
  return std::nullopt;
}

}  // namespace dsimplex
