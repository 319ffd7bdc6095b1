// The number text of the reports: fixed point with two decimals of the exact binary value,
// rounded half away from zero; a zero of either sign has no sign, -0.001 prints as -0.00.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dsimplex {

/// The longest text formatFixed2 writes: sign, 39 digits of the largest float, ".00".
inline constexpr std::size_t kMaxNumberText = 43;

/// Writes `value` right-aligned in `width` characters (wider when it needs more) at `out`, which
/// has room for kMaxNumberText bytes or `width`, whichever is more; returns the end of the text.
/// Magnitudes of 1e17 and more keep 17 significant digits, the 17th rounded half up, and zeros
/// after them. Infinities print as "inf" and "-inf", every value that is not a number as "nan".
char* formatFixed2(float value, int width, char* out);

// The fast path for table cells, inline because it is the report's hot loop.

/// "00", "01", ... "99" as two-byte words, the tens digit in the low byte.
inline constexpr std::array<std::uint16_t, 100> kDigitPairWords = [] {
  std::array<std::uint16_t, 100> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[i] = static_cast<std::uint16_t>(('0' + i / 10) | (('0' + i % 10) << 8));
  }
  return pairs;
}();

/// The first four characters of a six-character number as four-byte words, first character in
/// the low byte: "  0." to "999." for the whole parts from 0 to 999, then " -0." to "-99." at 1000
/// to 1099 for the whole parts of negative values.
inline constexpr std::array<std::uint32_t, 1100> kWholePartWords = [] {
  std::array<std::uint32_t, 1100> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool negative = i >= 1000;
    std::size_t whole = negative ? i - 1000 : i;
    char text[4] = {' ', ' ', ' ', '.'};
    int at = 2;
    do {
      text[at--] = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    if (negative) text[at] = '-';
    for (int k = 3; k >= 0; --k) words[i] = (words[i] << 8) | static_cast<unsigned char>(text[k]);
  }
  return words;
}();

/// The common case of formatFixed2(value, 6, ...), split in two steps so that the first, free
/// of branches, vectorises over a row of cells. A code holds the index of the whole part in
/// kWholePartWords and, in its low 7 bits, the hundredths; kNotSixCharacters marks a value whose
/// text does not fit six characters ("-99.99" to "999.99"), for which formatFixed2 must be used.
inline constexpr std::uint32_t kNotSixCharacters = 0xFFFFFFFFu;

inline std::uint32_t sixCharacterCode(float value) {
  // Integer tests on the bits and selects only: a branch would stop the loop from vectorising.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t magnitudeBits = bits & 0x7FFFFFFFu;
  const bool small = magnitudeBits < 0x447A0000u;  // below 1000.0f; never a nan or an infinity
  const float magnitude = std::bit_cast<float>(small ? magnitudeBits : 0u);
  // A float times 100 is exact in double, and adding one half to it below 1e5 is exact too (or
  // stays below 1), so truncating rounds the exact value half away from zero.
  const double hundredths = static_cast<double>(magnitude) * 100.0;
  const auto rounded = static_cast<std::uint32_t>(
      static_cast<std::int32_t>(hundredths + 0.5));  // NOLINT(bugprone-incorrect-roundings)
  const std::uint32_t negative = (bits >> 31) & (magnitudeBits != 0 ? 1u : 0u);  // -0 is not
  const std::uint32_t limit = small ? 100000u - negative * 90000u : 0u;
  const std::uint32_t whole = rounded / 100;
  const std::uint32_t code = ((whole + negative * 1000) << 7) | (rounded - whole * 100);
  return rounded < limit ? code : kNotSixCharacters;
}

/// The six characters of a code other than kNotSixCharacters, in the six low bytes of the
/// result, the first character lowest. Table look-ups rather than branches: in a tableau,
/// zeros, positive and negative values alternate unpredictably.
inline std::uint64_t sixCharacterText(std::uint32_t code) {
  return kWholePartWords[code >> 7] | (std::uint64_t{kDigitPairWords[code & 0x7Fu]} << 32);
}

/// The longest table cell writeCell writes.
inline constexpr std::size_t kMaxCell = kMaxNumberText + 2;

/// A table cell, "%6.2f%c|": the number of `value`, whose code from sixCharacterCode is `code`,
/// then `mark`, then a bar. Returns the end of the cell.
inline char* writeCell(char* out, float value, std::uint32_t code, char mark) {
  if (code == kNotSixCharacters) {
    char* end = formatFixed2(value, 6, out);
    end[0] = mark;
    end[1] = '|';
    return end + 2;
  }
  // One eight-byte store: the six characters, the mark and the bar.
  const std::uint64_t cell = sixCharacterText(code) |
                             (std::uint64_t{static_cast<unsigned char>(mark)} << 48) |
                             (std::uint64_t{'|'} << 56);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &cell, 8);
  } else {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(cell >> (8 * i));
  }
  return out + 8;
}

}  // namespace dsimplex
