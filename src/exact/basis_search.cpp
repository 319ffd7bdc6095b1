#include "exact/basis_search.h"

#include <cmath>
#include <utility>

namespace dsimplex {

namespace {

// Entries this close to 0 count as 0; ratios this close (relatively) as a tie. Any mistake they
// make shows in the exact proof, which then falls back to Bland's rule in fractions.
constexpr double kZero = 1e-9;
constexpr double kTie = 1e-9;

struct Dense {
  std::size_t rows = 0;
  std::size_t columns = 0;  ///< the problem's, then the right-hand side
  std::vector<double> cells;
  double& at(std::size_t i, std::size_t j) { return cells[i * (columns + 1) + j]; }
};

void pivot(Dense& t, std::vector<double>& delta, std::size_t r, std::size_t s) {
  const std::size_t width = t.columns + 1;
  const double p = t.at(r, s);
  for (std::size_t j = 0; j < width; ++j) t.at(r, j) /= p;
  for (std::size_t i = 0; i < t.rows; ++i) {
    const double f = t.at(i, s);
    if (i == r || f == 0) continue;
    for (std::size_t j = 0; j < width; ++j) t.at(i, j) -= f * t.at(r, j);
    t.at(i, s) = 0;
  }
  const double f = delta[s];
  if (f != 0) {
    for (std::size_t j = 0; j < width; ++j) delta[j] -= f * t.at(r, j);
    delta[s] = 0;
  }
}

}  // namespace

std::optional<SearchedBasis> searchFromBasis(const IntegerProblem& problem,
                                             const std::vector<std::size_t>& basis) {
  const std::size_t m = problem.rowCount();
  const std::size_t n = problem.columnCount();
  if (basis.size() != m) return std::nullopt;
  Dense t{.rows = m, .columns = n, .cells = std::vector<double>(m * (n + 1))};
  for (std::size_t i = 0; i < m; ++i) {
    const IntegerRow& row = problem.matrix[i];
    for (std::size_t j = 0; j < n; ++j) {
      t.at(i, j) = row.inWords() ? static_cast<double>(row.word(j)) : static_cast<double>(row[j]);
    }
    t.at(i, n) = static_cast<double>(problem.rhs[i]);
  }
  // The evaluation row as -c, Z in its last place; each pivot brings it up to date.
  std::vector<double> delta(n + 1);
  double largestCost = 1;
  for (std::size_t j = 0; j < n; ++j) {
    delta[j] = -static_cast<double>(problem.cost[j]);
    largestCost = std::fmax(largestCost, std::fabs(delta[j]));
  }
  // The costs are scaled to integers: an evaluation entry counts as 0 relative to them.
  const double zeroEntry = kZero * largestCost;
  // The basis's columns, each about the largest entry of a row not yet taken.
  std::vector<std::size_t> basic(m);
  std::vector<bool> taken(m);
  for (const std::size_t column : basis) {
    if (column >= n) return std::nullopt;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < m; ++i) {
      if (!taken[i] && (!best || std::fabs(t.at(i, column)) > std::fabs(t.at(*best, column))))
        best = i;
    }
    if (!best || std::fabs(t.at(*best, column)) <= kZero) return std::nullopt;
    pivot(t, delta, *best, column);
    taken[*best] = true;
    basic[*best] = column;
  }
  // Bland's rule: the first column whose evaluation entry is below 0, and of the rows that tie
  // for the smallest ratio the one whose basic column comes first. It cycles in no arithmetic
  // that decides its ties alike every time.
  const std::size_t limit = 50 * (m + n) + 1000;
  for (std::size_t pass = 0; pass < limit; ++pass) {
    std::optional<std::size_t> entering;
    for (std::size_t j = 0; j < n && !entering; ++j) {
      if (delta[j] < -zeroEntry) entering = j;
    }
    if (!entering)
      return SearchedBasis{.verdict = Verdict::PlanOptimal, .basis = basic, .column = std::nullopt};
    std::optional<std::size_t> leaving;
    double best = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const double a = t.at(i, *entering);
      if (a <= kZero) continue;
      const double ratio = std::fmax(t.at(i, n), 0.0) / a;
      const bool tie = leaving && std::fabs(ratio - best) <= kTie * std::fmax(1.0, best);
      if (!leaving || (!tie && ratio < best) || (tie && basic[i] < basic[*leaving])) {
        leaving = i;
        if (!tie) best = ratio;
      }
    }
    if (!leaving) {
      return SearchedBasis{.verdict = Verdict::RegionUnbounded, .basis = basic, .column = entering};
    }
    pivot(t, delta, *leaving, *entering);
    basic[*leaving] = *entering;
  }
  return std::nullopt;
}

}  // namespace dsimplex
