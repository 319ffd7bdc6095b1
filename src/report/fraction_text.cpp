#include "report/fraction_text.h"

#include <cmath>

namespace dsimplex {

std::string fractionText(const Rational& value) {
  // A cpp_rational is kept reduced with a positive denominator, and 0 has no sign.
  std::string text = boost::multiprecision::numerator(value).str();
  const auto denominator = boost::multiprecision::denominator(value);
  if (denominator != 1) {
    text += '/';
    text += denominator.str();
  }
  return text;
}

std::string twoDecimalsText(const Rational& value) {
  using boost::multiprecision::cpp_int;
  const cpp_int numerator = boost::multiprecision::numerator(value);
  const cpp_int denominator = boost::multiprecision::denominator(value);
  const bool negative = numerator < 0;
  // Hundredths, half away from zero: (200 |n| + d) / (2 d), truncated.
  const cpp_int hundredths =
      (200 * (negative ? cpp_int(-numerator) : numerator) + denominator) / (2 * denominator);
  std::string digits = hundredths.str();
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return (negative ? "-" : "") + digits;
}

std::string twoDecimalsText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return twoDecimalsText(Rational(value));
}

}  // namespace dsimplex
