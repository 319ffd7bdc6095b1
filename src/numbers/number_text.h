// The number text of the reports: fixed point with two decimals of the exact binary value,
// rounded half away from zero; a zero of either sign has no sign, -0.001 prints as -0.00.
#pragma once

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

namespace detail {

/// "00" to "99", two characters each.
inline constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "4748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293"
    "949596979899";

inline char* putPairBackward(std::uint64_t pair, char* end) {
  end -= 2;
  std::memcpy(end, kDigitPairs + 2 * pair, 2);
  return end;
}

/// Writes the decimal digits of `n` so that they end just before `end`; returns their start.
inline char* putDigitsBackward(std::uint64_t n, char* end) {
  while (n >= 100) {
    end = putPairBackward(n % 100, end);
    n /= 100;
  }
  if (n >= 10) return putPairBackward(n, end);
  *--end = static_cast<char>('0' + n);
  return end;
}

/// The text of `hundredths` / 100 with two decimals, no sign, ending just before `end`; returns
/// its start. The table cells' own path to the same text; inline, as the wide cells of a report
/// call it for every one of them.
inline char* putHundredthsBackward(std::uint64_t hundredths, char* end) {
  end = putPairBackward(hundredths % 100, end);
  *--end = '.';
  return putDigitsBackward(hundredths / 100, end);
}

}  // namespace detail

}  // namespace dsimplex
