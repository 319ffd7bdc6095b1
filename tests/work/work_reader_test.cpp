/*
 * Feeds small texts to readWork with a column count of 3 and tests what it returns: a WrittenWork
 * with tableaux, rows and verdict, or a WorkReadError with line, column and reason. Nothing here
 * solves a problem, so the tableaux need only be well formed, not right. Accepted number forms,
 * layouts and encodings are covered as well as refusals.
 */
#include "work/work_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace dsimplex {
namespace {

Rational q(long long numerator, long long denominator = 1) { return {numerator, denominator}; }

// A problem of three columns: "x1 Ci Bi a1 a2 a3" rows, then the Z row.
std::string oneTableau(const std::string& firstRow) {
  return firstRow + "\nx2 0 1 0 1 0\nZ - 0 -1 0 0\n";
}

TEST(WorkReader, ReadsEachNumberAsWritten) {
  // `decimals` counts the digits written after the point, trailing zeros included: 1,500 gives 3.
  // It is -1 for whole numbers and fractions. A comma between digits is a decimal point, one
  // before a space a separator. Two literals are split after a hex escape because the digit that
  // follows would otherwise be read as part of it.
  const struct {
    const char* row;
    Rational value;
    int decimals;
    bool marked;
  } cases[] = {
      {"x1 0 5 1 0 0", q(5), -1, false},
      {"x1 0 -2/3 1 0 0", q(-2, 3), -1, false},
      {"x1 0 1,5 1 0 0", q(3, 2), 1, false},
      {"x1 0 1,500 1 0 0", q(3, 2), 3, false},
      {"x1 0 010 1 0 0", q(10), -1, false},  // decimal, not octal
      {"x1 0 08/09 1 0 0", q(8, 9), -1, false},
      {"x1 0 0.08 1 0 0", q(2, 25), 2, false},
      {"x1 0 8. 1 0 0", q(8), -1, false},  // a whole number, matched exactly
      {"x1 0 \xE2\x88\x92"
       "0.25 1 0 0",
       q(-1, 4), 2, false},  // U+2212
      {"x1 0 .5* 1 0 0", q(1, 2), 1, true},
      {"x1; 0; 7; 1; 0; 0", q(7), -1, false},
      {"x1 | 0 | 8 | 1 | 0 | 0 |", q(8), -1, false},
      {"x1 0, 9, 1, 0, 0", q(9), -1, false},
      {"\xD1\x85"
       "1 0 4 1 0 0  # a Cyrillic x",
       q(4), -1, false},
  };
  for (const auto& c : cases) {
    const auto read = readWork(oneTableau(c.row), 3);
    ASSERT_TRUE(std::holds_alternative<WrittenWork>(read)) << c.row;
    const WrittenRow& row = std::get<WrittenWork>(read).tableaux.at(0).rows.at(0);
    // x1 is stored as index 0.
    EXPECT_EQ(row.basic, 0U) << c.row;
    EXPECT_EQ(row.bi.value, c.value) << c.row;
    EXPECT_EQ(row.bi.decimals, c.decimals) << c.row;
    EXPECT_EQ(row.bi.marked, c.marked) << c.row;
  }
}

TEST(WorkReader, LayoutsAndLabels) {
  // Without Ci, a header for the compact layout, labels and blank lines between.
  const auto read = readWork(
      "[0]\nx1 5 1 0 0\nx2 1 0 1 0\nZ 0 -1 0 0\n\n[1]\nx3 Bi\nx1 ? 5\nx2 1 1\nZ 2 7\noptimal.\n",
      3);
  // With three columns, four numbers in a row mean Bi and the entries, with no Ci. The header "x3
  // Bi" makes the second tableau's rows one entry and then Bi, so "x1 ? 5" has Bi 5.
  ASSERT_TRUE(std::holds_alternative<WrittenWork>(read));
  const WrittenWork& work = std::get<WrittenWork>(read);
  ASSERT_EQ(work.tableaux.size(), 2U);
  EXPECT_EQ(work.tableaux[0].label, "[0]");
  EXPECT_FALSE(work.tableaux[0].rows[0].ci);
  // Entries are indexed by column in either layout: x1, not named in the header, has none, while
  // x3 has one that is present but not filled.
  const WrittenRow& compact = work.tableaux[1].rows[0];
  EXPECT_FALSE(compact.entries[0]);
  EXPECT_FALSE(compact.entries[2]->filled);  // "?"
  EXPECT_EQ(compact.bi.value, q(5));
  EXPECT_EQ(work.tableaux[1].z.entries[2]->value, q(2));
  EXPECT_EQ(work.verdict, Verdict::PlanOptimal);
}

TEST(WorkReader, RefusesWithTheLineAndColumn) {
  // Needs a name of its own: the cases keep bare pointers, and the buffer of a temporary string
  // would be gone before the loop reads it.
  const std::string shortX = oneTableau("x1 0 5 1 0 0") + "X=(1, 2)\n";
  // Lines and columns count from 1. The column is that of the offending word, as 6 for the 1/0 in
  // "x1 0 1/0", or that of the last number when a row has too few.
  const struct {
    const char* text;
    std::size_t line;
    std::size_t column;
    const char* reason;
  } cases[] = {
      {"x1 0 1/0 1 0 0\n", 1, 6, "denominator 0"},
      {"x1 0 1.2.3 1 0 0\n", 1, 6, "is not a number"},
      {"y1 0 1 1 0 0\n", 1, 1, "begins no row"},
      {"x4 0 1 1 0 0\n", 1, 1, "columns are x1 to x3"},
      {"x1 0 1 1\n", 1, 8, "holds 3 numbers"},
      {"x1 0 1 1 0 0\n", 1, 1, "has no Z row"},
      {"\n# nothing\n", 1, 1, "no tableau"},
      {"x1 x1\n", 1, 4, "twice in the header"},
      {"X=(1, 2)\n", 1, 1, "belongs after a tableau"},
      {shortX.c_str(), 4, 1, "holds 2 values"},
      // A header that names Ci takes no row without it.
      {"Ci Bi x1 x2 x3\nx1 5 1 0 0\n", 2, 10, "holds 4 numbers"},
  };
  for (const auto& c : cases) {
    const auto read = readWork(c.text, 3);
    ASSERT_TRUE(std::holds_alternative<WorkReadError>(read)) << c.text;
    const WorkReadError& error = std::get<WorkReadError>(read);
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text;
    // Only a fragment of the reason is compared, so the wording around it may change.
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.text << ": " << error.reason;
  }
}

TEST(WorkReader, AHeaderOfCiWithoutBiPutsBiAfterCi) {
  // The rows hold five numbers but the header names four columns; the extra one is Bi, so "x1 7 5
  // 1 0 0" reads as Ci 7, Bi 5 and the entries 1 0 0.
  const auto read = readWork("Ci x1 x2 x3\nx1 7 5 1 0 0\nx2 0 1 0 1 0\nZ - 0 -1 0 0\n", 3);
  ASSERT_TRUE(std::holds_alternative<WrittenWork>(read));
  const WrittenRow& row = std::get<WrittenWork>(read).tableaux[0].rows[0];
  EXPECT_EQ(row.ci->value, q(7));
  EXPECT_EQ(row.bi.value, q(5));
}

TEST(WorkReader, ReadsWindows1251AndUtf8Alike) {
  // The report's verdict line in both encodings.
  const std::string utf8 =
      oneTableau("x1 0 5 1 0 0") +
      "\xD0\x9E\xD0\xBF\xD0\xBE\xD1\x80\xD0\xBD\xD1\x8B\xD0\xB9 \xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD "
      "\xD0\xBE\xD0\xBF\xD1\x82\xD0\xB8\xD0\xBC\xD0\xB0\xD0\xBB\xD1\x8C\xD0\xBD\xD1\x8B\xD0\xB9.\n";
  const std::string cp1251 = oneTableau("x1 0 5 1 0 0") +
                             "\xCE\xEF\xEE\xF0\xED\xFB\xE9 \xEF\xEB\xE0\xED "
                             "\xEE\xEF\xF2\xE8\xEC\xE0\xEB\xFC\xED\xFB\xE9.\n";
  // The middle text is the UTF-8 one behind a byte order mark, which must not be taken for part of
  // the first row's name.
  for (const std::string& text : {utf8, "\xEF\xBB\xBF" + utf8, cp1251}) {
    const auto read = readWork(text, 3);
    ASSERT_TRUE(std::holds_alternative<WrittenWork>(read));
    EXPECT_EQ(std::get<WrittenWork>(read).verdict, Verdict::PlanOptimal);
  }
}

}  // namespace
}  // namespace dsimplex
