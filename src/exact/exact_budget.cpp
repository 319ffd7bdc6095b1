#include "exact/exact_budget.h"

#include <algorithm>

namespace dsimplex {

namespace {

// The limbs of a numerator or a denominator, read in place: the public accessors copy.
std::size_t bitsOf(const boost::multiprecision::cpp_int& integer) {
  return std::size_t{integer.backend().size()} * 64;
}

}  // namespace

bool ExactBudget::chargeUnits(std::uint64_t units) {
  if (spent_ || units > left_) {
    spent_ = true;
    left_ = 0;
    return false;
  }
  left_ -= units;
  return true;
}

bool ExactBudget::charge(const Rational& value) {
  const auto& fraction = value.backend().data();
  const std::size_t numerator = bitsOf(fraction.numerator());
  const std::size_t denominator = bitsOf(fraction.denominator());
  if (std::max(numerator, denominator) > kMaxExactBits) {
    spent_ = true;
    return false;
  }
  return chargeUnits(1 + (numerator + denominator) / 256);
}

}  // namespace dsimplex
