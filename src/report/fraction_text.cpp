#include "report/fraction_text.h"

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

}  // namespace dsimplex
