/*
 * Checks two texts of an exact rational number: the reduced fraction and the value rounded to two
 * decimals. Each test walks a table of values beside their expected text and compares them one by
 * one, with the expected text naming the case that fails.
 */
#include "report/fraction_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dsimplex {
namespace {

TEST(FractionText, CaseTable) {
  using boost::multiprecision::cpp_int;
  // Too wide for a built-in integer, so a numerator or denominator of this size must print at its
  // full 61 digits.
  const cpp_int twoTo200 = cpp_int(1) << 200;
  const std::string digitsOf2To200 =
      "1606938044258990275541962092341162602522202993782792835301376";
  const struct {
    Rational value;
    std::string text;
  } cases[] = {
      {Rational(0), "0"},
      {-Rational(0), "0"},
      {Rational(3, 4) - Rational(3, 4), "0"},
      {Rational(-4), "-4"},
      {Rational(12), "12"},
      {Rational(10, 3), "10/3"},
      {Rational(-7, 2), "-7/2"},
      {Rational(6) / -4, "-3/2"},  // reduced, the sign on the numerator
      {Rational(-14) / -21, "2/3"},
      {Rational(24, 8), "3"},
      {Rational(1, 1000000007), "1/1000000007"},
      {Rational(twoTo200), digitsOf2To200},
      {Rational(-twoTo200, 243), "-" + digitsOf2To200 + "/243"},
      {Rational(243, twoTo200), "243/" + digitsOf2To200},
  };
  for (const auto& c : cases) EXPECT_EQ(fractionText(c.value), c.text) << c.text;
}

// Half away from zero, as the reports round a float; a small negative keeps its sign.
TEST(TwoDecimalsText, CaseTable) {
  // The tie 1/200 is exactly 0.005 and goes up to 0.01, while 1/201 is about 0.004975 and falls to
  // 0.00.
  const struct {
    Rational value;
    const char* text;
  } cases[] = {
      {Rational(0), "0.00"},
      {Rational(52, 3), "17.33"},
      {Rational(-52, 3), "-17.33"},
      {Rational(1, 200), "0.01"},
      {Rational(-1, 200), "-0.01"},
      {Rational(1, 201), "0.00"},
      {Rational(-1, 1000), "-0.00"},
      {Rational(2005, 1000), "2.01"},
      {Rational(36000000), "36000000.00"},
      {Rational(999, 1000), "1.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(twoDecimalsText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace dsimplex
