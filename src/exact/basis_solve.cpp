#include "exact/basis_solve.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dsimplex {

namespace {

using boost::multiprecision::cpp_int;
using Wide = boost::int128_type;

// The largest primes below 2^31: a product of two residues fits a 64-bit word. A basis singular
// modulo all three has a determinant they all divide, or none.
constexpr std::array<std::uint32_t, 3> kPrimes = {2147483647u, 2147483629u, 2147483587u};
// Each lifting step gains at least this many bits of the answer (every prime is above 2^30).
constexpr std::size_t kBitsPerStep = 30;
// Past this a product of an entry and a residue, summed over a row, could leave 128 bits.
constexpr std::int64_t kLargestEntry = std::int64_t{1} << 62;

// At least log2 of the square root of a sum of squares: half of ceil(log2 s), the bits of s - 1.
std::size_t lengthBits(const cpp_int& sumOfSquares) {
  return sumOfSquares == 0 ? 0 : (bitCount(sumOfSquares - 1) + 1) / 2;
}

// The non-zero entries of an n x n matrix, line by line; `at(k, j)` is line k's entry j.
template <typename Value, typename At>
void collect(std::size_t n, At at, std::vector<std::size_t>& start, std::vector<std::size_t>& index,
             std::vector<Value>& value) {
  start.assign(1, 0);
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t j = 0; j < n; ++j) {
      const Value v = at(k, j);
      if (v == 0) continue;
      index.push_back(j);
      value.push_back(v);
    }
    start.push_back(index.size());
  }
}

std::uint32_t residue(const cpp_int& value, std::uint32_t prime) {
  cpp_int r = value % prime;
  if (r < 0) r += prime;
  return static_cast<std::uint32_t>(r);
}

std::uint32_t inverse(std::uint32_t value, std::uint32_t prime) {
  // Fermat: value^(p - 2).
  std::uint64_t result = 1;
  std::uint64_t base = value;
  for (std::uint32_t e = prime - 2; e > 0; e >>= 1) {
    if (e & 1u) result = result * base % prime;
    base = base * base % prime;
  }
  return static_cast<std::uint32_t>(result);
}

// a/b with |a| at most `numerators`, 0 < b at most `denominators` and a = b t modulo `modulus`,
// which passes 2 x numerators x denominators, so that there is at most one (Wang's
// reconstruction: the first remainder of Euclid's algorithm within the numerators' bound).
std::optional<std::pair<cpp_int, cpp_int>> reconstruct(const cpp_int& t, const cpp_int& modulus,
                                                       const cpp_int& numerators,
                                                       const cpp_int& denominators) {
  cpp_int r0 = modulus;
  cpp_int r1 = t % modulus;
  if (r1 < 0) r1 += modulus;
  cpp_int s0 = 0;
  cpp_int s1 = 1;
  while (r1 > numerators) {
    const cpp_int q = r0 / r1;
    // Evaluated before the swap: Boost's expressions would read the moved-from value.
    cpp_int r2 = r0 - q * r1;
    cpp_int s2 = s0 - q * s1;
    r0 = std::move(r1);
    r1 = std::move(r2);
    s0 = std::move(s1);
    s1 = std::move(s2);
  }
  if (s1 == 0 || abs(s1) > denominators || gcd(r1, s1) != 1) return std::nullopt;
  if (s1 < 0) return std::pair{cpp_int(-r1), cpp_int(-s1)};
  return std::pair{r1, s1};
}

}  // namespace

std::optional<BasisSolver> BasisSolver::factor(const IntegerProblem& problem,
                                               const std::vector<std::size_t>& basis,
                                               std::uint64_t maxWords) {
  const std::size_t n = problem.rhs.size();
  if (basis.size() != n) return std::nullopt;
  std::vector<bool> used(problem.cost.size());
  for (const std::size_t column : basis) {
    if (column >= used.size() || used[column]) return std::nullopt;
    used[column] = true;
  }
  BasisSolver solver;
  solver.n_ = n;
  std::vector<std::int64_t> dense(n * n);
  std::vector<cpp_int> columnSquares(n);
  std::vector<cpp_int> rowSquares(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < n; ++k) {
      const cpp_int entry = problem.matrix[i][basis[k]];
      if (abs(entry) >= kLargestEntry) return std::nullopt;
      dense[i * n + k] = static_cast<std::int64_t>(entry);
      columnSquares[k] += entry * entry;
      rowSquares[i] += entry * entry;
    }
  }
  collect(
      n, [&](std::size_t i, std::size_t j) { return dense[i * n + j]; }, solver.rows_.start,
      solver.rows_.index, solver.rows_.value);
  collect(
      n, [&](std::size_t j, std::size_t i) { return dense[i * n + j]; }, solver.columns_.start,
      solver.columns_.index, solver.columns_.value);
  // Hadamard: |det B| is at most the product of the lengths of its columns, and of its rows.
  std::size_t byColumns = 0;
  std::size_t byRows = 0;
  for (std::size_t k = 0; k < n; ++k) {
    byColumns += lengthBits(columnSquares[k]);
    byRows += lengthBits(rowSquares[k]);
  }
  solver.hadamardBits_ = std::min(byColumns, byRows);
  // The factoring, and two solves of as many lifting steps as the largest answer needs, its
  // right-hand side taken at 128 bits.
  constexpr std::size_t kRightHandSideBits = 128;
  const std::uint64_t steps = (2 * solver.hadamardBits_ + kRightHandSideBits) / kBitsPerStep + 1;
  const std::uint64_t words = n * n * n / 3 + 2 * steps * 2 * n * n;
  if (words > maxWords) return std::nullopt;

  for (const std::uint32_t prime : kPrimes) {
    std::vector<std::uint32_t> a(n * n);
    for (std::size_t i = 0; i < n * n; ++i) {
      const std::int64_t r = dense[i] % static_cast<std::int64_t>(prime);
      a[i] = static_cast<std::uint32_t>(r < 0 ? r + prime : r);
    }
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    bool singular = false;
    for (std::size_t k = 0; k < n && !singular; ++k) {
      std::size_t p = k;
      while (p < n && a[p * n + k] == 0) ++p;
      if (p == n) {
        singular = true;
        break;
      }
      if (p != k) {
        std::swap_ranges(a.begin() + static_cast<std::ptrdiff_t>(p * n),
                         a.begin() + static_cast<std::ptrdiff_t>(p * n + n),
                         a.begin() + static_cast<std::ptrdiff_t>(k * n));
        std::swap(order[p], order[k]);
      }
      const std::uint64_t pivotInverse = inverse(a[k * n + k], prime);
      for (std::size_t i = k + 1; i < n; ++i) {
        if (a[i * n + k] == 0) continue;
        const std::uint64_t factor = a[i * n + k] * pivotInverse % prime;
        a[i * n + k] = static_cast<std::uint32_t>(factor);
        const std::uint64_t negated = prime - factor;
        for (std::size_t j = k + 1; j < n; ++j) {
          a[i * n + j] =
              static_cast<std::uint32_t>((a[i * n + j] + negated * a[k * n + j]) % prime);
        }
      }
    }
    if (singular) continue;
    solver.prime_ = prime;
    solver.diagonalInverses_.resize(n);
    for (std::size_t k = 0; k < n; ++k) solver.diagonalInverses_[k] = inverse(a[k * n + k], prime);
    const auto lower = [&](std::size_t i, std::size_t j) { return j < i ? a[i * n + j] : 0u; };
    const auto upper = [&](std::size_t i, std::size_t j) { return j > i ? a[i * n + j] : 0u; };
    const auto byColumn = [](auto at) {
      return [at](std::size_t j, std::size_t i) { return at(i, j); };
    };
    Lines<std::uint32_t>* const parts[] = {&solver.lowerRows_, &solver.lowerColumns_,
                                           &solver.upperRows_, &solver.upperColumns_};
    collect(n, lower, parts[0]->start, parts[0]->index, parts[0]->value);
    collect(n, byColumn(lower), parts[1]->start, parts[1]->index, parts[1]->value);
    collect(n, upper, parts[2]->start, parts[2]->index, parts[2]->value);
    collect(n, byColumn(upper), parts[3]->start, parts[3]->index, parts[3]->value);
    solver.rowOrder_ = std::move(order);
    return solver;
  }
  return std::nullopt;
}

std::optional<ScaledVector> BasisSolver::solve(const std::vector<cpp_int>& v,
                                               bool transposed) const {
  const std::size_t n = n_;
  const std::uint64_t p = prime_;
  using WideUnsigned = boost::uint128_type;
  // r - sum of line k's entries times values, modulo the prime; every product is below 2^62.
  const auto reduce = [p](std::uint64_t r, const Lines<std::uint32_t>& lines, std::size_t k,
                          const std::vector<std::uint64_t>& values) {
    WideUnsigned sum = r;
    for (std::size_t e = lines.start[k]; e < lines.start[k + 1]; ++e)
      sum += static_cast<WideUnsigned>(p - lines.value[e]) * values[lines.index[e]];
    return static_cast<std::uint64_t>(sum % p);
  };
  // x = M^-1 r modulo the prime, M being B or B^T, through P B = L U.
  std::vector<std::uint64_t> x(n);
  std::vector<std::uint64_t> work(n);
  const auto solveModulo = [&](const std::vector<std::uint64_t>& r) {
    if (!transposed) {
      for (std::size_t k = 0; k < n; ++k) work[k] = reduce(r[rowOrder_[k]], lowerRows_, k, work);
      for (std::size_t k = n; k-- > 0;)
        x[k] = reduce(work[k], upperRows_, k, x) * diagonalInverses_[k] % p;
      return;
    }
    // B^T = U^T L^T P: U^T z = r, then L^T w = z, then x = P^T w.
    for (std::size_t k = 0; k < n; ++k)
      work[k] = reduce(r[k], upperColumns_, k, work) * diagonalInverses_[k] % p;
    for (std::size_t k = n; k-- > 0;) work[k] = reduce(work[k], lowerColumns_, k, work);
    for (std::size_t k = 0; k < n; ++k) x[rowOrder_[k]] = work[k];
  };
  const Lines<std::int64_t>& matrix = transposed ? columns_ : rows_;

  // Cramer: each answer is a minor with v in place of a column over det B, so its numerator has
  // at most hadamardBits_ + |v|'s bits and its denominator hadamardBits_; the modulus p^steps
  // passes twice their product.
  cpp_int vSquares = 0;
  for (const cpp_int& value : v) vSquares += value * value;
  const std::size_t steps = (2 * hadamardBits_ + lengthBits(vSquares) + 2) / kBitsPerStep + 1;

  std::vector<cpp_int> r = v;
  std::vector<std::uint64_t> residues(n);
  std::vector<std::uint32_t> digits(steps * n);
  for (std::size_t step = 0; step < steps; ++step) {
    for (std::size_t i = 0; i < n; ++i) residues[i] = residue(r[i], prime_);
    solveModulo(residues);
    for (std::size_t i = 0; i < n; ++i) {
      Wide sum = 0;
      for (std::size_t e = matrix.start[i]; e < matrix.start[i + 1]; ++e)
        sum += static_cast<Wide>(matrix.value[e]) * static_cast<Wide>(x[matrix.index[e]]);
      r[i] -= cpp_int(sum);
      r[i] /= prime_;  // exact: M x = r modulo the prime
      digits[step * n + i] = static_cast<std::uint32_t>(x[i]);
    }
  }
  cpp_int modulus = 1;
  for (std::size_t step = 0; step < steps; ++step) modulus *= prime_;
  const cpp_int numeratorBound = cpp_int(1) << (hadamardBits_ + lengthBits(vSquares));
  const cpp_int denominatorBound = cpp_int(1) << hadamardBits_;

  // Every denominator divides det B, and so does the denominator d found so far; d x_j then has
  // a numerator within the bound and a denominator within det B / d.
  ScaledVector answer{.numerators = std::vector<cpp_int>(n), .denominator = 1};
  for (std::size_t j = 0; j < n; ++j) {
    cpp_int value = 0;
    for (std::size_t step = steps; step-- > 0;) value = value * prime_ + digits[step * n + j];
    cpp_int t = answer.denominator * value % modulus;
    if (t > modulus / 2) t -= modulus;
    if (abs(t) <= numeratorBound) {
      answer.numerators[j] = std::move(t);
      continue;
    }
    const auto fraction =
        reconstruct(t, modulus, numeratorBound, cpp_int(denominatorBound / answer.denominator));
    if (!fraction) return std::nullopt;
    for (std::size_t k = 0; k < j; ++k) answer.numerators[k] *= fraction->second;
    answer.denominator *= fraction->second;
    answer.numerators[j] = fraction->first;
  }
  // The answer, multiplied back, must give v exactly.
  for (std::size_t i = 0; i < n; ++i) {
    cpp_int sum = 0;
    for (std::size_t e = matrix.start[i]; e < matrix.start[i + 1]; ++e)
      sum += answer.numerators[matrix.index[e]] * matrix.value[e];
    if (sum != answer.denominator * v[i]) return std::nullopt;
  }
  return answer;
}

}  // namespace dsimplex
