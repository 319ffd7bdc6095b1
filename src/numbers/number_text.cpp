#include "numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dsimplex {

namespace {

constexpr double kLargeMagnitude = 1e17;  // exact in double
constexpr int kLargeDigits = 17;

char* putTextBackward(std::string_view text, char* end) {
  end -= text.size();
  std::memcpy(end, text.data(), text.size());
  return end;
}

// A float below 1e17 times 100 is exact in double (24 bits times 7) and below 2^64, so the
// rounded hundredths are an exact integer.
char* putFixedBackward(double magnitude, char* end) {
  const double hundredths = magnitude * 100.0;
  const auto truncated = static_cast<std::uint64_t>(hundredths);
  const std::uint64_t rounded =
      truncated + (hundredths - static_cast<double>(truncated) >= 0.5 ? 1 : 0);
  return detail::putHundredthsBackward(rounded, end);
}

// From 1e17 on, floats are integers; their first 17 digits are kept, the 17th rounded half up.
char* putLargeBackward(double magnitude, char* end) {
  char digits[48];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed, 0);
  const int count = static_cast<int>(written.ptr - digits);
  bool carry = digits[kLargeDigits] >= '5';
  for (int i = kLargeDigits; i < count; ++i) digits[i] = '0';
  for (int i = kLargeDigits - 1; carry && i >= 0; --i) {
    carry = digits[i] == '9';
    digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
  }
  end = putTextBackward(".00", end);
  end = putTextBackward(std::string_view(digits, static_cast<std::size_t>(count)), end);
  if (carry) *--end = '1';
  return end;
}

}  // namespace

char* formatFixed2(float value, int width, char* out) {
  char text[kMaxNumberText];
  char* const end = text + kMaxNumberText;
  char* begin = nullptr;
  const double magnitude = std::fabs(static_cast<double>(value));
  if (std::isnan(value)) {
    begin = putTextBackward("nan", end);
  } else if (std::isinf(value)) {
    begin = putTextBackward("inf", end);
  } else if (magnitude < kLargeMagnitude) {
    begin = putFixedBackward(magnitude, end);
  } else {
    begin = putLargeBackward(magnitude, end);
  }
  // Not for -0: a zero prints without a sign, a small negative value as -0.00.
  if (value < 0.0f) *--begin = '-';

  const auto length = static_cast<int>(end - begin);
  for (int pad = width - length; pad > 0; --pad) *out++ = ' ';
  std::memcpy(out, begin, static_cast<std::size_t>(length));
  return out + length;
}

}  // namespace dsimplex
