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
  // A fraction of one limb over one costs a unit; each further limb, which the operation read or
  // wrote and which the result keeps in memory, one more.
  return chargeUnits(numerator + denominator - 1);
}

}  // namespace dsimplex
