/*
 * Checks the two-decimal text of floats, first unpadded over a table of values, then right-aligned
 * in six columns. Both tests go through one helper and compare whole strings, so a stray space or
 * sign fails.
 */
#include "report/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace dsimplex {
namespace {

// The string is built from the buffer and formatFixed2's result together, so the text needs no
// terminating null.
std::string format(float value, int width) {
  char text[kMaxNumberText + 8];
  return std::string(text, formatFixed2(value, width, text));
}

TEST(NumberText, CaseTable) {
  const float largest = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  // Exact ties round away from zero: 0.125 gives 0.13. Past 17 significant digits zeros follow:
  // 100000007020609536 ends in 540. Negative zero drops its sign, but -0.001 keeps it.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0.00"},
      {-0.0f, "0.00"},
      {-0.001f, "-0.00"},
      {0.005f, "0.00"},  // stored just below 0.005
      {-0.005f, "-0.00"},
      {0.015f, "0.01"},  // stored just below 0.015
      {0.125f, "0.13"},
      {-0.625f, "-0.63"},
      {2.675f, "2.67"},
      {1.5f, "1.50"},
      {-100.0f, "-100.00"},
      {999.99f, "999.99"},
      {1000.0f, "1000.00"},
      {16777215.0f, "16777215.00"},
      {16777216.0f, "16777216.00"},
      {-16777218.0f, "-16777218.00"},
      {1e17f, "99999998430674944.00"},  // the float nearest 1e17 lies below it
      {std::nextafter(1e17f, inf), "100000007020609540.00"},
      {1.2e18f, "1199999981168099300.00"},
      {-3.0e30f, "-2999999894026671200000000000000.00"},
      {largest, "340282346638528860000000000000000000000.00"},
      {std::bit_cast<float>(1u), "0.00"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
      {-std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) {
    // The bits tell apart inputs that share a text, such as 0.0 and -0.0.
    EXPECT_EQ(format(c.value, 0), c.text) << "bits " << std::bit_cast<std::uint32_t>(c.value);
  }
}

TEST(NumberText, RightAlignsWithoutCutting) {
  EXPECT_EQ(format(0.0f, 6), "  0.00");
  EXPECT_EQ(format(-0.0f, 6), "  0.00");
  EXPECT_EQ(format(-2.5f, 6), " -2.50");
  EXPECT_EQ(format(105.0f, 6), "105.00");
  // Seven characters in a width of six: the text overflows rather than losing a digit.
  EXPECT_EQ(format(-100.0f, 6), "-100.00");
  EXPECT_EQ(format(std::numeric_limits<float>::infinity(), 6), "   inf");
  EXPECT_EQ(format(std::numeric_limits<float>::quiet_NaN(), 6), "   nan");
}

}  // namespace
}  // namespace dsimplex
