// The problem as its file writes it: every number at its exact value (a decimal's digits and
// exponent), not at the float the method uses.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "exact/rational.h"
#include "model/problem.h"

namespace dsimplex {

struct ExactProblem {
  std::vector<Rational> cost;  ///< one per column: the costs beyond the columns are never read
  std::vector<std::vector<Rational>> matrix;
  std::vector<Rational> rhs;
  std::vector<std::size_t> basis;
  Layout layout = Layout::Full;

  std::size_t rowCount() const { return rhs.size(); }
  std::size_t columnCount() const { return cost.size(); }
};

/// None when the file's texts were not all kept (Problem::written) or a number is too large for
/// exact work (more than kMaxExactBits in its numerator or denominator).
std::optional<ExactProblem> exactProblem(const Problem& problem);

}  // namespace dsimplex
