// The output stream past the sizes of its buffers: text, rules and rows of cells that straddle
// the end of the buffer, and failed writes. Expected text comes from snprintf on
// values whose two-decimal text is exact.
#include "report/output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dsimplex {
namespace {

// A C stream as the sink, so that a failed or short fwrite reaches the stream's result.
class FileSink final : public OutputSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  bool writeText(std::string_view text) override { return writeBytes(text); }
  bool writeBytes(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }
  bool flush() override { return std::fflush(file_) == 0; }

 private:
  std::FILE* file_;
};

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
    FileSink sink(file);
    Output out(sink);
    expected = writeMegabytes(out);
    ASSERT_TRUE(out.flush());
  }
  std::rewind(file);
  std::string text(expected.size() + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  EXPECT_TRUE(text == expected) << "lengths " << text.size() << " and " << expected.size();
}

// The sink as a string, to see what reaches it through the sink's path of the buffer.
class StringSink final : public OutputSink {
 public:
  bool writeText(std::string_view text) override {
    text_ += text;
    return true;
  }
  bool writeBytes(std::string_view bytes) override { return writeText(bytes); }
  bool flush() override { return true; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
};

TEST(Output, RuleCrossingTheBufferEndIsKeptWhole) {
  // The rule of a table about 6,800 columns wide, and one longer than the whole buffer, begun
  // at places before the end of the 1 MiB buffer, at its very end and past it.
  constexpr std::size_t kBuffer = std::size_t{1} << 20;
  for (const std::size_t before : {kBuffer - 54'000, kBuffer - 1, kBuffer, kBuffer + 1}) {
    for (const std::int64_t length : {std::int64_t{54'405}, std::int64_t{5} << 19}) {
      std::string text;
      for (std::size_t n = 0; text.size() < before; ++n) text += piece(n);
      text.resize(before);
      const std::string expected =
          text + std::string(static_cast<std::size_t>(length), '-') + "|\n";
      std::string written;
      StringSink sink;
      {
        Output toString(written);
        Output toSink(sink);
        for (Output* out : {&toString, &toSink}) {
          out->write(text);
          out->repeat('-', length);
          out->write("|\n");
          ASSERT_TRUE(out->flush());
        }
      }
      EXPECT_TRUE(written == expected)
          << before << " bytes before a rule of " << length << ": lengths " << written.size()
          << " and " << expected.size();
      EXPECT_TRUE(sink.text() == expected) << before << " bytes before a rule of " << length
                                           << " to a sink: lengths " << sink.text().size();
    }
  }
}

TEST(Output, FailedWriteIsNoticed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Unbuffered, the C library keeps nothing for its own flush to fail on: only the result of
  // the write itself tells.
  for (const bool buffered : {false, true}) {
    std::FILE* const file = std::fopen("/dev/full", "w");
    ASSERT_NE(file, nullptr);
    if (!buffered) std::setvbuf(file, nullptr, _IONBF, 0);
    FileSink sink(file);
    Output out(sink);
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
