#include "exact/exact_budget.h"

#include <algorithm>

namespace dsimplex {

namespace {

// The 64-bit limbs of a numerator or a denominator, read in place: the public accessors copy.
std::size_t limbsOf(const boost::multiprecision::cpp_int& integer) {
  return std::size_t{integer.backend().size()};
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
  const std::size_t numerator = limbsOf(fraction.numerator());
  const std::size_t denominator = limbsOf(fraction.denominator());
  if (std::max(numerator, denominator) * 64 > kMaxExactBits) {
    spent_ = true;
    return false;
  }
  // A fraction of one limb over one costs a unit; larger ones the square of their size, as the
  // products and the common divisor that make them take time of that order.
  const std::size_t limbs = numerator + denominator;
  return chargeUnits(limbs * limbs / 4);
}

}  // namespace dsimplex
