#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "report/output.h"

namespace dsimplex {
namespace {

std::string format(float value, int width) {
  char text[kMaxNumberText + 8];
  return std::string(text, formatFixed2(value, width, text));
}

TEST(NumberText, CaseTable) {
  const float largest = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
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
    EXPECT_EQ(format(c.value, 0), c.text) << "bits " << std::bit_cast<std::uint32_t>(c.value);
  }
}

TEST(NumberText, RightAlignsWithoutCutting) {
  EXPECT_EQ(format(0.0f, 6), "  0.00");
  EXPECT_EQ(format(-0.0f, 6), "  0.00");
  EXPECT_EQ(format(-2.5f, 6), " -2.50");
  EXPECT_EQ(format(105.0f, 6), "105.00");
  EXPECT_EQ(format(-100.0f, 6), "-100.00");
  EXPECT_EQ(format(std::numeric_limits<float>::infinity(), 6), "   inf");
  EXPECT_EQ(format(std::numeric_limits<float>::quiet_NaN(), 6), "   nan");
}

// The number text the slow way: the exact decimal expansion of the value, then rounding done
// on its digits.
std::string exactFixed2(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[512];
  // As many decimals as the value has fractional bits (149 at most): its exact expansion.
  int exponent = 0;
  std::frexp(value, &exponent);
  const int decimals = std::clamp(24 - exponent, 3, 149);
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(double{value}),
                                  std::chars_format::fixed, decimals)
                        .ptr;
  std::string digits(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1);
  const auto increment = [](std::string& number) {
    std::size_t i = number.size();
    while (i > 0 && number[i - 1] == '9') number[--i] = '0';
    if (i == 0) {
      number.insert(number.begin(), '1');
    } else {
      ++number[i - 1];
    }
  };
  std::string text;
  if (whole.size() >= 18) {
    const bool up = whole[17] >= '5';
    std::string kept = whole.substr(0, 17);
    if (up) increment(kept);
    text = kept + std::string(whole.size() - 17, '0') + ".00";
  } else {
    std::string hundredths = whole + fraction.substr(0, 2);
    if (fraction[2] >= '5') increment(hundredths);
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    text = hundredths.substr(0, hundredths.size() - 2) + "." +
           hundredths.substr(hundredths.size() - 2);
  }
  return (value < 0 ? "-" : "") + text;
}

// The cells of `values` as one block, and each one alone, split at their bars (a number has
// none), so that both ways of writing a cell are compared.
std::vector<std::string> blockCells(const std::vector<float>& values) {
  std::string text;
  Output out(text);
  out.cells(values.data(), values.size());
  for (const float value : values) out.cell(value);
  EXPECT_TRUE(out.flush());
  std::vector<std::string> cells;
  for (std::size_t start = 0, bar = 0; (bar = text.find('|', start)) != std::string::npos;
       start = bar + 1) {
    cells.push_back(text.substr(start, bar + 1 - start));
  }
  return cells;
}

std::string padded(const std::string& text) {
  return std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text + " |";
}

TEST(NumberText, MatchesTheExactDigitsOnMillionsOfFloats) {
  std::mt19937 engine(12345);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_int_distribution<std::int32_t> eighths(-8'000'000, 8'000'000);
  std::uniform_real_distribution<double> large(1e16, 1e19);
  std::uniform_real_distribution<double> cells(-120.0, 1100.0);
  std::uniform_real_distribution<double> wideExponent(2.0, 9.5);
  // Each side of the limits of the cell paths: six characters up to 999.99 and down to -99.99,
  // digit pairs below 1e9 and the general formatter from there.
  const float limits[] = {999.995f, -99.995f, 1000.0f, -100.0f, 1e9f, -1e9f};
  int failures = 0;
  std::vector<float> values;
  for (int i = 0; i < 2'000'000 && failures < 10; ++i) {
    float value = 0.0f;
    switch (i % 6) {
      case 0:  // every kind of float, subnormals, infinities and nans included
        value = std::bit_cast<float>(anyBits(engine));
        break;
      case 1:  // exact ties: multiples of 1/8 end in 0.125, 0.375, 0.625 or 0.875
        value = static_cast<float>(eighths(engine)) / 8.0f;
        break;
      case 2:  // around 1e17, where the 17-digit rule begins
        value = static_cast<float>(large(engine)) * ((i & 8) != 0 ? -1.0f : 1.0f);
        break;
      case 3:  // wider cells, from 100 to past 1e9, of either sign
        value = static_cast<float>(std::pow(10.0, wideExponent(engine))) *
                ((i & 16) != 0 ? -1.0f : 1.0f);
        break;
      case 4:  // the floats next to the limits
        value = limits[static_cast<std::size_t>(i / 6) % std::size(limits)];
        for (int step = (i / 36) % 8; step > 0; --step) {
          value = std::nextafter(value, (i & 64) != 0 ? 0.0f : 2 * value);
        }
        break;
      default:  // the cells of a table, both sides of six characters
        value = static_cast<float>(cells(engine));
        break;
    }
    values.push_back(value);
    if (values.size() < 1500 && i + 1 < 2'000'000) continue;  // blocks longer than one pass
    const std::vector<std::string> written = blockCells(values);
    ASSERT_EQ(written.size(), 2 * values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
      const std::string expected = exactFixed2(values[k]);
      const std::string actual = format(values[k], 0);
      const std::string& cell = written[k];
      const std::string& single = written[values.size() + k];
      if (actual != expected || cell != padded(expected) || single != cell) {
        ++failures;
        ADD_FAILURE() << "bits " << std::bit_cast<std::uint32_t>(values[k]) << ": expected "
                      << expected << ", formatted " << actual << ", cell \"" << cell
                      << "\", single cell \"" << single << '"';
      }
    }
    values.clear();
  }
}

}  // namespace
}  // namespace dsimplex
