#include "exact/exact_budget.h"

#include <algorithm>

namespace dsimplex {

namespace {

// The bits of a numerator or a denominator, read in place (the public accessors copy); counted
// as bits, not as the library's limbs, whose size differs from one platform to another.
std::size_t bitsOf(const boost::multiprecision::cpp_int& integer) {
  return integer == 0 ? 1 : std::size_t{boost::multiprecision::msb(abs(integer))} + 1;
}

}  // namespace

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
  const std::size_t numerator = bitsOf(fraction.numerator());
  const std::size_t denominator = bitsOf(fraction.denominator());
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
