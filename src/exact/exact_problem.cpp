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

// Where a number of the problem comes from: its written decimal, kept where its float is not
// its value, or else the float itself.
struct Source {
  const WrittenDecimal* written = nullptr;
  float value = 0.0f;
};

std::optional<Rational> exactValue(const Source& source) {
  if (source.written != nullptr) return writtenValue(*source.written);
  if (!std::isfinite(source.value)) return std::nullopt;
  return exactValueOf(source.value);
}

// Goes through the problem's numbers in file order and tells where each comes from.
class Sources {
 public:
  explicit Sources(const WrittenNumbers& written) : written_(written) {}

  Source take(float value) {
    const bool kept = next_ < written_.places.size() && written_.places[next_] == place_;
    ++place_;
    return {.written = kept ? &written_.decimals[next_++] : nullptr, .value = value};
  }
  /// Whether every kept decimal had its place among the numbers gone through.
  bool allTaken() const { return next_ == written_.places.size(); }

 private:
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

// The sources of the problem's numbers in file order: the costs of the columns to `take`, then
// each row's entries and right-hand side, last. False where `take` is, or the record is not of
// this problem.
template <typename Take>
bool readSources(const Problem& problem, Take take) {
  if (!consistent(problem)) return false;
  Sources sources(problem.written);
  std::vector<Source> line;
  for (std::size_t j = 0; j < problem.cost.size(); ++j) {
    const Source source = sources.take(problem.cost[j]);
    // The costs beyond the columns are never read.
    if (j < problem.columnCount) line.push_back(source);
  }
  if (!take(line)) return false;
  for (std::size_t i = 0; i < problem.rowCount(); ++i) {
    line.clear();
    for (const float entry : problem.matrix[i]) line.push_back(sources.take(entry));
    line.push_back(sources.take(problem.rhs[i]));
    if (!take(line)) return false;
  }
  // A kept decimal whose place no number has: the record is not of this problem.
  return sources.allTaken();
}

std::optional<std::vector<Rational>> exactValues(const std::vector<Source>& line) {
  std::vector<Rational> values;
  values.reserve(line.size());
  for (const Source& source : line) {
    std::optional<Rational> value = exactValue(source);
    if (!value) return std::nullopt;
    values.push_back(*std::move(value));
  }
  return values;
}

// A number as m 2^two 5^five with m whole: every finite float, and every decimal of at most 18
// digits and an exponent of at most 18 either way, which no bound of exact work refuses.
struct Powers {
  bool negative = false;
  std::uint64_t m = 0;
  int two = 0;
  int five = 0;
};

std::optional<Powers> powersOf(const Source& source) {
  if (source.written == nullptr) {
    if (!std::isfinite(source.value)) return std::nullopt;
    int exponent = 0;
    const float mantissa = std::frexp(std::fabs(source.value), &exponent);
    Powers p{.negative = source.value < 0,
             .m = static_cast<std::uint64_t>(std::ldexp(mantissa, 24)),
             .two = exponent - 24,
             .five = 0};
    // An odd m: the least power of two, as the fraction in lowest terms has it.
    while (p.m != 0 && p.m % 2 == 0) {
      p.m /= 2;
      ++p.two;
    }
    return p;
  }
  const WrittenDecimal& w = *source.written;
  if (w.digits.empty() || w.digits.size() > 18 || w.exponent < -18 || w.exponent > 18 ||
      !std::all_of(w.digits.begin(), w.digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t m = 0;
  for (const char c : w.digits) m = m * 10 + static_cast<std::uint64_t>(c - '0');
  const int exponent = static_cast<int>(w.exponent);
  return Powers{.negative = w.negative, .m = m, .two = exponent, .five = exponent};
}

// A line of whole numbers: in 64-bit words where every one fits, as most do, else as big ones.
struct ScaledLine {
  std::vector<std::int64_t> words;
  std::vector<cpp_int> big;
  cpp_int scale;

  cpp_int takeLast() {
    if (big.empty()) {
      const std::int64_t last = words.back();
      words.pop_back();
      return last;
    }
    cpp_int last = std::move(big.back());
    big.pop_back();
    return last;
  }
  std::vector<cpp_int> all() && {
    if (!big.empty()) return std::move(big);
    return {words.begin(), words.end()};
  }
};

// m 2^shift 5^five in a word, or none where it takes more.
std::optional<std::int64_t> inWord(const Powers& p, int shift, int five) {
  constexpr int kLargestFive = 26;  // 5^26 < 2^61
  if (shift >= 63 || five > kLargestFive) return std::nullopt;
  using Wide = boost::uint128_type;
  Wide value = p.m;
  for (int k = 0; k < five; ++k) value *= 5;
  value <<= shift;
  if (value > static_cast<Wide>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  const auto word = static_cast<std::int64_t>(value);
  return p.negative ? -word : word;
}

// The line times 2^a 5^b, the least powers that make every number whole; none where a number
// takes the general way.
std::optional<ScaledLine> scaledByPowers(const std::vector<Source>& line) {
  std::vector<Powers> powers;
  powers.reserve(line.size());
  int a = 0;
  int b = 0;
  for (const Source& source : line) {
    const std::optional<Powers> p = powersOf(source);
    if (!p) return std::nullopt;
    if (p->m != 0) {
      a = std::max(a, -p->two);
      b = std::max(b, -p->five);
    }
    powers.push_back(*p);
  }
  ScaledLine scaled{.words = {},
                    .big = {},
                    .scale = (cpp_int(1) << static_cast<unsigned>(a)) *
                             pow(cpp_int(5), static_cast<unsigned>(b))};
  scaled.words.reserve(line.size());
  for (const Powers& p : powers) {
    const std::optional<std::int64_t> word =
        p.m == 0 ? std::optional<std::int64_t>(0) : inWord(p, p.two + a, p.five + b);
    if (word) {
      scaled.words.push_back(*word);
      continue;
    }
    // One number too large for a word: the whole line as big integers.
    scaled.big.clear();
    for (const Powers& q : powers) {
      cpp_int value = q.m;
      value <<= static_cast<unsigned>(q.m == 0 ? 0 : q.two + a);
      if (q.m != 0 && q.five + b > 0) value *= pow(cpp_int(5), static_cast<unsigned>(q.five + b));
      scaled.big.push_back(q.negative ? cpp_int(-value) : value);
    }
    scaled.words.clear();
    return scaled;
  }
  return scaled;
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

IntegerRow::IntegerRow(std::vector<std::int64_t> words)
    : size_(words.size()), words_(std::move(words)) {}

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
  bool costs = true;
  const bool read = readSources(problem, [&](const std::vector<Source>& line) {
    std::optional<std::vector<Rational>> values = exactValues(line);
    if (!values) return false;
    if (std::exchange(costs, false)) {
      exact.cost = *std::move(values);
    } else {
      exact.rhs.push_back(std::move(values->back()));
      values->pop_back();
      exact.matrix.push_back(*std::move(values));
    }
    return true;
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
  bool costs = true;
  const bool read = readSources(problem, [&](const std::vector<Source>& line) {
    const bool isCost = std::exchange(costs, false);
    if (std::optional<ScaledLine> quick = scaledByPowers(line)) {
      if (isCost) {
        scaled.costScale = std::move(quick->scale);
        scaled.cost = std::move(*quick).all();
      } else {
        scaled.rhs.push_back(quick->takeLast());
        if (quick->big.empty()) {
          scaled.matrix.emplace_back(std::move(quick->words));
        } else {
          scaled.matrix.emplace_back(std::move(quick->big));
        }
      }
      return true;
    }
    std::optional<std::vector<Rational>> values = exactValues(line);
    if (!values) return false;
    if (isCost) {
      setScaledCost(*values, scaled);
    } else {
      const Rational rhs = std::move(values->back());
      values->pop_back();
      appendScaledRow(*values, rhs, scaled);
    }
    return true;
  });
  if (!read) return std::nullopt;
  return scaled;
}

}  // namespace dsimplex
