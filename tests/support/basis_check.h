// What a basis proves, by the solves where they run and else by its tableau, as the check
// decides it (check/verdict_decision.cpp): for the tests of both paths.
#pragma once

#include <optional>
#include <vector>

#include "exact/exact_decision.h"

namespace dsimplex::testing_support {

inline BasisValues checkBasis(const IntegerProblem& scaled, const ExactProblem* problem,
                              const std::vector<std::size_t>& basis, std::optional<Verdict> verdict,
                              std::optional<std::size_t> row, std::optional<std::size_t> column,
                              ExactBudget& budget) {
  if (std::optional<BasisValues> solved = solveBasis(scaled, basis, verdict, row, column))
    return *std::move(solved);
  if (problem == nullptr) return {};
  return tableauBasis(scaled, *problem, basis, verdict, row, column, budget);
}

}  // namespace dsimplex::testing_support
