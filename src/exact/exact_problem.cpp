#include "exact/exact_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exact/exact_budget.h"

namespace dsimplex {

namespace {

using boost::multiprecision::cpp_int;

std::size_t bitCount(const cpp_int& value) {
  return value == 0 ? 0 : static_cast<std::size_t>(msb(abs(value))) + 1;
}

// The value of a decimal as written; none where its numerator or denominator would pass
// kMaxExactBits. The digits and the exponent rule out the largest before any big integer is made:
// the numerator is at least the value, 10^(digits - 1 + exponent), and the denominator more than
// 10^(-exponent - digits); each power 10^k with k > 0 is past 2^(3k).
std::optional<Rational> writtenValue(const WrittenDecimal& written) {
  if (!std::all_of(written.digits.begin(), written.digits.end(),
                   [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Leading zeros would make the digits octal to the parser.
  const std::size_t first = written.digits.find_first_not_of('0');
  if (first == std::string::npos) return Rational(0);
  constexpr auto kBits = static_cast<std::int64_t>(kMaxExactBits);
  const auto count = static_cast<std::int64_t>(written.digits.size() - first);
  const std::int64_t exponent =
      std::clamp(written.exponent, -kWrittenExponentLimit, kWrittenExponentLimit);
  if (3 * (count - 1 + exponent) >= kBits || 3 * (-exponent - count) >= kBits) {
    return std::nullopt;
  }
  const cpp_int digits(written.digits.c_str() + first);
  const cpp_int scale = pow(cpp_int(10), static_cast<unsigned>(std::abs(exponent)));
  Rational value = exponent >= 0 ? Rational(digits * scale) : Rational(digits, scale);
  if (bitCount(numerator(value)) > kMaxExactBits || bitCount(denominator(value)) > kMaxExactBits) {
    return std::nullopt;
  }
  if (written.negative) value = -value;
  return value;
}

// Goes through the problem's numbers in file order and gives each its exact value: the written
// decimal kept for its place, else the float's own value.
class ExactValues {
 public:
  explicit ExactValues(const WrittenNumbers& written) : written_(written) {}

  bool take(float value, Rational& exact) {
    if (keptHere()) {
      std::optional<Rational> decimal = writtenValue(written_.decimals[next_++]);
      ++place_;
      if (!decimal) return false;
      exact = std::move(*decimal);
      return true;
    }
    ++place_;
    if (!std::isfinite(value)) return false;
    exact = exactValueOf(value);
    return true;
  }
  // A number that the exact problem does not hold, such as a cost beyond the columns.
  void skip() {
    if (keptHere()) ++next_;
    ++place_;
  }
  /// Whether every kept decimal had its place among the numbers gone through.
  bool allTaken() const { return next_ == written_.places.size(); }

 private:
  bool keptHere() const {
    return next_ < written_.places.size() && written_.places[next_] == place_;
  }

  const WrittenNumbers& written_;
  std::size_t place_ = 0;
  std::size_t next_ = 0;
};

bool consistent(const Problem& problem) {
  const WrittenNumbers& written = problem.written;
  return written.complete && written.places.size() == written.decimals.size() &&
         problem.cost.size() >= problem.columnCount &&
         problem.matrix.size() == problem.rowCount() &&
         problem.basis.size() == problem.rowCount() &&
         std::all_of(problem.matrix.begin(), problem.matrix.end(),
                     [&problem](const std::vector<float>& row) {
                       return row.size() == problem.columnCount;
                     });
}

}  // namespace

std::optional<ExactProblem> exactProblem(const Problem& problem) {
  if (!consistent(problem)) return std::nullopt;
  ExactValues values(problem.written);
  ExactProblem exact;
  exact.cost.resize(problem.columnCount);
  for (std::size_t j = 0; j < problem.cost.size(); ++j) {
    if (j >= problem.columnCount) {
      values.skip();
    } else if (!values.take(problem.cost[j], exact.cost[j])) {
      return std::nullopt;
    }
  }
  exact.matrix.resize(problem.rowCount());
  exact.rhs.resize(problem.rowCount());
  for (std::size_t i = 0; i < problem.rowCount(); ++i) {
    exact.matrix[i].resize(problem.columnCount);
    for (std::size_t j = 0; j < problem.columnCount; ++j) {
      if (!values.take(problem.matrix[i][j], exact.matrix[i][j])) return std::nullopt;
    }
    if (!values.take(problem.rhs[i], exact.rhs[i])) return std::nullopt;
  }
  // A kept decimal whose place no number has: the record is not of this problem.
  if (!values.allTaken()) return std::nullopt;
  exact.basis = problem.basis;
  exact.layout = problem.layout;
  return exact;
}

}  // namespace dsimplex
