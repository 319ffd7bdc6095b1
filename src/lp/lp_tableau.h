// The simplex tableau of an LP, built by the README's recipes in exact arithmetic and written in
// the program's own problem-file format, with the map from its columns back to the LP.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/limits.h"
#include "lp/lp_model.h"

namespace dsimplex::lp {

/// How an LP variable stands in the tableau.
enum class VariableForm {
  Shifted,   ///< x = shift + x', x' >= 0 (shift 0: x itself)
  Mirrored,  ///< x = shift - x', x' >= 0: only an upper bound
  Free,      ///< x = x+ - x-
  Fixed,     ///< x = shift, no column
};

struct VariableColumns {
  VariableForm form = VariableForm::Shifted;
  Rational shift;            ///< the lower bound, the upper bound or the fixed value
  std::size_t column = 0;    ///< x' or x+; none for Fixed
  std::size_t negative = 0;  ///< x-, for Free only
};

/// Where a tableau row comes from.
struct TableauRow {
  bool fromBound = false;  ///< an upper bound's row x' <= u - l rather than a row of the LP
  std::size_t index = 0;   ///< the LP row, or the variable whose bound it is
  bool negated = false;    ///< a >= row (or an = row's >= half) multiplied by -1
};

struct LpTableau {
  std::string problemFile;  ///< the tableau in the program's own file format, ASCII, ends "\n"
  std::vector<VariableColumns> variables;  ///< one per LP variable
  /// For each column before the slacks, the variable it stands for (x' or x+, then the x-).
  std::vector<std::size_t> columnVariable;
  std::vector<TableauRow> rows;  ///< in tableau order; row i's slack is column firstSlack + i
  std::size_t firstSlack = 0;
  /// The objective's constant from the moved variables, in the LP's terms: the LP's objective
  /// is this plus Z for a maximisation, this minus Z for a minimisation.
  Rational objectiveConstant;

  std::size_t columnCount() const { return firstSlack + rows.size(); }
};

struct LpTableauResult {
  std::optional<LpTableau> tableau;
  std::string error;  ///< why there is none: a whole English message, no full stop
};

LpTableauResult buildTableau(const LpModel& model);

/// What each tableau column stands for in the LP's own terms, for the messages: "oats", "a - 1",
/// "c+", "slack of row energy"; in the run's message language.
std::vector<std::string> columnMeanings(const LpModel& model, const LpTableau& tableau);

/// A number as the problem file writes it: exact for a decimal (shortest form, see the README),
/// 40 significant digits of any other fraction.
std::string decimalText(const Rational& value);

}  // namespace dsimplex::lp
