// Reads an LP written in the CPLEX LP format, as GLPK reads it, into an LpModel, or refuses it
// with one message that names the line and column.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/limits.h"
#include "lp/lp_model.h"

namespace dsimplex::lp {

/// Terms of the objective and the rows together.
inline constexpr std::size_t kMaxTerms = 1000000;
/// The longest name or number, in characters (GLPK's limit).
inline constexpr std::size_t kMaxTokenLength = 255;
/// A number's exponent, as written, lies within -kMaxExponent..kMaxExponent: far beyond what a
/// float tableau holds, and small enough that exact fractions stay cheap (their reduction grows
/// with the square of their digits).
inline constexpr int kMaxExponent = 100;

struct LpReadResult {
  std::optional<LpModel> model;
  /// "line L, column C: WHAT" when the text is refused, without a full stop.
  std::string error;
  std::size_t line = 0;    ///< when refused: L, from 1
  std::size_t column = 0;  ///< when refused: C, from 1
};

LpReadResult readLp(std::string_view text);

/// Whether a text whose first word is `word` starts as an LP text does: with the objective's
/// keyword ("max", "Minimize", "max:") or a comment.
bool looksLikeLpStart(std::string_view word);

}  // namespace dsimplex::lp
