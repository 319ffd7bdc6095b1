#include "report/fraction_text.h"

namespace dsimplex {

std::string fractionText(const Rational& value) {
  const auto& fraction = value.backend().data();
  std::string text = fraction.numerator().str();
  if (fraction.denominator() != 1) text += "/" + fraction.denominator().str();
  return text;
}

std::string twoDecimalsText(const Rational& value) {
  using boost::multiprecision::cpp_int;
  const auto& fraction = value.backend().data();
  const bool negative = fraction.numerator() < 0;
  const cpp_int magnitude = negative ? cpp_int(-fraction.numerator()) : fraction.numerator();
  // Hundredths, half away from zero: (200 |n| + d) / (2 d), truncated.
  const cpp_int hundredths =
      (200 * magnitude + fraction.denominator()) / (2 * fraction.denominator());
  std::string digits = hundredths.str();
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return (negative ? "-" : "") + digits;
}

}  // namespace dsimplex
