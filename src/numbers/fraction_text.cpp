#include "numbers/fraction_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numbers/number_text.h"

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

bool printsAs(float printed, const Rational& exact) {
  if (!std::isfinite(printed)) return false;
  // The text the report shows, read back: "-12.34" is -1234/100.
  std::array<char, kMaxNumberText> buffer{};
  std::string text(buffer.data(), formatFixed2(printed, 0, buffer.data()));
  const bool negative = text.front() == '-';
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  if (negative) text.erase(0, 1);
  // A leading 0 would make the digits octal to cpp_int.
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  Rational shown(boost::multiprecision::cpp_int(text), 100);
  if (negative) shown = -shown;
  const Rational miss = shown > exact ? Rational(shown - exact) : Rational(exact - shown);
  return miss <= Rational(1, 200);
}

}  // namespace dsimplex
