// The output stream past the sizes of its buffers: rows of more cells than one block, text that
// straddles the end of the buffer, and failed writes. Expected text comes from snprintf on
// values whose two-decimal text is exact.
#include "report/output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dsimplex {
namespace {

// Multiples of 0.25 from -100 to 175: each is exact in float and has an exact two-decimal text.
std::vector<float> quarterValues(std::size_t count) {
  std::vector<float> values;
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(static_cast<float>(static_cast<int>(i % 1101) - 400) * 0.25f);
  }
  return values;
}

std::string referenceCells(const std::vector<float>& values, std::size_t markAt) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    char cell[32];
    std::snprintf(cell, sizeof cell, "%6.2f%c|", static_cast<double>(values[i]),
                  i == markAt ? '*' : ' ');
    text += cell;
  }
  return text;
}

// Some text of every length from 1 to 97, so that writes end at every offset in the buffer.
std::string piece(std::size_t n) {
  return std::string(n % 97 + 1, static_cast<char>('a' + n % 26)) + "\n";
}

TEST(Output, RowsOfMoreCellsThanOneBlock) {
  const std::vector<float> values = quarterValues(1100);
  for (const std::size_t markAt : {std::size_t{1050}, std::size_t{26}, std::size_t{1023},
                                   std::size_t{1024}, std::size_t{1099}, SIZE_MAX}) {
    std::string text;
    Output out(text);
    out.cells(values.data(), values.size(), markAt);
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(text, referenceCells(values, markAt)) << "mark at " << markAt;
  }
}

// Three megabytes of rows of cells and of text, into a string and into a file.
std::string writeMegabytes(Output& out) {
  const std::vector<float> row = quarterValues(1100);
  std::string expected;
  for (std::size_t n = 0; expected.size() < (std::size_t{3} << 20); ++n) {
    const std::string text = piece(n);
    out.write(text);
    expected += text;
    if (n % 50 == 0) {
      const std::size_t mark = n % row.size();
      out.cells(row.data(), row.size(), mark);
      expected += referenceCells(row, mark);
    }
    if (n == 1000) {
      // One write larger than the whole buffer.
      const std::string large(std::size_t{3} << 19, 'L');
      out.write(large);
      expected += large;
    }
  }
  return expected;
}

TEST(Output, TextStraddlingTheBufferEndIsKeptWhole) {
  std::string text;
  Output out(text);
  const std::string expected = writeMegabytes(out);
  ASSERT_TRUE(out.flush());
  EXPECT_TRUE(text == expected) << "lengths " << text.size() << " and " << expected.size();
}

TEST(Output, FileGetsEveryByte) {
  std::FILE* const file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::string expected;
  {
    Output out(file);
    expected = writeMegabytes(out);
    ASSERT_TRUE(out.flush());
  }
  std::rewind(file);
  std::string text(expected.size() + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  EXPECT_TRUE(text == expected) << "lengths " << text.size() << " and " << expected.size();
}

TEST(Output, FailedWriteIsNoticed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Unbuffered, the C library keeps nothing for its own flush to fail on: only the result of
  // the write itself tells.
  for (const bool buffered : {false, true}) {
    std::FILE* const file = std::fopen("/dev/full", "w");
    ASSERT_NE(file, nullptr);
    if (!buffered) std::setvbuf(file, nullptr, _IONBF, 0);
    Output out(file);
    std::size_t written = 0;
    for (std::size_t n = 0; written < (std::size_t{2} << 20); ++n) {
      const std::string text = piece(n);
      out.write(text);
      written += text.size();
    }
    EXPECT_FALSE(out.flush()) << (buffered ? "buffered" : "unbuffered");
    std::fclose(file);
  }
}

}  // namespace
}  // namespace dsimplex
