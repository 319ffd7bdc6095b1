// The few pieces that the WebAssembly (wasm32-wasi) build needs beside the program, since its
// libraries lack them: float std::from_chars, the stack protector's guard, and the handler that
// Boost calls in place of a throw (the C++ library there is built without exceptions).
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/wasi/charconv.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the decimal subject that from_chars reads at `first`: [-] digits [. digits]
// [e [+-] digits], with at least one digit before the exponent; `first` when there is none.
// `nonZero` tells whether a digit before the exponent is not 0.
const char* decimalEnd(const char* first, const char* last, bool& nonZero) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  bool digits = false;
  nonZero = false;
  const auto takeDigits = [&] {
    for (; p != last && isDigit(*p); ++p) {
      digits = true;
      nonZero |= *p != '0';
    }
  };
  takeDigits();
  if (p != last && *p == '.') {
    ++p;
    takeDigits();
  }
  if (!digits) return first;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* exponent = p + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    if (exponent != last && isDigit(*exponent)) {
      for (p = exponent; p != last && isDigit(*p); ++p) {
      }
    }
  }
  return p;
}

}  // namespace

namespace std {

// Decimal subjects only: the program reads no other. strtof rounds correctly and runs in the C
// locale, which the program never leaves.
from_chars_result from_chars(const char* first, const char* last, float& value,
                             chars_format /*format*/) {
  bool nonZero = false;
  const char* const end = decimalEnd(first, last, nonZero);
  if (end == first) return {first, errc::invalid_argument};
  const string subject(first, end);
  const float parsed = strtof(subject.c_str(), nullptr);
  if (isinf(parsed) || (parsed == 0.0f && nonZero)) return {end, errc::result_out_of_range};
  value = parsed;
  return {end, errc{}};
}

}  // namespace std

#endif

#if defined(__wasi__)

#include <boost/throw_exception.hpp>

// Debian's compiler runtime for wasm32 is built with the stack protector, which wasi-libc does
// not provide.
extern "C" {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names the runtime calls
std::uintptr_t __stack_chk_guard = 0x5a17c0de;
// NOLINTNEXTLINE(bugprone-reserved-identifier)
[[noreturn]] void __stack_chk_fail() { std::abort(); }
}

// With no exceptions, a Boost error ends the run with its message and the status of a crash.
namespace boost {
void throw_exception(const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  std::abort();
}
void throw_exception(const std::exception& error, const boost::source_location& /*where*/) {
  throw_exception(error);
}
}  // namespace boost

#endif
