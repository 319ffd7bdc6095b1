/*
 * Pins down how exact rationals become text and when a printed float counts as showing one.
 * fractionText and twoDecimalsText are compared with literal strings, and printsAs with literal
 * verdicts. The last test joins printing and checking: it rebuilds a fraction from the digits
 * formatFixed2 writes for a float and hands both to printsAs, so the two must agree on rounding.
 */
#include "numbers/fraction_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numbers/number_text.h"

namespace dsimplex {
namespace {

Rational q(long long numerator, long long denominator = 1) { return {numerator, denominator}; }

TEST(FractionText, CaseTable) {
  using boost::multiprecision::cpp_int;
  // Far wider than 64 bits, so a numerator or denominator squeezed through a built-in integer
  // would show.
  const cpp_int twoTo200 = cpp_int(1) << 200;
  const std::string digitsOf2To200 =
      "1606938044258990275541962092341162602522202993782792835301376";
  // A denominator of 1 is not written: 24/8 reduces to 3/1 and gives "3".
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
  // 1/200 is exactly half a hundredth and goes up to 0.01, while 1/201 lies just below and gives
  // 0.00. 999/1000 is 99.9 hundredths, which carries into the whole part as 1.00.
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

TEST(PrintsAs, TwoDecimalsOfTheExactValue) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Unlike twoDecimalsText, which settles a tie one way, printsAs takes either neighbour of a tied
  // exact value. Infinities and NaN match no fraction, however large.
  const struct {
    float printed;
    Rational exact;
    bool prints;
  } cases[] = {
      {0.33333334f, q(1, 3), true},  // 0.33, 1/300 away
      {0.33333334f, q(34, 100), false},
      {2.0049999f, q(2005, 1000), true},  // 2.00, exactly 0.005 away: either neighbour
      {2.0050001f, q(2005, 1000), true},  // 2.01, the other neighbour
      {2.0f, q(2006, 1000), false},       // 2.01 is its text
      {-2.0049999f, q(-2005, 1000), true},
      {-2.0f, q(-2006, 1000), false},
      {0.125f, q(1, 8), true},  // 12.5 hundredths, away from 0: 0.13
      {0.125f, q(12, 100), false},
      {-0.125f, q(-13, 100), true},
      {-0.125f, q(-12, 100), false},
      {-0.001f, 0, true},                 // -0.00
      {1e6f, q(1000000004, 1000), true},  // 1000000.00, 0.004 away
      {16777216.0f, 16777217, false},
      {kInf, 0, false},
      {kInf, Rational(boost::multiprecision::cpp_int(1) << 200), false},
      {-kInf, 0, false},
      {std::numeric_limits<float>::quiet_NaN(), 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printsAs(c.printed, c.exact), c.prints) << c.printed << " as " << c.exact;
  }
}

// The report's own text of a float, read back as a fraction: printsAs accepts it and refuses
// the hundredths on either side.
TEST(PrintsAs, AgreesWithTheReportsText) {
  // The values stay below 1e17, since from 18 whole digits on formatFixed2 keeps only 17 and fills
  // up with zeros.
  for (const float value : {0.125f, -0.125f, 2.675f, 0.005f, -0.005f, 0.0049999999f, 1.005f,
                            -1234.565f, 1e-30f, 99999.995f, 3.4e16f}) {
    char text[kMaxNumberText];
    // Width 0 keeps out padding, which would hide the sign from the front() test below.
    const std::string shown(text, formatFixed2(value, 0, text));
    const std::size_t point = shown.find('.');
    ASSERT_NE(point, std::string::npos) << shown;
    const bool negative = shown.front() == '-';
    // Dropping the point leaves a count of hundredths: "-0.13" becomes "013", then "13", and with
    // the sign -13/100. For "0.00" the erase stops at the last digit, leaving "0" rather than an
    // empty string.
    std::string digits =
        shown.substr(negative ? 1 : 0, point - (negative ? 1 : 0)) + shown.substr(point + 1);
    // A leading 0 would make the digits octal.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const boost::multiprecision::cpp_int hundredths(digits);
    const Rational exact(negative ? Rational(-hundredths, 100) : Rational(hundredths, 100));
    EXPECT_TRUE(printsAs(value, exact)) << shown;
    // The text decides, not the distance to the float: 0.125f prints 0.13, so 0.12 must be refused
    // although it is just as near to 0.125.
    EXPECT_FALSE(printsAs(value, exact + q(1, 100))) << shown;
    EXPECT_FALSE(printsAs(value, exact - q(1, 100))) << shown;
  }
}

}  // namespace
}  // namespace dsimplex
