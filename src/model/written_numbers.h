// The numbers of a problem as its file writes them, kept only where a text's value is not
// exactly the float the method uses ("0.1", "1e99999"), so that most files keep nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/limits.h"

namespace dsimplex {

/// A decimal as written: (negative ? -1 : 1) * digits * 10^exponent, the digits without leading
/// or trailing zeros. The exponent saturates at +-kWrittenExponentLimit, far beyond exact work.
struct WrittenDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

struct WrittenNumbers {
  /// The place of each kept number in file order: the costs from 0, then each row's entries
  /// followed by its right-hand side. Ascending.
  std::vector<std::size_t> places;
  std::vector<WrittenDecimal> decimals;  ///< one per place
  bool complete = true;                  ///< false once a limit above was reached
};

}  // namespace dsimplex
