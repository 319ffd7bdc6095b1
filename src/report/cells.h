// Table cells, "%6.2f%c|": the number text of formatFixed2 in six characters or more, a mark
// character and a bar, written a block at a time from small character tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "numbers/number_text.h"

namespace dsimplex {

/// The most cells one writeCells call takes (they are coded on the stack), and the longest cell:
/// the longest number text, the mark and the bar.
inline constexpr std::size_t kCellBlock = 1024;
inline constexpr std::size_t kMaxCell = kMaxNumberText + 2;
/// The cells tested at once for a wide or a marked one; a shorter row skips the block's loops.
inline constexpr std::size_t kCellGroup = 8;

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

/// The report's hot loops: `count` cells, at most kCellBlock, of values[0..count) or of
/// values[columns[0]], ..., values[columns[count - 1]], the mark at `markAt`, at `out`.
char* writeCellBlock(char* out, const float* values, std::size_t count, std::size_t markAt);
char* writeCellBlock(char* out, const float* values, const std::uint32_t* columns,
                     std::size_t count, std::size_t markAt);

/// Writes the next cells of `row` at `out`, which has room() bytes: a block of them, or all when
/// fewer are left. Takes them off the row, so that a caller writes a whole row by calling until
/// its count is 0; returns the end of their text. Inline: every row of every report comes here.
inline char* writeCells(char* out, CellRow& row) {
  if (row.count < kCellGroup) {
    for (std::size_t i = 0; i < row.count; ++i) {
      out = writeCell(out, row.values[row.columns != nullptr ? row.columns[i] : i]);
      if (i == row.markAt) out[-2] = '*';
    }
    row.count = 0;
    return out;
  }
  const std::size_t size = row.count < kCellBlock ? row.count : kCellBlock;
  if (row.columns != nullptr) {
    out = writeCellBlock(out, row.values, row.columns, size, row.markAt);
    row.columns += size;
  } else {
    out = writeCellBlock(out, row.values, size, row.markAt);
    row.values += size;
  }
  row.count -= size;
  row.markAt -= size;  // wraps past every block when the mark was in this one or none is
  return out;
}

}  // namespace dsimplex
