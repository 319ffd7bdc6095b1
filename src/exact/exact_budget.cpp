#include "exact/exact_budget.h"

#include <algorithm>

namespace dsimplex {

bool ExactBudget::chargeUnits(std::uint64_t units) {
  if (spent()) return false;
  if (units > left_) {
    stop_ = ExactStop::Operations;
    return false;
  }
  left_ -= units;
  return true;
}

bool ExactBudget::charge(const Rational& value) {
  if (spent()) return false;
  const auto& fraction = value.backend().data();
  // Read in place (the public accessors copy); a zero numerator takes a bit as any other.
  const std::size_t numerator = std::max<std::size_t>(bitCount(fraction.numerator()), 1);
  const std::size_t denominator = bitCount(fraction.denominator());
  if (std::max(numerator, denominator) > kMaxExactBits) {
    stop_ = ExactStop::Growth;
    return false;
  }
  // A fraction of a 64-bit word over one costs a unit; larger ones the square of their size, as
  // the products and the common divisor that make them take time of that order.
  const std::size_t words = (numerator + 63) / 64 + (denominator + 63) / 64;
  return chargeUnits(words * words / 4);
}

}  // namespace dsimplex
