// The one way the tests build problems and tableaux from their rows, and compare floats by
// their bits.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/tableau.h"
#include "model/problem.h"

namespace dsimplex::testing_support {

using Rows = std::vector<std::vector<float>>;

/// A problem of these rows, right-hand sides and starting basis. Without rows the costs give
/// the column count; without costs every column costs 0.
inline Problem problemOf(Rows matrix, std::vector<float> rhs, std::vector<std::size_t> basis,
                         std::vector<float> cost = {}, Layout layout = Layout::Full) {
  const std::size_t columns = matrix.empty() ? cost.size() : matrix[0].size();
  if (cost.empty()) cost.assign(columns, 0.0f);
  return {.cost = std::move(cost),
          .columnCount = columns,
          .matrix = std::move(matrix),
          .rhs = std::move(rhs),
          .basis = std::move(basis),
          .layout = layout,
          .written = {}};
}

/// A tableau of these rows and right-hand sides. Without a basis every row names column 0;
/// without an evaluation row it holds a 0 per column, and without rows it gives the columns.
inline Tableau tableauOf(Rows matrix, std::vector<float> rhs, std::vector<std::size_t> basis = {},
                         std::vector<float> delta = {}, float objectiveValue = 0.0f) {
  if (basis.empty()) basis.assign(rhs.size(), 0);
  if (delta.empty() && !matrix.empty()) delta.assign(matrix[0].size(), 0.0f);
  return {.matrix = std::move(matrix),
          .rhs = std::move(rhs),
          .basis = std::move(basis),
          .delta = std::move(delta),
          .objectiveValue = objectiveValue};
}

inline std::vector<std::uint32_t> bits(const std::vector<float>& values) {
  std::vector<std::uint32_t> result;
  for (const float v : values) result.push_back(std::bit_cast<std::uint32_t>(v));
  return result;
}

}  // namespace dsimplex::testing_support

/// Compares bit patterns, so that -0 against +0 or one unit in the last place fails.
#define EXPECT_BITS(actual, ...)                       \
  EXPECT_EQ(::dsimplex::testing_support::bits(actual), \
            ::dsimplex::testing_support::bits(std::vector<float>(__VA_ARGS__)))
