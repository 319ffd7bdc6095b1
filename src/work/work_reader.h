// A student's own work, as written by hand or pasted from a report: the tableaux in order, each
// cell at the exact value of its text, and the verdict line if there is one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/pivot_choice.h"
#include "numbers/rational.h"

namespace dsimplex {

/// One number as written, or "?" for a cell not filled yet.
struct WrittenCell {
  bool filled = false;
  Rational value;       ///< the exact value of the text
  int decimals = -1;    ///< digits after the decimal point; -1 for an integer or a fraction
  bool marked = false;  ///< "*" after it: the student's pivot
  std::string text;     ///< as written, without the mark
  std::size_t line = 0;
  std::size_t column = 0;  ///< of its first character, counted in characters from 1
};

/// A row of a tableau: a basic variable's row, or the Z row with Z in place of Bi and the
/// evaluation entries in place of the entries.
struct WrittenRow {
  std::string name;                  ///< as written: "x3", "Z" or "?"
  std::optional<std::size_t> basic;  ///< the basic column, from 0; none for Z and "?"
  std::optional<WrittenCell> ci;     ///< absent when the tableau's rows have no Ci
  WrittenCell bi;                    ///< Bi, or Z in the Z row
  std::vector<std::optional<WrittenCell>> entries;  ///< one per column; none where not shown
  std::size_t line = 0;
};

struct WrittenTableau {
  std::vector<WrittenRow> rows;
  WrittenRow z;
  std::string label;                 ///< "[k]" when one came before it
  std::vector<WrittenCell> x;        ///< an "X=(...)" line after it, one value per column
  std::optional<WrittenCell> zLine;  ///< a "Z=..." line after it
};

/// A value of the answer in the LP's terms, "x = 3", written after the last tableau.
struct WrittenAnswer {
  std::string name;
  WrittenCell value;
};

struct WrittenWork {
  std::vector<WrittenTableau> tableaux;
  std::vector<WrittenAnswer> answer;
  std::optional<Verdict> verdict;
  std::size_t verdictLine = 0;
};

struct WorkReadError {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string reason;
};

/// Reads a work for a problem of `columnCount` columns: UTF-8 when the bytes are valid UTF-8
/// (a BOM skipped), else Windows-1251.
std::variant<WrittenWork, WorkReadError> readWork(std::string_view bytes, std::size_t columnCount);

}  // namespace dsimplex
