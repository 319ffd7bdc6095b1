// The numbers of a problem as its file writes them, kept only where a text's value is not
// exactly the float the method uses ("0.1", "1e99999"), so that most files keep nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dsimplex {

/// A decimal as written: (negative ? -1 : 1) * digits * 10^exponent, the digits without leading
/// or trailing zeros. The exponent saturates at +-kWrittenExponentLimit, far beyond exact work.
struct WrittenDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

inline constexpr std::int64_t kWrittenExponentLimit = 1'000'000'000;
/// What one problem keeps at most: beyond it, Problem::written is incomplete and no exact value
/// is known. Each kept number costs its digits and some 48 bytes.
inline constexpr std::size_t kWrittenNumberLimit = 100'000;
inline constexpr std::size_t kWrittenDigitLimit = 4'000'000;
/// A single number of more digits than this makes the problem incomplete as well.
inline constexpr std::size_t kWrittenNumberDigitLimit = 10'000;

struct WrittenNumbers {
  /// The place of each kept number in file order: the costs from 0, then each row's entries
  /// followed by its right-hand side. Ascending.
  std::vector<std::size_t> places;
  std::vector<WrittenDecimal> decimals;  ///< one per place
  bool complete = true;                  ///< false once a limit above was reached
};

}  // namespace dsimplex
