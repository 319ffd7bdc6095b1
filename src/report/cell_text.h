// Table cells, "%6.2f" of a number, a mark character and a bar, written from small character
// tables. Internal to the output code; everything else prints cells through Output.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "report/number_text.h"

namespace dsimplex::detail {

/// "00" to "99", two characters each.
inline constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "4748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293"
    "949596979899";

inline void putPair(char* out, std::uint64_t pair) { std::memcpy(out, kDigitPairs + 2 * pair, 2); }

/// The end of an unmarked cell: the blank that a mark replaces, then the bar.
inline void putCellEnd(char* out) {
  out[0] = ' ';
  out[1] = '|';
}

/// A six-character cell is put together from two eight-byte halves, each zero where the other
/// has its characters, so that one bitwise or of the two gives the whole cell in any byte order.
using CellHalf = std::array<char, 8>;

/// The first half: the first four characters of the number, "  0." to "999." for the whole
/// parts from 0 to 999, then " -0." to "-99." at 1000 to 1099 for those of negative values.
inline constexpr auto kWholeParts = [] {
  std::array<CellHalf, 1100> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool negative = i >= 1000;
    std::size_t whole = negative ? i - 1000 : i;
    parts[i] = {' ', ' ', ' ', '.'};
    std::size_t at = 2;
    do {
      parts[i][at--] = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    if (negative) parts[i][at] = '-';
  }
  return parts;
}();

/// The second half: the hundredths "00" to "99", the blank for the mark and the bar.
inline constexpr auto kHundredthsParts = [] {
  std::array<CellHalf, 100> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i] = {0, 0, 0, 0, kDigitPairs[2 * i], kDigitPairs[2 * i + 1], ' ', '|'};
  }
  return parts;
}();

/// The six-character number of a cell, split in two steps so that the first, free of branches,
/// vectorises over a row of cells: the indices of its two halves in kWholeParts and
/// kHundredthsParts, the whole index kWideCell for a value whose text does not fit six
/// characters ("-99.99" to "999.99").
struct CellIndices {
  std::uint32_t whole;
  std::uint32_t hundredths;
};

/// Above every index in kWholeParts, and a bit none of them has.
inline constexpr std::uint32_t kWideCell = 2048;
static_assert(kWholeParts.size() <= kWideCell);

inline CellIndices sixCharacterIndices(float value) {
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
  // rounded / 100 in 32-bit products, exact up to 100000, which rounded never passes.
  const std::uint32_t whole = ((rounded >> 2) * 5243u) >> 17;
  return {rounded < limit ? whole + negative * 1000 : kWideCell, rounded - whole * 100};
}

/// The longest cell writeCell writes: the longest number text, the mark and the bar.
inline constexpr std::size_t kMaxCell = kMaxNumberText + 2;

/// A cell whose number does not fit six characters: digit pairs up to nine whole digits, the
/// general formatter beyond. Same text as formatFixed2(value, 6, ...), then " |".
char* writeWideCell(char* out, float value);

/// The eight characters of a cell that is not wide.
inline void putSixCharacterCell(char* out, CellIndices indices) {
  std::uint64_t whole = 0;
  std::uint64_t hundredths = 0;
  std::memcpy(&whole, kWholeParts[indices.whole].data(), 8);
  std::memcpy(&hundredths, kHundredthsParts[indices.hundredths].data(), 8);
  const std::uint64_t cell = whole | hundredths;
  std::memcpy(out, &cell, 8);
}

/// A cell "%6.2f |" of `value`; returns its end.
inline char* writeCell(char* out, float value) {
  const CellIndices indices = sixCharacterIndices(value);
  if (indices.whole == kWideCell) return writeWideCell(out, value);
  putSixCharacterCell(out, indices);
  return out + 8;
}

/// The one way a cell is marked: `mark` replaces the blank before the bar of the cell that
/// ends at `end`.
inline void markCell(char* end, char mark) { end[-2] = mark; }

}  // namespace dsimplex::detail
