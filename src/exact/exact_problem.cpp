#include "exact/exact_problem.h"

namespace dsimplex {

std::optional<ExactProblem> exactProblem(const Problem& problem) {
  if (!problem.written.complete || !problem.written.places.empty()) return std::nullopt;
  ExactProblem exact;
  for (std::size_t j = 0; j < problem.columnCount; ++j)
    exact.cost.push_back(exactValueOf(problem.cost[j]));
  for (const auto& row : problem.matrix) {
    std::vector<Rational> r;
    for (float v : row) r.push_back(exactValueOf(v));
    exact.matrix.push_back(std::move(r));
  }
  for (float v : problem.rhs) exact.rhs.push_back(exactValueOf(v));
  exact.basis = problem.basis;
  exact.layout = problem.layout;
  return exact;
}

}  // namespace dsimplex
