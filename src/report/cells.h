// Table cells, "%6.2f%c|": the number text of formatFixed2 in six characters or more, a mark
// character and a bar, written a block at a time from small character tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "report/number_text.h"

namespace dsimplex {

/// The most cells one writeCells call takes (they are coded on the stack), and the longest cell:
/// the longest number text, the mark and the bar.
inline constexpr std::size_t kCellBlock = 1024;
inline constexpr std::size_t kMaxCell = kMaxNumberText + 2;

/// A row of cells still to be written: the first `count` values in order, or with `columns` the
/// values at the indices columns[0] to columns[count - 1]. The cell at index `markAt` (none when
/// it is out of range) has "*" for its mark, the others a blank.
struct CellRow {
  const float* values = nullptr;
  const std::uint32_t* columns = nullptr;
  std::size_t count = 0;
  std::size_t markAt = SIZE_MAX;

  /// The room the next writeCells call needs at its `out`.
  [[nodiscard]] std::size_t room() const {
    return (count < kCellBlock ? count : kCellBlock) * kMaxCell;
  }
};

/// Writes one cell without a mark at `out`, which has room for kMaxCell bytes; returns its end.
char* writeCell(char* out, float value);

/// Writes the next cells of `row` at `out`, which has room() bytes: a block of them, or all when
/// fewer are left. Takes them off the row, so that a caller writes a whole row by calling until
/// its count is 0; returns the end of their text.
char* writeCells(char* out, CellRow& row);

}  // namespace dsimplex
