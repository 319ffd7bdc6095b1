#include "model/problem_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/number_reader.h"

namespace dsimplex {
namespace {

const std::string kTextbook = "4\n-2 -3 0 0\n4 2\n-1 -1 1 0 -2\n-1 -2 0 1 -3\n3 4\n";

// A refused text is reported with the loader's own message, but EXPECT lets the function go on and
// return p as it stands. Comparisons made by the caller may then fail too, so the first failure is
// the one to read.
Problem loadText(const std::string& text) {
  Problem p;
  const LoadResult result = loadProblemFromBytes(text, p);
  EXPECT_EQ(result.status, LoadStatus::Loaded) << result.error;
  return p;
}

// The layout is left out because callers append different flags; a test that cares compares it
// itself. The basis is stored counted from 0, so the text's "3 4" must arrive as 2 and 3.
void expectTextbook(const Problem& p) {
  EXPECT_EQ(p.cost, (std::vector<float>{-2, -3, 0, 0}));
  EXPECT_EQ(p.columnCount, 4u);
  EXPECT_EQ(p.matrix, (std::vector<std::vector<float>>{{-1, -1, 1, 0}, {-1, -2, 0, 1}}));
  EXPECT_EQ(p.rhs, (std::vector<float>{-2, -3}));
  EXPECT_EQ(p.basis, (std::vector<std::size_t>{2, 3}));
}

TEST(ProblemFile, LoadsTheTextbookExampleInAnyLayoutOfLines) {
  const Problem byLines = loadText(kTextbook + "1\n");
  expectTextbook(byLines);
  EXPECT_EQ(byLines.layout, Layout::Full);
  expectTextbook(loadText("4 -2 -3 0 0 4 2 -1 -1 1 0 -2 -1 -2 0 1 -3 3 4 1"));
  expectTextbook(
      loadText("4\r\n-2 -3 0 0\r\n4 2\r\n-1 -1 1 0 -2\r\n-1\t-2 0 1 -3\r\n3 4\r\n1\r\n"));
  expectTextbook(loadText("\xef\xbb\xbf" + kTextbook));
}

// The flag is judged by the whole number it begins with: "0.0" and "0,5" give 0 and so Compact,
// while "1.5" gives 1 and so Full. A missing flag or a word such as "full" also means Full, and
// none of these texts may be refused.
TEST(ProblemFile, LayoutFlagChoosesCompactOnlyForZero) {
  constexpr Layout kFull = Layout::Full;
  constexpr Layout kCompact = Layout::Compact;
  const struct {
    const char* flag;
    Layout layout;
  } cases[] = {{"", kFull},       {"0", kCompact}, {"0x0", kCompact}, {"00", kCompact},
               {"2", kFull},      {"-1", kFull},   {"full", kFull},   {"0 9 junk", kCompact},
               {"0.0", kCompact}, {"1.5", kFull},  {"0,5", kCompact}};
  for (const auto& c : cases) {
    EXPECT_EQ(loadText(kTextbook + c.flag).layout, c.layout) << "flag \"" << c.flag << '"';
  }
}

// The problem ends with its layout flag's word, or where that flag may stand; whatever follows
// but white space is noted with its line, and the problem loads as it would without it.
TEST(ProblemFile, WhatFollowsTheProblemIsNoted) {
  const struct {
    std::string text;
    std::optional<Trailing> trailing;
  } cases[] = {
      {kTextbook + "1\n", std::nullopt},
      {kTextbook + "0 \t\r\n\n\x1a junk", std::nullopt},
      {kTextbook + "0.0\n", std::nullopt},
      {kTextbook + "0,5", std::nullopt},
      {kTextbook, std::nullopt},
      {kTextbook + "0 9 junk",
       Trailing{.line = 7, .shown = "\"9\"", .layoutFlag = 0, .layoutFlagLine = 7}},
      {kTextbook + "1\n\n# the textbook example",
       Trailing{.line = 9, .shown = "\"#\"", .layoutFlag = 1, .layoutFlagLine = 7}},
      {kTextbook + "full",
       Trailing{.line = 7, .shown = "\"full\"", .layoutFlag = std::nullopt, .layoutFlagLine = 0}},
      {kTextbook + "\n\xd0\x97",
       Trailing{.line = 8, .shown = "byte 0xD0", .layoutFlag = std::nullopt, .layoutFlagLine = 0}},
      // Counts too small: no columns and no rows, so "4" is the flag and "2" stands after it.
      {"2\n3 2 0 0\n4 2\n-1 -1 1 0 -2\n",
       Trailing{.line = 3, .shown = "\"2\"", .layoutFlag = 4, .layoutFlagLine = 3}},
  };
  for (const auto& c : cases) {
    Problem p;
    const LoadResult result = loadProblemFromBytes(c.text, p);
    ASSERT_EQ(result.status, LoadStatus::Loaded) << c.text;
    EXPECT_EQ(result.trailing.has_value(), c.trailing.has_value()) << c.text;
    // Both sides are needed below, so a case where either is empty stops here; if only one is, the
    // comparison above has already failed.
    if (!result.trailing || !c.trailing) continue;
    EXPECT_EQ(result.trailing->line, c.trailing->line) << c.text;
    EXPECT_EQ(result.trailing->shown, c.trailing->shown) << c.text;
    EXPECT_EQ(result.trailing->layoutFlag, c.trailing->layoutFlag) << c.text;
    EXPECT_EQ(result.trailing->layoutFlagLine, c.trailing->layoutFlagLine) << c.text;
  }
  // The remark must change nothing: the same numbers arrive, and the 0 before it still selects
  // Compact.
  Problem withRemark;
  ASSERT_EQ(loadProblemFromBytes(kTextbook + "0 remark", withRemark).status, LoadStatus::Loaded);
  expectTextbook(withRemark);
  EXPECT_EQ(withRemark.layout, Layout::Compact);
}

// Two rows need two basis entries, but the text ends in "3 1". The 1 meant as the flag is taken as
// the second entry and stored as column 0, which leaves no flag and therefore Full. Nothing in the
// text could tell the two apart.
TEST(ProblemFile, MissingBasisEntryTakesTheFlag) {
  const Problem p = loadText("4 -2 -3 0 0 4 2 -1 -1 1 0 -2 -1 -2 0 1 -3 3 1");
  EXPECT_EQ(p.basis, (std::vector<std::size_t>{2, 0}));
  EXPECT_EQ(p.layout, Layout::Full);
}

// A prefix sets the base, as with %i: 0xA is 10 costs, 012 is octal for 10 columns and 02 is 2
// rows. The basis entries 010 and 0x0A are 8 and 10, stored as 7 and 9. The twenty zeros are a
// single coefficient, so nine more numbers complete the first row before its right-hand side 0.
TEST(ProblemFile, IntegersReadAsFormattedInputEverywhere) {
  const Problem p = loadText("0xA 1 1 1 1 1 1 1 1 1 1  012 02  " + std::string(20, '0') +
                             " 1 1 1 1 1 1 1 1 1  0  1 1 1 1 1 1 1 1 1 1  1  010 0x0A");
  EXPECT_EQ(p.cost.size(), 10u);
  EXPECT_EQ(p.columnCount, 10u);
  EXPECT_EQ(p.rowCount(), 2u);
  EXPECT_EQ(p.basis, (std::vector<std::size_t>{7, 9}));
}

// The bits are compared because -0.0 == 0.0 holds for floats, so a lost sign would go unnoticed.
// "-0" must keep its sign bit, 0x80000000, and 1e-50, too small for a float, must become plain
// zero rather than a refusal.
TEST(ProblemFile, CostsAreStoredAsTheFloatsTheyRoundTo) {
  const Problem p = loadText("7  0 -0 0.0 0e5 1e-50 0.001 -2");
  std::vector<std::uint32_t> bits;
  for (const float c : p.cost) bits.push_back(std::bit_cast<std::uint32_t>(c));
  EXPECT_EQ(bits, (std::vector<std::uint32_t>{0, 0x80000000u, 0, 0, 0, 0x3A83126Fu, 0xC0000000u}));
}

// Joins each kept decimal into one string, sign, digits and power of ten, so that a list compares
// in one step: -0.2 is held as negative, digits "2", exponent -1 and shows as "-2e-1".
std::vector<std::string> keptTexts(const WrittenNumbers& written) {
  std::vector<std::string> texts;
  for (const WrittenDecimal& d : written.decimals) {
    texts.push_back((d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent));
  }
  return texts;
}

// Places count through the costs and then row by row. The costs take 0 to 2, the first row 3 to 5
// and the second 6 to 8, so 0.3 is at 4 and 1e-50 at 8. 0.5 at place 3 is missing from the record
// because a float holds it exactly.
TEST(ProblemFile, KeepsTheTextsThatNoFloatHoldsAtTheirPlaces) {
  // A cost beyond the columns has its place too; the right-hand side follows each row's entries.
  const Problem p = loadText("3\n0.1 1 -0.2\n2 2\n0.5 0.3 7\n1 1 1e-50\n1 2\n");
  EXPECT_TRUE(p.written.complete);
  EXPECT_EQ(p.written.places, (std::vector<std::size_t>{0, 2, 4, 8}));
  EXPECT_EQ(keptTexts(p.written), (std::vector<std::string>{"1e-1", "-2e-1", "3e-1", "1e-50"}));

  // Each cost, coefficient and right-hand side here is a small whole number that a float holds, so
  // the record is complete while empty. The 0.5 stands as the layout flag and -0.25 after it, so
  // neither has a place.
  const Problem exact = loadText(kTextbook + "0.5 -0.25\n");
  EXPECT_TRUE(exact.written.complete);
  EXPECT_TRUE(exact.written.places.empty() && exact.written.decimals.empty());
}

// Past a limit nothing is kept and the record says it is incomplete; the floats load as ever.
TEST(ProblemFile, WrittenTextsStopAtTheirLimits) {
  // `count` costs of `number`, then `last` as one more where given.
  const auto costs = [](std::size_t count, const std::string& number,
                        const std::string& last = "") {
    // The leading count must include the extra number, or it would be read as the column count:
    // costs(2, "0.1", "0.3") gives "3 0.1 0.1 0.3".
    std::string text = std::to_string(count + (last.empty() ? 0 : 1));
    for (std::size_t j = 0; j < count; ++j) text += " " + number;
    return text + " " + last;
  };
  // The closing 1 counts as a digit, so this text has exactly kWrittenNumberDigitLimit digits
  // after the point, and the next one has one more.
  const std::string longest = "0." + std::string(kWrittenNumberDigitLimit - 1, '3') + "1";
  const std::string tooLong = "0." + std::string(kWrittenNumberDigitLimit, '3') + "1";
  // So many of the longest texts use up the total digit limit when it is a multiple of the limit
  // for one number. The last case relies on that: its "0.1" adds a single digit, which must be
  // enough to go over. Keep this in mind when changing either limit.
  const std::size_t longestNumbers = kWrittenDigitLimit / kWrittenNumberDigitLimit;
  const struct {
    std::string text;
    bool complete;
    std::size_t kept;
  } cases[] = {
      {costs(kWrittenNumberLimit, "0.1"), true, kWrittenNumberLimit},
      {costs(kWrittenNumberLimit + 1, "0.1"), false, 0},
      {costs(kWrittenNumberLimit + 1, "0.5"), true, 0},  // floats are never counted
      {costs(1, longest), true, 1},
      {costs(1, tooLong), false, 0},
      {costs(longestNumbers, longest), true, longestNumbers},
      {costs(longestNumbers, longest, "0.1"), false, 0},
  };
  for (const auto& c : cases) {
    const Problem p = loadText(c.text);
    // The texts can run to a great many numbers, so a failure shows just the first 30 characters.
    const std::string shown = c.text.substr(0, 30);
    EXPECT_EQ(p.written.complete, c.complete) << shown;
    EXPECT_EQ(p.written.decimals.size(), c.kept) << shown;
    EXPECT_EQ(p.written.places.size(), c.kept) << shown;
  }
  // One number past the limit empties the record of written texts but not the costs, which must
  // all still arrive as the nearest float.
  const Problem beyond = loadText(costs(kWrittenNumberLimit + 1, "0.1"));
  EXPECT_EQ(beyond.cost, std::vector<float>(kWrittenNumberLimit + 1, 0.1f));
}

// White space, a byte-order mark, or a Ctrl-Z with anything after it all amount to no input. That
// is a valid problem without columns or rows, not an error.
TEST(ProblemFile, EmptyInputsAreAnEmptyProblem) {
  for (const std::string& text :
       {std::string(), std::string(" \n\t\r\n"), std::string("\x1a 4 1 2"),
        std::string("\xef\xbb\xbf"), std::string("\xef\xbb\xbf\x1a x")}) {
    const Problem p = loadText(text);
    EXPECT_EQ(p.columnCount, 0u);
    EXPECT_TRUE(p.cost.empty() && p.matrix.empty() && p.rhs.empty() && p.basis.empty());
    EXPECT_EQ(p.layout, Layout::Full);
  }
}

// Where the text ends before a count, that count is 0: "2 1 0" leaves out both counts, and "2 1 0
// 2" has its 2 columns but no rows. Other text in the place of a count is refused, as the cases
// further down show.
TEST(ProblemFile, CountsMayBeMissingWhereTheFileEnds) {
  const Problem costsOnly = loadText("2 1 0\n");
  EXPECT_EQ(costsOnly.cost, (std::vector<float>{1, 0}));
  EXPECT_EQ(costsOnly.columnCount, 0u);
  EXPECT_EQ(costsOnly.rowCount(), 0u);
  const Problem noRowCount = loadText("2 1 0 2");
  EXPECT_EQ(noRowCount.columnCount, 2u);
  EXPECT_EQ(noRowCount.rowCount(), 0u);
}

// Read past the \x1a, this text would give 4 columns, 2 rows and a Compact layout. Getting 0, 0
// and Full shows that nothing after that byte was used, while the four costs before it were kept.
TEST(ProblemFile, Ctrl_Z_EndsTheInput) {
  const Problem p = loadText("4 -2 -3 0 0 \x1a 4 2 -1 -1 1 0 -2 -1 -2 0 1 -3 3 4 0");
  EXPECT_EQ(p.cost.size(), 4u);
  EXPECT_EQ(p.columnCount, 0u);
  EXPECT_EQ(p.rowCount(), 0u);
  EXPECT_EQ(p.layout, Layout::Full);
}

// The message is compared whole, so a change of wording in the loader must be made here too. The
// text is a std::string because one case holds a zero byte, which would end a C string.
struct RefusalCase {
  std::string text;
  std::string error;
};

TEST(ProblemFile, RejectsWhatTheSolverCannotUse) {
  const RefusalCase cases[] = {
      {"-1", "number of objective coefficients is -1 at line 1, but a count cannot be negative"},
      {"2 1 1\n-2 1", "number of columns is -2 at line 2, but a count cannot be negative"},
      {"2 1 1\n2 -1", "number of rows is -1 at line 2, but a count cannot be negative"},
      {"2 1 1\n3 1", "number of columns is 3 at line 2, more than the 2 objective coefficients"},
      {"4\n-2 -3", "objective coefficient 3 is missing: the file ends at line 2"},
      {"4\n-2 -3\n\nx", "objective coefficient 3 is not a number: line 4 holds \"x\""},
      {"2 1 1 2 1\n1 \xe9", "coefficient 2 of row 1 is not a number: line 2 holds byte 0xE9"},
      {"2 1 1 2 2\n1 1 1\n1 1\n", "right-hand side of row 2 is missing: the file ends at line 3"},
      {"2 1 1 2 2\n1 1 1\n1 1 1\n1\n", "basis entry of row 2 is missing: the file ends at line 4"},
      {"2 1 1 2 2\n1 1 1\n1 1 1\n1 3", "basis entry of row 2 is 3 at line 4, outside 1..2"},
      {"2 1 1 2 1\n1 1 1\n0", "basis entry of row 1 is 0 at line 3, outside 1..2"},
      {"0 0 1 5 1", "basis entry of row 1 is 1 at line 1, outside 1..0"},
      {"2 1 1 2 1 1 1 1 -1", "basis entry of row 1 is -1 at line 1, outside 1..2"},
      // Fewer columns than costs: the basis names a column, not a cost.
      {"3\n1 1 1\n2 1\n1 1 1\n3\n", "basis entry of row 1 is 3 at line 5, outside 1..2"},
      {"2 1 1 2 1 1 1 1 9999999999",
       "basis entry of row 1 at line 1 is outside the 32-bit integer range"},
      {"4294967300",
       "number of objective coefficients at line 1 is outside the 32-bit integer range"},
      {kTextbook + "\n0x100000000", "layout flag at line 8 is outside the 32-bit integer range"},
      {"2000000000 1", "objective coefficient 2 is missing: the file ends at line 1"},
      {"1 1 1 2000000000 1 1 1", "right-hand side of row 2 is missing: the file ends at line 1"},
      {"1 1 0 2000000000", "right-hand side of row 1 is missing: the file ends at line 1"},
      // One is counted in the singular, none in the plural.
      {"1 5\n2 1", "number of columns is 2 at line 2, more than the 1 objective coefficient"},
      {"0 1 1", "number of columns is 1 at line 1, more than the 0 objective coefficients"},

      // A count may be missing only where the file ends, never where something else stands.
      {"word 4 -2", "number of objective coefficients is not a number: line 1 holds \"word\""},
      {"max 3x + 2y", "number of objective coefficients is not a number: line 1 holds \"max\""},
      {"\xd0\x97\xd0\xb0\xd0\xb4\xd0\xb0\xd1\x87\xd0\xb0 1\n4 -2 -3 0 0",
       "number of objective coefficients is not a number: line 1 holds byte 0xD0"},
      {"\xef\xbb\xbf# costs\n4 -2 -3 0 0",
       "number of objective coefficients is not a number: line 1 holds \"#\""},
      {"k=5", "number of objective coefficients is not a number: line 1 holds \"k=5\""},
      {"2 1 1\ncolumns 2", "number of columns is not a number: line 2 holds \"columns\""},
      {"2 1 1\n2\n\n(1)", "number of rows is not a number: line 4 holds \"(1)\""},

      // A whole number written as a decimal leaves no fraction to be read as the next number.
      {"4.0 -2 -3 0 0", "number of objective coefficients at line 1 is not a whole number"},
      {"2 1 1\n2.0 1", "number of columns at line 2 is not a whole number"},
      {"2 1 1\n2 1.", "number of rows at line 2 is not a whole number"},
      {"2 1 1\n2 0x1.8", "number of rows at line 2 is not a whole number"},
      {"2 1 1 2 1\n1 1 1\n1.5", "basis entry of row 1 at line 3 is not a whole number"},
      {"2 1 1 2 2 1 1 1 1 1 1\n1 2.0 1", "basis entry of row 2 at line 2 is not a whole number"},

      // The byte-order mark is skipped only once, and only at the very start.
      {"4 \xef\xbb\xbf-2", "objective coefficient 1 is not a number: line 1 holds byte 0xEF"},
      {"\xef\xbb\xbf\xef\xbb\xbf" + kTextbook,
       "number of objective coefficients is not a number: line 1 holds byte 0xEF"},
      {"\xef\xbb" + kTextbook,
       "number of objective coefficients is not a number: line 1 holds byte 0xEF"},
      {"\xbb\xbf" + kTextbook,
       "number of objective coefficients is not a number: line 1 holds byte 0xBB"},

      // The word met, whole up to 20 bytes, from the byte that cannot begin a number (a sign
      // included); "..." where it goes on past them or into a byte that is not printable.
      {"2 1,5 2",
       "objective coefficient 2 is not a number: line 1 holds \",5\"; the decimal separator is "
       "\".\""},
      {"2 1 1 2 1\n1,0 1",
       "coefficient 2 of row 1 is not a number: line 2 holds \",0\"; the decimal separator is "
       "\".\""},
      {"1 -x", "objective coefficient 1 is not a number: line 1 holds \"-x\""},
      {"1 +\n1", "objective coefficient 1 is not a number: line 1 holds \"+\""},
      {"1 .e5", "objective coefficient 1 is not a number: line 1 holds \".e5\""},
      {"1 abcdefghijklmnopqrst",
       "objective coefficient 1 is not a number: line 1 holds \"abcdefghijklmnopqrst\""},
      {"1 abcdefghijklmnopqrstu",
       "objective coefficient 1 is not a number: line 1 holds \"abcdefghijklmnopqrst\"..."},
      {"1 caf\xc3\xa9 1", "objective coefficient 1 is not a number: line 1 holds \"caf\"..."},
      {"1 say\"1\"", "objective coefficient 1 is not a number: line 1 holds \"say\"..."},
      {"1 max\x1a more", "objective coefficient 1 is not a number: line 1 holds \"max\""},
      {"1 ~", "objective coefficient 1 is not a number: line 1 holds \"~\""},
      {"1 !", "objective coefficient 1 is not a number: line 1 holds \"!\""},
      // Bytes that are not printable, and the quote, stand as their code.
      {"1 \x7f", "objective coefficient 1 is not a number: line 1 holds byte 0x7F"},
      {"1 \"1\"", "objective coefficient 1 is not a number: line 1 holds byte 0x22"},
      {std::string("1 \0", 3), "objective coefficient 1 is not a number: line 1 holds byte 0x00"},
  };
  for (const auto& c : cases) {
    Problem p;
    p.columnCount = 99;
    const LoadResult result = loadProblemFromBytes(c.text, p);
    EXPECT_EQ(result.status, LoadStatus::Malformed) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
    // The line as a number too (--json's error object), the one the message names first.
    const std::size_t at = c.error.find("line ") + 5;
    EXPECT_EQ(result.line, std::stoll(c.error.substr(at))) << c.text;
    EXPECT_EQ(p.columnCount, 99u) << "a refused problem leaves the problem as it was";
    EXPECT_TRUE(p.cost.empty()) << c.text;
  }
}

// The word a refusal at the first item met, from which an LP text is told.
TEST(ProblemFile, RefusalAtTheFirstItemKeepsItsWord) {
  const struct {
    std::string text;
    std::optional<std::string> word;
  } cases[] = {
      {"max 3x + 2y", "max"},
      {"\\ costs\n4 -2 -3 0 0", "\\"},
      {"\xef\xbb\xbfMinimize cost", "Minimize"},
      {"maximize_the_profit_now", "maximize_the_profit_n"},
      // A number that is no count, and a refusal after the first item.
      {"-1", ""},
      {"4.0 -2 -3 0 0", ""},
      {"4\nmax", std::nullopt},
  };
  for (const auto& c : cases) {
    Problem p;
    const LoadResult result = loadProblemFromBytes(c.text, p);
    EXPECT_EQ(result.status, LoadStatus::Malformed) << c.text;
    EXPECT_EQ(result.firstItemWord, c.word) << c.text;
  }
}

// A file written one tableau row per line with a row short of a number reads on into the next
// line, and is refused where the shift shows; the refusal names the short rows only where the
// layout leaves no doubt. Each row here needs 4 numbers: 3 columns and the right-hand side.
TEST(ProblemFile, RefusalNamesTheRowsShortOfNumbers) {
  const std::string head = "3\n1 1 1\n3 3\n";
  const struct {
    std::string text;
    std::string shortRows;  ///< each "row@line:numbers"
  } cases[] = {
      {head + "1 0 0 4\n0 1 0\n0 0 1 6\n1 2 3\n", "2@5:3"},
      {head + "1 0 0\n0 1 0 5\n0 0 1 6\n1 2 3\n", "1@4:3"},
      // Refused at the layout flag's place, at the basis line, or where the file ends in the
      // rows: every row's line was read to its end.
      {head + "1 0 0 4\n0 1 0\n0 0 1 6\n1 2 3\n0\n", "2@5:3"},
      {head + "1 0 0 4\n0 1 0 5\n0 0 1\n1 2 9\n", "3@6:3"},
      {head + "1 0 0 4\n0 1 0\n0 0 1 6\n", "2@5:3"},
      {"3\n1 1 1\n3 5\n1 0 0 4\n0 1\n0 0 1 6\n1 1 1 1\n1 1 1\n1 2 3 4 5\n", "2@5:2 5@8:3"},
      {"3\n1 1 1\n3 2\n1 0 0 4\n0 1 0\n1 2\n", "2@5:3"},
      // Not clearly one row per line: the counts on the first row's line, rows over two lines,
      // a line of too many, most rows short, or more after the rows than a basis and a flag.
      {"3\n1 1 1\n3 3 1 0 0 4\n0 1 0\n0 0 1 6\n1 2 3\n", ""},
      {head + "1 0\n0 4\n0 1\n0 5\n0 0\n1 6\n1 2 9\n", ""},
      {head + "1 0 0 4 7\n0 1 0\n0 0 1 6\n1 2 9\n", ""},
      {head + "1 0 0\n0 1 0\n0 0 1 6\n1 2 3\n", ""},
      {"3\n1 1 1\n3 2\n1 0 0 4\n0 1 0\n5 1 9 3\n", ""},
      // Refused within the rows at something other than the end: the lines may go on.
      {head + "1 0 0 4\n0 1 0\n0 0 x 6\n1 2 3\n", ""},
      {head + "1 0 0 4\n0 1 0 5\n0 0 1 6\n1 2 4\n", ""},
  };
  for (const auto& c : cases) {
    Problem p;
    const LoadResult result = loadProblemFromBytes(c.text, p);
    EXPECT_EQ(result.status, LoadStatus::Malformed) << c.text;
    std::string shown;
    for (const ShortRow& row : result.shortRows) {
      if (!shown.empty()) shown += " ";
      shown += std::to_string(row.row) + "@" + std::to_string(row.line) + ":" +
               std::to_string(row.numbers);
    }
    EXPECT_EQ(shown, c.shortRows) << c.text;
    EXPECT_EQ(result.rowNumbers, c.shortRows.empty() ? 0u : 4u) << c.text;
  }
}

TEST(ProblemFile, LinesPastTwoToTheThirtyFirstAreCountedInTheMessage) {
  // Text that starts just before line 2^31, as if a file of 2^31 line breaks came first.
  NumberReader reader(std::string_view("2 1\n1\n\nx"), 2147483647);
  Problem p;
  const LoadResult result = loadProblem(reader, p);
  EXPECT_EQ(result.status, LoadStatus::Malformed);
  EXPECT_EQ(result.error, "number of columns is not a number: line 2147483650 holds \"x\"");
}

// Gives each test its own directory under the system's temporary one. The test's name in the path
// keeps tests apart that run at the same time in separate processes with the same seed. The name
// can be read in the initializer because GoogleTest has set the current test before it builds the
// fixture.
class ProblemFileOnDisk : public testing::Test {
 protected:
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("dsimplex-load-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Binary mode keeps line breaks and control bytes as given on every platform. The stream is a
  // temporary, so it is flushed and closed at the end of its statement, before load opens the
  // path. An existing file is replaced, which lets a loop reuse one name.
  std::string write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Through a file, so that the reader reads it in blocks.
  static LoadResult load(const std::string& path, Problem& problem) {
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    // A file that does not open is reported like a failed read, so a test expecting Loaded fails
    // on the status instead of handing a null file to the reader.
    if (file == nullptr) return {.status = LoadStatus::ReadFailed, .error = {}, .readErrno = errno};
    NumberReader reader(file);
    // The reader draws on the open file while the problem loads, so the file is closed only after
    // this call. It must be closed before TearDown, since Windows does not remove a file that is
    // open this way.
    const LoadResult result = loadProblem(reader, problem);
    std::fclose(file);
    return result;
  }
};

TEST_F(ProblemFileOnDisk, NumbersStraddlingReadBlocksLoadTheSame) {
  // The reader takes the file in 64 KiB blocks; look-ahead past "0x" and "1e" crosses them.
  for (const std::size_t pad : {65533u, 65534u, 65535u, 65536u, 131071u}) {
    const std::string text =
        std::string(pad, ' ') + "0x4 -2 -3 0 0 4 2 -1 -1 1 0 -2e0 -1 -2 0 1 -3 3 4";
    Problem p;
    ASSERT_EQ(load(write("p.txt", text), p).status, LoadStatus::Loaded) << pad;
    expectTextbook(p);
  }
}

TEST_F(ProblemFileOnDisk, SignAsTheLastByteOfAReadBlock) {
  // The sign is the last byte of the first 64 KiB block; the digit after it comes with the next,
  // which is long enough to overwrite the whole buffer.
  constexpr std::size_t kBlockEnd = 65535;
  const struct {
    std::string before;
    std::string from;
    std::string error;  // empty: loads the textbook example
  } cases[] = {
      {"", "+4 -2 -3 0 0 4 2 -1 -1 1 0 -2 -1 -2 0 1 -3 3 4", ""},
      {"4", "-2 -3 0 0 4 2 -1 -1 1 0 -2 -1 -2 0 1 -3 3 4", ""},
      {"4 -2 -3 0 0 4 2 -1 -1 1 0 -2", "-1 -2 0 1 -3 3 4", ""},
      {"4 -2 -3 0 0 4 2 -1 -1 1 0 -2 -1 -2 0 1 -3", "+3 4", ""},
      {"2 1 1 2", "-1", "number of rows is -1 at line 1, but a count cannot be negative"},
  };
  for (const auto& c : cases) {
    // Padding the first part to 65535 bytes puts the sign at index 65535, the last of the first
    // block. The 65536 line breaks after the numbers then make sure that the second block is full.
    const std::string text = c.before + std::string(kBlockEnd - c.before.size(), ' ') + c.from +
                             std::string(kBlockEnd + 1, '\n');
    // Guards the setup itself: if the sign were not at the block's last byte, the case would pass
    // without testing the edge.
    ASSERT_TRUE(text[kBlockEnd] == '+' || text[kBlockEnd] == '-');
    Problem p;
    const LoadResult result = load(write("p.txt", text), p);
    EXPECT_EQ(result.error, c.error) << c.before << " | " << c.from;
    if (c.error.empty()) expectTextbook(p);
  }
}

TEST_F(ProblemFileOnDisk, WordAcrossTheBlockEdgeIsQuotedWhole) {
  // The word starts 3 bytes before the first 64 KiB block ends; the rest comes with the next.
  const std::string lead = "1";
  // The lead and the spaces fill 65533 bytes, so "max" ends the first block and "imum" opens the
  // second. The message must still quote the word in one piece.
  const std::string text = lead + std::string(65536 - 3 - lead.size(), ' ') + "maximum 1";
  Problem p;
  EXPECT_EQ(load(write("p.txt", text), p).error,
            "objective coefficient 1 is not a number: line 1 holds \"maximum\"");
  // Here 65534 bytes come first, so "x1" takes the last two of the block and the space that ends
  // the word is the first byte of the next. The reader must look there to know that the word is
  // complete and needs no "...".
  const std::string trailing =
      kTextbook + "1" + std::string(65536 - 2 - kTextbook.size() - 1, '\n') + "x1 = 3";
  const LoadResult result = load(write("t.txt", trailing), p);
  ASSERT_TRUE(result.trailing.has_value());
  EXPECT_EQ(result.trailing->shown, "\"x1\"");
  EXPECT_EQ(result.trailing->line, static_cast<std::int64_t>(7 + 65536 - 2 - kTextbook.size() - 1));
}

TEST_F(ProblemFileOnDisk, ByteOrderMarkIsSkipped) {
  Problem p;
  const std::string path = write("p.txt", "\xef\xbb\xbf" + kTextbook + "0\n");
  ASSERT_EQ(load(path, p).status, LoadStatus::Loaded);
  expectTextbook(p);
  EXPECT_EQ(p.layout, Layout::Compact);
}

#ifndef _WIN32
// The error has to surface as ReadFailed with the system's code, not as an empty problem, which is
// what input without any bytes would give.
TEST_F(ProblemFileOnDisk, DirectoryFailsAtItsFirstRead) {
  // A directory opens on POSIX and fails only when read (Windows refuses to open it).
  std::FILE* const file = std::fopen(dir_.string().c_str(), "rb");
  ASSERT_NE(file, nullptr);
  NumberReader reader(file);
  Problem p;
  p.columnCount = 99;
  const LoadResult result = loadProblem(reader, p);
  // Closing may change errno, so the code is checked from the result, where it was stored during
  // the load.
  std::fclose(file);
  EXPECT_EQ(result.status, LoadStatus::ReadFailed);
  EXPECT_EQ(result.readErrno, EISDIR);
  EXPECT_EQ(p.columnCount, 99u);
}
#endif

}  // namespace
}  // namespace dsimplex
