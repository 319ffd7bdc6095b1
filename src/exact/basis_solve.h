// Solves with a basis of the problem as written without forming its tableau: B x = v and
// B^T y = v in fractions, by p-adic lifting (Dixon) over the rows scaled to integers, each answer
// checked by multiplying back. Its work grows as rows^3 words, not as rows^2 x columns fractions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact/exact_problem.h"
#include "numbers/rational.h"

namespace dsimplex {

/// Integers over one positive denominator: entry j is numerators[j] / denominator.
struct ScaledVector {
  std::vector<boost::multiprecision::cpp_int> numerators;
  boost::multiprecision::cpp_int denominator;

  Rational at(std::size_t j) const { return {numerators[j], denominator}; }
};

class BasisSolver {
 public:
  /// None when the columns are no basis (a repeat or outside the problem), when an entry is too
  /// large for the word arithmetic, when the basis is singular modulo each of the primes tried
  /// (so most likely singular), or when the work would pass `maxWords`, counted before it starts.
  static std::optional<BasisSolver> factor(const IntegerProblem& problem,
                                           const std::vector<std::size_t>& basis,
                                           std::uint64_t maxWords);

  /// B x = v (`transposed`: B^T x = v) for integers v; none where the answer did not check out,
  /// which a correct lifting never gives.
  std::optional<ScaledVector> solve(const std::vector<boost::multiprecision::cpp_int>& v,
                                    bool transposed) const;

 private:
  BasisSolver() = default;

  /// The non-zero entries of a matrix line by line (rows, or columns): line k's are
  /// index[start[k]] .. index[start[k + 1] - 1] with their values.
  template <typename Value>
  struct Lines {
    std::vector<std::size_t> start;
    std::vector<std::size_t> index;
    std::vector<Value> value;
  };

  std::size_t n_ = 0;
  std::uint32_t prime_ = 0;
  Lines<std::int64_t> rows_;     ///< B
  Lines<std::int64_t> columns_;  ///< B, column by column: the rows of B^T
  /// P B = L U modulo the prime, L with a unit diagonal: L below it and U above it, by rows and
  /// by columns, and the inverses of U's diagonal.
  Lines<std::uint32_t> lowerRows_, lowerColumns_, upperRows_, upperColumns_;
  std::vector<std::uint32_t> diagonalInverses_;
  std::vector<std::size_t> rowOrder_;  ///< P: row k of P B is row rowOrder_[k] of B
  std::size_t hadamardBits_ = 0;       ///< an upper bound of the bits of |det B|
};

}  // namespace dsimplex
