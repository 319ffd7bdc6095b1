// Solves with a basis by lifting, against the tableau built in fractions: random bases of small
// and of large entries, the primes' edges, and the search in double precision against Bland's
// rule in fractions.
#include "exact/basis_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "exact/basis_search.h"
#include "exact/exact_budget.h"
#include "exact/exact_decision.h"
#include "exact/exact_tableau.h"
#include "support/basis_check.h"

namespace dsimplex {
namespace {

using boost::multiprecision::cpp_int;
using Basis = std::vector<std::size_t>;

constexpr std::uint64_t kPlenty = 100'000'000;
constexpr std::uint64_t kWords = 2'000'000'000;

// max c.x over rows A x = b, the last `rows` columns the slacks.
ExactProblem randomProblem(std::mt19937& engine, std::size_t rows, std::size_t columns,
                           long long largest) {
  const auto draw = [&](long long low, long long high) {
    const std::uint64_t bits = (std::uint64_t{engine()} << 32) | engine();
    return low + static_cast<long long>(bits % static_cast<std::uint64_t>(high - low + 1));
  };
  ExactProblem p;
  for (std::size_t j = 0; j < columns + rows; ++j)
    p.cost.emplace_back(j < columns ? draw(-9, 9) : 0);
  for (std::size_t i = 0; i < rows; ++i) {
    std::vector<Rational> row;
    for (std::size_t j = 0; j < columns; ++j) {
      // A third of the entries 0, the others up to `largest`, some over a denominator.
      const long long value = draw(0, 2) == 0 ? 0 : draw(-largest, largest);
      row.emplace_back(value, draw(0, 3) == 0 ? 10 : 1);
    }
    for (std::size_t k = 0; k < rows; ++k) row.emplace_back(k == i ? 1 : 0);
    p.matrix.push_back(std::move(row));
    p.rhs.emplace_back(draw(0, 20), draw(1, 4));
    p.basis.push_back(columns + i);
  }
  return p;
}

Basis randomBasis(std::mt19937& engine, std::size_t rows, std::size_t columns) {
  std::vector<std::size_t> all(columns);
  for (std::size_t j = 0; j < columns; ++j) all[j] = j;
  std::shuffle(all.begin(), all.end(), engine);
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(rows)};
}

// B x = b and B^T y = c_B against the tableau of the same basis: its right-hand sides, and the
// evaluation entries of the basic columns, which are 0 exactly when y B = c_B.
void expectSolvesAsTheTableau(const ExactProblem& p, const Basis& basis, const char* what) {
  ExactBudget budget(kPlenty);
  const std::optional<ExactTableau> t = basisTableau(p, basis, budget);
  ASSERT_FALSE(budget.spent()) << what;
  const IntegerProblem scaled = integerProblem(p);
  const std::optional<BasisSolver> solver = BasisSolver::factor(scaled, basis, kWords);
  if (!t) {
    EXPECT_FALSE(solver) << what << ": a singular basis";
    return;
  }
  ASSERT_TRUE(solver) << what;
  const std::optional<ScaledVector> x = solver->solve(scaled.rhs, false);
  ASSERT_TRUE(x) << what;
  for (std::size_t k = 0; k < basis.size(); ++k)
    EXPECT_EQ(x->at(k), t->rhs[k]) << what << " row " << k;
  std::vector<cpp_int> basicCost;
  for (const std::size_t k : basis) basicCost.push_back(scaled.cost[k]);
  const std::optional<ScaledVector> y = solver->solve(basicCost, true);
  ASSERT_TRUE(y) << what;
  // y (scaled) times each basic column gives its scaled cost back.
  for (std::size_t k = 0; k < basis.size(); ++k) {
    cpp_int sum = 0;
    for (std::size_t i = 0; i < basis.size(); ++i)
      sum += y->numerators[i] * scaled.matrix[i][basis[k]];
    EXPECT_EQ(sum, y->denominator * scaled.cost[basis[k]]) << what << " column " << k;
  }
}

TEST(BasisSolve, RandomBasesSolveAsTheirTableaux) {
  std::mt19937 engine(20261231);
  const struct {
    const char* name;
    std::size_t rows;
    long long largest;
  } sizes[] = {
      {"one row", 1, 9},
      {"small entries", 4, 9},
      {"ten rows", 10, 99},
      // Scaled by their row's 20 such entries have 61 bits, and times a residue they pass 64:
      // the sums need 128.
      {"entries of 61 bits", 5, (1LL << 56)},
      // Answers of a thousand bits and more: every lifting step the bound counts is needed.
      {"twenty rows", 20, 99999},
  };
  for (const auto& size : sizes) {
    for (int trial = 0; trial < (size.rows > 10 ? 3 : 40); ++trial) {
      const ExactProblem p = randomProblem(engine, size.rows, size.rows + 3, size.largest);
      expectSolvesAsTheTableau(p, randomBasis(engine, size.rows, p.columnCount()), size.name);
    }
  }
}

TEST(BasisSolve, ThePrimesEdges) {
  constexpr long long kFirstPrime = 2147483647;
  const auto diagonal = [](std::vector<long long> entries) {
    ExactProblem p;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      std::vector<Rational> row(entries.size());
      row[i] = entries[i];
      p.matrix.push_back(std::move(row));
      p.rhs.emplace_back(static_cast<long long>(i) + 1);
      p.cost.emplace_back(1);
      p.basis.push_back(i);
    }
    return p;
  };
  // Singular modulo the first prime only: the second decides.
  expectSolvesAsTheTableau(diagonal({kFirstPrime, 3}), {0, 1}, "a multiple of the first prime");
  // Singular modulo all three, but not in fractions: no solves, and the tableau decides.
  const ExactProblem all = diagonal({kFirstPrime, 2147483629, 2147483587});
  const IntegerProblem scaled = integerProblem(all);
  EXPECT_FALSE(BasisSolver::factor(scaled, {0, 1, 2}, kWords));
  ExactBudget budget(kPlenty);
  const BasisValues values = testing_support::checkBasis(
      scaled, &all, {0, 1, 2}, Verdict::PlanOptimal, std::nullopt, std::nullopt, budget);
  EXPECT_EQ(values.kind, BasisValues::Kind::Values);
  EXPECT_EQ(values.x[2], Rational(3, 2147483587));
  // Without the problem in fractions nothing decides.
  EXPECT_EQ(testing_support::checkBasis(scaled, nullptr, {0, 1, 2}, Verdict::PlanOptimal,
                                        std::nullopt, std::nullopt, budget)
                .kind,
            BasisValues::Kind::Unknown);
  // An entry of 2^62 is past the word arithmetic.
  EXPECT_FALSE(BasisSolver::factor(integerProblem(diagonal({1LL << 62})), {0}, kWords));
  EXPECT_TRUE(BasisSolver::factor(integerProblem(diagonal({(1LL << 62) - 1})), {0}, kWords));
  // More work than allowed is refused before it starts.
  EXPECT_FALSE(BasisSolver::factor(integerProblem(diagonal({2, 3})), {0, 1}, 1));
}

// From the slack basis of problems with right-hand sides of 0 or more, the basis found in double
// precision and proved is where Bland's rule in fractions ends, with the same verdict and X.
TEST(BasisSearch, ReachesWhereBlandsRuleInFractionsEnds) {
  std::mt19937 engine(31122026);
  int optima = 0;
  int rays = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t rows = 1 + engine() % 6;
    const ExactProblem p = randomProblem(engine, rows, 2 + engine() % 6, 9);
    ExactBudget budget(kPlenty);
    const std::optional<ExactTableau> start = basisTableau(p, p.basis, budget);
    ASSERT_TRUE(start);
    const std::optional<ExactAnswer> bland = solveFromBasis(p, *start, budget);
    ASSERT_TRUE(bland);
    const std::optional<SearchedBasis> found = searchFromBasis(integerProblem(p), p.basis);
    ASSERT_TRUE(found) << "trial " << trial;
    EXPECT_EQ(found->verdict, bland->verdict) << "trial " << trial;
    const BasisValues proof = testing_support::checkBasis(
        integerProblem(p), &p, found->basis, found->verdict, std::nullopt, found->column, budget);
    EXPECT_TRUE(proof.proves) << "trial " << trial;
    if (bland->verdict == Verdict::PlanOptimal) {
      ++optima;
      EXPECT_EQ(proof.x, bland->x) << "trial " << trial;
      EXPECT_EQ(proof.z, bland->z) << "trial " << trial;
    } else {
      ++rays;
    }
  }
  // Both ends are met often enough to matter.
  EXPECT_GT(optima, 50);
  EXPECT_GT(rays, 50);
}

}  // namespace
}  // namespace dsimplex
