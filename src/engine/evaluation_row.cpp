#include "engine/evaluation_row.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/hot_loop.h"

namespace dsimplex {

namespace {

// A row whose basic cost is zero adds zeros to the sums when all its entries are finite, and a
// zero added to a sum changes its bits only when the sum is -0 (-0 + +0 is +0): such a row can
// be skipped while no sum is -0, bit for bit the same (a nan or an infinity plus zero is itself).
DSIMPLEX_HOT_LOOP bool allFinite(const float* row, std::size_t count) {
  std::uint32_t largest = 0;  // of the magnitudes' bits, which order as the magnitudes do
  for (std::size_t j = 0; j < count; ++j) {
    largest = std::max(largest, std::bit_cast<std::uint32_t>(row[j]) & 0x7FFFFFFFu);
  }
  return largest < 0x7F800000u;
}

DSIMPLEX_HOT_LOOP bool noMinusZero(const float* sums, std::size_t count) {
  std::uint32_t minusZero = 0;
  for (std::size_t j = 0; j < count; ++j) {
    minusZero |= std::bit_cast<std::uint32_t>(sums[j]) == 0x80000000u ? 1u : 0u;
  }
  return minusZero == 0;
}

DSIMPLEX_HOT_LOOP void addRow(float* delta, const float* row, std::size_t count, double basicCost) {
  for (std::size_t j = 0; j < count; ++j) {
    delta[j] = static_cast<float>(basicCost * row[j] + delta[j]);
  }
}

}  // namespace

void computeEvaluationRow(const std::vector<float>& cost, Tableau& t) {
  t.objectiveValue = 0.0f;
  std::fill(t.delta.begin(), t.delta.end(), 0.0f);
  float* const delta = t.delta.data();
  const std::size_t count = t.delta.size();
  bool noMinusZeroSum = true;  // all +0 at first; a row added may leave a -0
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const float* const row = t.matrix[i].data();
    const double basicCost = cost[t.basis[i]];
    bool skip = false;
    if (basicCost == 0.0 && allFinite(row, count)) {
      if (!noMinusZeroSum) noMinusZeroSum = noMinusZero(delta, count);
      skip = noMinusZeroSum;
    }
    if (!skip) {
      addRow(delta, row, count, basicCost);
      noMinusZeroSum = false;
    }
    t.objectiveValue = static_cast<float>(basicCost * t.rhs[i] + t.objectiveValue);
  }
  for (std::size_t j = 0; j < count; ++j) {
    delta[j] = static_cast<float>(static_cast<double>(delta[j]) - cost[j]);
  }
}

}  // namespace dsimplex
