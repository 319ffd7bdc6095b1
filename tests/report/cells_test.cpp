// Rows of table cells as Output writes them: across the ends of their blocks, plain and through
// column indices, with the mark anywhere. A cell is formatFixed2's text in six characters (its
// digits are checked against the exact values in number_text_test.cpp), the mark and the bar.
#include "report/cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "report/output.h"

namespace dsimplex {
namespace {

// The row through `columns`, or the values in order when it is empty.
std::string writtenRow(const std::vector<float>& values, const std::vector<std::uint32_t>& columns,
                       std::size_t markAt) {
  std::string text;
  Output out(text);
  if (columns.empty()) {
    out.cells(values.data(), values.size(), markAt);
  } else {
    out.cells(values.data(), columns.data(), columns.size(), markAt);
  }
  EXPECT_TRUE(out.flush());
  return text;
}

std::string expectedRow(const std::vector<float>& values, const std::vector<std::uint32_t>& columns,
                        std::size_t markAt) {
  const std::size_t count = columns.empty() ? values.size() : columns.size();
  std::string expected;
  for (std::size_t k = 0; k < count; ++k) {
    char text[kMaxNumberText + 8];
    expected.append(text, formatFixed2(values[columns.empty() ? k : columns[k]], 6, text));
    expected += k == markAt ? '*' : ' ';
    expected += '|';
  }
  return expected;
}

std::vector<std::uint32_t> reversedColumns(std::size_t count) {
  std::vector<std::uint32_t> columns(count);
  std::iota(columns.rbegin(), columns.rend(), 0u);
  return columns;
}

TEST(Cells, EachBlockShowsItsOwnCellsAndMark) {
  // 1,100 cells, so the second block of 76 cells must show its own values and take the mark
  // from its own place. Quarters from -100 to 174.75 have six characters and seven; the next
  // row holds a cell of every path around the block's end, the last one the same cells in a
  // row too short for a block's loops.
  std::vector<float> quarters(1100);
  for (std::size_t i = 0; i < quarters.size(); ++i) {
    quarters[i] = static_cast<float>(static_cast<int>(i) - 400) * 0.25f;
  }
  std::vector<float> everyPath(1100, 1.5f);
  everyPath[1023] = -12345.678f;  // wide, from digit pairs
  everyPath[1024] = 3e12f;        // wide, from the general formatter
  everyPath[1025] = -0.0f;        // six characters, without a sign
  const std::vector<float> fewCells(everyPath.begin() + 1022, everyPath.begin() + 1026);
  const struct {
    const std::vector<float>* values;
    bool reversed;  // through columns from the last to the first
  } rows[] = {{&quarters, false}, {&quarters, true},  {&everyPath, false},
              {&everyPath, true}, {&fewCells, false}, {&fewCells, true}};
  for (const auto& row : rows) {
    const std::vector<std::uint32_t> columns =
        row.reversed ? reversedColumns(row.values->size()) : std::vector<std::uint32_t>{};
    for (const std::size_t markAt :
         {std::size_t{0}, std::size_t{3}, std::size_t{26}, std::size_t{1023}, std::size_t{1024},
          std::size_t{1025}, std::size_t{1050}, std::size_t{1099}, std::size_t{1100}, SIZE_MAX}) {
      EXPECT_EQ(writtenRow(*row.values, columns, markAt), expectedRow(*row.values, columns, markAt))
          << row.values->size() << (row.values == &quarters ? " quarters" : " cells")
          << (row.reversed ? " through columns" : "") << ", mark at " << markAt;
    }
  }
}

TEST(Cells, RowsOfMostlySixCharacterCells) {
  // Rows as tables have them: runs of cells that fit six characters, a wider one now and then,
  // and a marked cell anywhere; every other row through shuffled columns.
  std::mt19937 engine(54321);
  std::uniform_real_distribution<double> sixCharacters(-99.995, 999.995);
  std::uniform_real_distribution<double> wider(-5000.0, 5000.0);
  std::uniform_int_distribution<int> oneIn(0, 63);
  int failures = 0;
  for (int row = 0; row < 400 && failures < 10; ++row) {
    std::vector<float> values(std::uniform_int_distribution<std::size_t>(1, 1100)(engine));
    for (float& value : values) {
      value = static_cast<float>(oneIn(engine) == 0 ? wider(engine) : sixCharacters(engine));
    }
    std::vector<std::uint32_t> columns;
    if (row % 2 == 1) {
      columns = reversedColumns(values.size());
      std::shuffle(columns.begin(), columns.end(), engine);
    }
    const std::size_t markAt = std::uniform_int_distribution<std::size_t>(0, values.size())(engine);
    if (writtenRow(values, columns, markAt) != expectedRow(values, columns, markAt)) {
      ++failures;
      ADD_FAILURE() << "row " << row << " of " << values.size() << " cells, mark at " << markAt;
    }
  }
}

}  // namespace
}  // namespace dsimplex
