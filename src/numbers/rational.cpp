#include "numbers/rational.h"

#include <cassert>
#include <cmath>
#include <cstdint>

namespace dsimplex {

std::size_t bitCount(const boost::multiprecision::cpp_int& value) {
  return value == 0 ? 0 : std::size_t{boost::multiprecision::msb(abs(value))} + 1;
}

Rational exactValueOf(float value) {
  // Its callers hand on an infinity or a nan as no exact value at all.
  assert(std::isfinite(value));
  int exponent = 0;
  // value = mantissa * 2^exponent with 0.5 <= |mantissa| < 1, subnormals included; 24 bits of
  // the mantissa make it a whole number.
  const float mantissa = std::frexp(value, &exponent);
  const auto whole = static_cast<std::int32_t>(std::ldexp(mantissa, 24));
  exponent -= 24;
  Rational result = whole;
  const boost::multiprecision::cpp_int power = boost::multiprecision::cpp_int(1)
                                               << (exponent < 0 ? -exponent : exponent);
  if (exponent < 0) {
    result /= power;
  } else {
    result *= power;
  }
  return result;
}

}  // namespace dsimplex
