// Looks for the basis where Bland's rule ends, in double precision, from a basis whose
// right-hand sides are 0 or more: fast, and only a candidate, which the exact decision then
// proves or rejects (exact/exact_decision.h) before anything is said of it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/pivot_choice.h"
#include "exact/basis_solve.h"

namespace dsimplex {

struct SearchedBasis {
  Verdict verdict = Verdict::PlanOptimal;  ///< PlanOptimal or RegionUnbounded
  std::vector<std::size_t> basis;          ///< row k's basic column
  std::optional<std::size_t> column;       ///< for RegionUnbounded: the ray's column
};

/// None when the basis is singular in double precision or the pivots ran past their limit.
std::optional<SearchedBasis> searchFromBasis(const IntegerProblem& problem,
                                             const std::vector<std::size_t>& basis);

}  // namespace dsimplex
