#include "exact/exact_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The problem's values in file order: the costs into `cost`, then each row with its right-hand
// side handed to `takeRow`. False where a value has no exact form or the record is not of this
// problem.
template <typename TakeRow>
bool readValues(const Problem& problem, std::vector<Rational>& cost, TakeRow takeRow) {
  if (!consistent(problem)) return false;
  ExactValues values(problem.written);
  cost.resize(problem.columnCount);
  for (std::size_t j = 0; j < problem.cost.size(); ++j) {
    if (j >= problem.columnCount) {
      values.skip();
    } else if (!values.take(problem.cost[j], cost[j])) {
      return false;
    }
  }
  for (std::size_t i = 0; i < problem.rowCount(); ++i) {
    std::vector<Rational> row(problem.columnCount);
    for (std::size_t j = 0; j < problem.columnCount; ++j) {
      if (!values.take(problem.matrix[i][j], row[j])) return false;
    }
    Rational rhs;
    if (!values.take(problem.rhs[i], rhs)) return false;
    takeRow(std::move(row), std::move(rhs));
  }
  // A kept decimal whose place no number has: the record is not of this problem.
  return values.allTaken();
}

// The least common multiple of the denominators, and each value times it.
cpp_int commonDenominator(const std::vector<Rational>& values, const Rational* also) {
  // Most entries are whole, or share the others' denominator: the multiple then stands.
  cpp_int scale = 1;
  const auto widen = [&scale](const Rational& value) {
    const cpp_int& d = denominator(value);
    if (d != 1 && scale % d != 0) scale = boost::multiprecision::lcm(scale, d);
  };
  for (const Rational& value : values) widen(value);
  if (also != nullptr) widen(*also);
  return scale;
}

cpp_int scaledBy(const cpp_int& scale, const Rational& value) {
  const cpp_int& d = denominator(value);
  return d == 1 ? cpp_int(numerator(value) * scale) : cpp_int(numerator(value) * (scale / d));
}

void appendScaledRow(const std::vector<Rational>& row, const Rational& rhs,
                     IntegerProblem& scaled) {
  const cpp_int scale = commonDenominator(row, &rhs);
  std::vector<cpp_int> integers;
  integers.reserve(row.size());
  for (const Rational& entry : row) integers.push_back(scaledBy(scale, entry));
  scaled.matrix.emplace_back(std::move(integers));
  scaled.rhs.push_back(scaledBy(scale, rhs));
}

void setScaledCost(const std::vector<Rational>& cost, IntegerProblem& scaled) {
  scaled.costScale = commonDenominator(cost, nullptr);
  for (const Rational& c : cost) scaled.cost.push_back(scaledBy(scaled.costScale, c));
}

}  // namespace

IntegerRow::IntegerRow(std::vector<cpp_int> values) : size_(values.size()) {
  const bool fit = std::ranges::all_of(values, [](const cpp_int& v) {
    return v >= std::numeric_limits<std::int64_t>::min() &&
           v <= std::numeric_limits<std::int64_t>::max();
  });
  if (!fit) {
    big_ = std::move(values);
    return;
  }
  words_.reserve(size_);
  for (const cpp_int& v : values) words_.push_back(static_cast<std::int64_t>(v));
}

std::optional<ExactProblem> exactProblem(const Problem& problem) {
  ExactProblem exact;
  const bool read = readValues(problem, exact.cost, [&](std::vector<Rational> row, Rational rhs) {
    exact.matrix.push_back(std::move(row));
    exact.rhs.push_back(std::move(rhs));
  });
  if (!read) return std::nullopt;
  exact.basis = problem.basis;
  exact.layout = problem.layout;
  return exact;
}

IntegerProblem integerProblem(const ExactProblem& problem) {
  IntegerProblem scaled;
  for (std::size_t i = 0; i < problem.rowCount(); ++i)
    appendScaledRow(problem.matrix[i], problem.rhs[i], scaled);
  setScaledCost(problem.cost, scaled);
  return scaled;
}

std::optional<IntegerProblem> integerProblem(const Problem& problem) {
  IntegerProblem scaled;
  std::vector<Rational> cost;
  const bool read = readValues(problem, cost, [&](std::vector<Rational> row, Rational rhs) {
    appendScaledRow(row, rhs, scaled);
  });
  if (!read) return std::nullopt;
  setScaledCost(cost, scaled);
  return scaled;
}

}  // namespace dsimplex
