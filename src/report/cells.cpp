#include "report/cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "common/hot_loop.h"

namespace dsimplex {

namespace {

constexpr double kWideMagnitude = 1e9;  // wide cells below it take the digit pairs directly

// A six-character cell is put together from two eight-byte halves, each zero where the other
// has its characters, so that one bitwise or of the two gives the whole cell in any byte order.
using CellHalf = std::array<char, 8>;

// The first half: the first four characters of the number, "  0." to "999." for the whole
// parts from 0 to 999, then " -0." to "-99." at 1000 to 1099 for those of negative values.
constexpr auto kWholeParts = [] {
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

// The second half: the hundredths "00" to "99", the blank for the mark and the bar.
constexpr auto kHundredthsParts = [] {
  std::array<CellHalf, 100> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto tens = static_cast<char>('0' + i / 10);
    const auto units = static_cast<char>('0' + i % 10);
    parts[i] = {0, 0, 0, 0, tens, units, ' ', '|'};
  }
  return parts;
}();

// Above every index in kWholeParts, and a bit none of them has: the code of a cell whose text
// does not fit six characters ("-99.99" to "999.99").
constexpr std::uint32_t kWideCell = 2048;
static_assert(kWholeParts.size() <= kWideCell);

// The code of a cell: the indices of its two halves in kWholeParts and kHundredthsParts, or
// kWideCell for the whole part of a wide one.
struct CellCode {
  std::uint32_t whole;
  std::uint32_t hundredths;
};

// The codes of a block of cells.
struct BlockCodes {
  std::uint32_t whole[kCellBlock];
  std::uint32_t hundredths[kCellBlock];
};

// Free of branches, so that the loop over a block vectorises: integer tests on the bits and
// selects only.
CellCode cellCode(float value) {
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

void putCode(BlockCodes& codes, std::size_t i, float value) {
  const CellCode code = cellCode(value);
  codes.whole[i] = code.whole;
  codes.hundredths[i] = code.hundredths;
}

// The eight characters of a cell that is not wide, as one bitwise or of its two halves.
char* putSixCharacterCell(char* out, CellCode code) {
  std::uint64_t whole = 0;
  std::uint64_t hundredths = 0;
  std::memcpy(&whole, kWholeParts[code.whole].data(), 8);
  std::memcpy(&hundredths, kHundredthsParts[code.hundredths].data(), 8);
  const std::uint64_t cell = whole | hundredths;
  std::memcpy(out, &cell, 8);
  return out + 8;
}

// The end of a wide cell: the blank that a mark replaces, then the bar.
void putCellEnd(char* out) {
  out[0] = ' ';
  out[1] = '|';
}

// A cell whose number does not fit six characters: digit pairs up to nine whole digits, the
// general formatter beyond. Same text as formatFixed2(value, 6, ...), then " |". Rare, and kept
// out of line: inlined into the loop over a block, it made that loop slower.
[[gnu::noinline]] char* writeWideCell(char* out, float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (!(magnitude < kWideMagnitude)) {  // nans and infinities too
    char* const end = formatFixed2(value, 6, out);
    putCellEnd(end);
    return end + 2;
  }
  // Below 1e9 the hundredths stay below 2^52, so adding one half is exact and truncating rounds
  // the exact value half away from zero.
  const auto rounded =
      static_cast<std::uint64_t>(magnitude * 100.0 + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  int length = value < 0.0f ? 5 : 4;  // sign (not for -0), a whole digit, point, hundredths
  for (std::uint64_t power = 1000; power <= rounded; power *= 10) ++length;
  out = std::fill_n(out, std::max(6 - length, 0), ' ');
  char* const end = out + length;
  putCellEnd(end);
  char* const first = detail::putHundredthsBackward(rounded, end);
  if (value < 0.0f) first[-1] = '-';
  return end + 2;
}

// Writes the cells of a block from their codes, the one at `markAt` marked: "*" replaces the
// blank before its bar. The value of a cell, needed only for the few wider than six characters,
// is values[columns[i]], or values[i] without columns. Each group of kCellGroup cells is tested
// for a wide or marked one once.
char* writeFromCodes(char* out, const BlockCodes& codes, std::size_t count, std::size_t markAt,
                     const float* values, const std::uint32_t* columns) {
  const auto sixCharacters = [&](std::size_t i) {
    out = putSixCharacterCell(out, {codes.whole[i], codes.hundredths[i]});
  };
  const auto eachCell = [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      if (codes.whole[i] != kWideCell) {
        sixCharacters(i);
      } else {
        out = writeWideCell(out, columns != nullptr ? values[columns[i]] : values[i]);
      }
      if (i == markAt) out[-2] = '*';
    }
  };
  std::size_t first = 0;
  for (; first + kCellGroup <= count; first += kCellGroup) {
    std::uint32_t indices = 0;  // without the bit of kWideCell when every cell fits
    for (std::size_t i = first; i < first + kCellGroup; ++i) indices |= codes.whole[i];
    if ((indices & kWideCell) != 0 || markAt - first < kCellGroup) {
      eachCell(first, first + kCellGroup);
    } else {
      for (std::size_t i = first; i < first + kCellGroup; ++i) sixCharacters(i);
    }
  }
  eachCell(first, count);
  return out;
}

}  // namespace

// The codes in a loop that vectorises, then the text. The row through column indices has a loop
// of its own, vectorised apart.
DSIMPLEX_HOT_LOOP char* writeCellBlock(char* out, const float* values, std::size_t count,
                                       std::size_t markAt) {
  BlockCodes codes;
  for (std::size_t i = 0; i < count; ++i) putCode(codes, i, values[i]);
  return writeFromCodes(out, codes, count, markAt, values, nullptr);
}

DSIMPLEX_HOT_LOOP char* writeCellBlock(char* out, const float* values, const std::uint32_t* columns,
                                       std::size_t count, std::size_t markAt) {
  BlockCodes codes;
  for (std::size_t i = 0; i < count; ++i) putCode(codes, i, values[columns[i]]);
  return writeFromCodes(out, codes, count, markAt, values, columns);
}

char* writeCell(char* out, float value) {
  const CellCode code = cellCode(value);
  return code.whole != kWideCell ? putSixCharacterCell(out, code) : writeWideCell(out, value);
}

}  // namespace dsimplex
