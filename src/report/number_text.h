// The number text of the reports: fixed point with two decimals of the exact binary value,
// rounded half away from zero; a zero of either sign has no sign, -0.001 prints as -0.00.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dsimplex {

/// The longest text formatFixed2 writes: sign, 39 digits of the largest float, ".00".
inline constexpr std::size_t kMaxNumberText = 43;

/// Writes `value` right-aligned in `width` characters (wider when it needs more) at `out`, which
/// has room for kMaxNumberText bytes or `width`, whichever is more; returns the end of the text.
/// Magnitudes of 1e17 and more keep 17 significant digits, the 17th rounded half up, and zeros
/// after them. Infinities print as "inf" and "-inf", every value that is not a number as "nan".
char* formatFixed2(float value, int width, char* out);

namespace detail {

/// The text of `hundredths` / 100 with two decimals, no sign, ending just before `end`; returns
/// its start. The table cells' own path to the same text.
char* putHundredthsBackward(std::uint64_t hundredths, char* end);

}  // namespace detail

}  // namespace dsimplex
