// What the WebAssembly build's C++ library lacks and the program uses: std::from_chars for a
// float. Included before every source of that build (see src/CMakeLists.txt), nowhere else.
#pragma once

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000

namespace std {

/// Reads a decimal float as the native library does: correctly rounded, and out of range (with
/// `value` left as it was) when the number rounds to infinity, or to zero from a non-zero digit.
from_chars_result from_chars(const char* first, const char* last, float& value,
                             chars_format format = chars_format::general);

}  // namespace std

#endif
