// Loads a problem file into a Problem, and refuses a file whose numbers the solver could not use
// safely (bad or negative counts, missing elements, basis entries outside the columns).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/problem.h"

namespace dsimplex {

class NumberReader;

enum class LoadStatus { Loaded, Malformed, ReadFailed };

/// What stands after the problem that the counts delimit: the file goes on where it should end.
struct Trailing {
  std::int64_t line = 0;
  std::string shown;  ///< what stands there, quoted as a refusal quotes it
  /// The layout flag read before it, and its line; none when it stands in the flag's place.
  std::optional<int> layoutFlag;
  std::int64_t layoutFlagLine = 0;
};

/// A row of a file written one tableau row per line whose line holds fewer numbers than the row
/// needs, so that the loader read on into the next line.
struct ShortRow {
  std::size_t row = 0;  ///< from 1
  std::int64_t line = 0;
  std::size_t numbers = 0;  ///< on its line
};

struct LoadResult {
  LoadStatus status = LoadStatus::Loaded;
  std::string error = {};  ///< for Malformed: what is wrong and on which line
  std::int64_t line = 0;   ///< for Malformed: that line, from 1
  int readErrno = 0;       ///< for ReadFailed: the system's error number for the read, or 0
  std::optional<Trailing> trailing =
      std::nullopt;  ///< for Loaded: the file goes on after the problem
  /// For Malformed at the first item, the number of objective coefficients: the word that stands
  /// there (up to 21 bytes; empty when it is a number, such as "-1").
  std::optional<std::string> firstItemWord = std::nullopt;
  /// For Malformed, when the file is clearly written one tableau row per line: the rows whose
  /// line holds too few numbers, each of which needs `rowNumbers`.
  std::vector<ShortRow> shortRows = {};
  std::size_t rowNumbers = 0;
};

/// Whether a problem of these rows and columns keeps the texts of its numbers (Problem::written);
/// none: always.
using KeepTexts = bool (*)(std::size_t rows, std::size_t columns);

/// Reads the numbers that `reader` delivers, from wherever it reads them. Leaves `problem`
/// unchanged unless the problem was loaded.
LoadResult loadProblem(NumberReader& reader, Problem& problem, KeepTexts keepTexts = nullptr);
/// The same for the bytes of a file held in memory.
LoadResult loadProblemFromBytes(std::string_view bytes, Problem& problem,
                                KeepTexts keepTexts = nullptr);

}  // namespace dsimplex
