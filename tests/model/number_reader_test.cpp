/*
 * Checks how NumberReader takes integers and floats out of text: where a number ends, which status
 * comes back, whether the target changes and which line is reported. A reader keeps its position
 * between calls, so many tests make a second read on the same reader to show where the first one
 * stopped. Decimals are compared by bit pattern, and a further test covers the written digits kept
 * when the float is not their exact value. Most input is in memory; the last test reads from a
 * real file to reach the refill between blocks.
 */
#include "model/number_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

namespace dsimplex {
namespace {

// Gives a status its name, so that a failed comparison prints a word instead of the raw value of
// the enum.
std::string describe(ReadStatus status) {
  switch (status) {
    case ReadStatus::Read:
      return "Read";
    case ReadStatus::End:
      return "End";
    case ReadStatus::NotANumber:
      return "NotANumber";
    case ReadStatus::OutOfRange:
      return "OutOfRange";
  }
  // Reached only by a value outside the four above. With no default in the switch, a compiler can
  // warn when a new status is left out.
  return "?";
}

// One integer read, then what a second integer read finds in the rest of the input.
struct IntegerCase {
  const char* input;
  ReadStatus status;
  int value;  // stored on Read; the target keeps 77 otherwise
  // Shows what the first read consumed. An out-of-range number is passed over, so "2147483648 1"
  // goes on to read 1, while after "-" the second read fails as the first did.
  ReadStatus nextStatus;
  int nextValue;
};

TEST(NumberReader, IntegersFollowFormattedInput) {
  constexpr int kUntouched = 77;
  // The prefix picks the base: 010 is octal 8 and 0x10 is 16. A number ends at the first character
  // that cannot belong to it, so "08" gives 0 and then 8, and "0x" gives 0 with the x still
  // waiting. The range applies to the signed value, which is why -0x80000000 fits and 0x80000000
  // does not. The byte 0x1a ends the input even with more text behind it.
  const IntegerCase cases[] = {
      {"42", ReadStatus::Read, 42, ReadStatus::End, kUntouched},
      {"  \t\r\n -7 9", ReadStatus::Read, -7, ReadStatus::Read, 9},
      {"+5", ReadStatus::Read, 5, ReadStatus::End, kUntouched},
      {"010", ReadStatus::Read, 8, ReadStatus::End, kUntouched},
      {"0x10", ReadStatus::Read, 16, ReadStatus::End, kUntouched},
      {"0X1f", ReadStatus::Read, 31, ReadStatus::End, kUntouched},
      {"-0x0A", ReadStatus::Read, -10, ReadStatus::End, kUntouched},
      {"08", ReadStatus::Read, 0, ReadStatus::Read, 8},
      {"0x", ReadStatus::Read, 0, ReadStatus::NotANumber, kUntouched},
      {"0xg", ReadStatus::Read, 0, ReadStatus::NotANumber, kUntouched},
      {"12abc", ReadStatus::Read, 12, ReadStatus::NotANumber, kUntouched},
      {"1.5", ReadStatus::Read, 1, ReadStatus::NotANumber, kUntouched},
      {"-", ReadStatus::NotANumber, kUntouched, ReadStatus::NotANumber, kUntouched},
      {"- 5", ReadStatus::NotANumber, kUntouched, ReadStatus::NotANumber, kUntouched},
      {"full", ReadStatus::NotANumber, kUntouched, ReadStatus::NotANumber, kUntouched},
      {"", ReadStatus::End, kUntouched, ReadStatus::End, kUntouched},
      {" \n\t ", ReadStatus::End, kUntouched, ReadStatus::End, kUntouched},
      {"\x1a"
       "5",
       ReadStatus::End, kUntouched, ReadStatus::End, kUntouched},
      {"5\x1a"
       "6",
       ReadStatus::Read, 5, ReadStatus::End, kUntouched},
      {"2147483647", ReadStatus::Read, 2147483647, ReadStatus::End, kUntouched},
      {"-2147483648", ReadStatus::Read, std::numeric_limits<int>::min(), ReadStatus::End,
       kUntouched},
      {"-0x80000000", ReadStatus::Read, std::numeric_limits<int>::min(), ReadStatus::End,
       kUntouched},
      {"2147483648 1", ReadStatus::OutOfRange, kUntouched, ReadStatus::Read, 1},
      {"-2147483649", ReadStatus::OutOfRange, kUntouched, ReadStatus::End, kUntouched},
      {"0x80000000", ReadStatus::OutOfRange, kUntouched, ReadStatus::End, kUntouched},
      {"037777777777", ReadStatus::OutOfRange, kUntouched, ReadStatus::End, kUntouched},
      {"99999999999999999999999999 3", ReadStatus::OutOfRange, kUntouched, ReadStatus::Read, 3},
  };
  for (const IntegerCase& c : cases) {
    NumberReader reader{std::string_view(c.input)};
    // 77 is not the expected result of any read here, so a target written to on failure or at the
    // end would show.
    int value = kUntouched;
    EXPECT_EQ(describe(reader.readInteger(value)), describe(c.status)) << '"' << c.input << '"';
    EXPECT_EQ(value, c.value) << '"' << c.input << '"';
    int next = kUntouched;
    EXPECT_EQ(describe(reader.readInteger(next)), describe(c.nextStatus)) << '"' << c.input << '"';
    EXPECT_EQ(next, c.nextValue) << '"' << c.input << '"';
  }
}

// Comparing patterns tells -0 from 0, which == treats as equal.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// One decimal read (its bit pattern on Read), then whether an integer read can go on after it.
struct DecimalCase {
  const char* input;
  ReadStatus status;
  // On a failed read or at the end this is the pattern of 77, the value the target held before.
  std::uint32_t valueBits;
  ReadStatus nextStatus;
};

TEST(NumberReader, DecimalsFollowFormattedInputAndRoundOnce) {
  const std::uint32_t untouched = bits(77.0f);
  const std::uint32_t inf = bits(std::numeric_limits<float>::infinity());
  // Overflow is not an error for decimals: 1e39 reads as infinity and -1e-50 as negative zero,
  // both with status Read. The size is judged after digits and exponent are combined, so
  // 0.00000000001e50 is 1e39 and overflows too. 16777217 lies halfway between two floats and goes
  // to the even one, 16777216. An exponent without digits is not part of the number: "1e" reads 1
  // and leaves the e. Hexadecimal is not accepted here, so "0x1p3" reads 0.
  const DecimalCase cases[] = {
      {"2.675", ReadStatus::Read, bits(2.675f), ReadStatus::End},
      {"0.1", ReadStatus::Read, 0x3dcccccdu, ReadStatus::End},
      {"-0", ReadStatus::Read, 0x80000000u, ReadStatus::End},
      {"+.5", ReadStatus::Read, bits(0.5f), ReadStatus::End},
      {"-.5", ReadStatus::Read, bits(-0.5f), ReadStatus::End},
      {"5.", ReadStatus::Read, bits(5.0f), ReadStatus::End},
      {"1.e2", ReadStatus::Read, bits(100.0f), ReadStatus::End},
      {"1e3", ReadStatus::Read, bits(1000.0f), ReadStatus::End},
      {"1E+3", ReadStatus::Read, bits(1000.0f), ReadStatus::End},
      {"25e-2", ReadStatus::Read, bits(0.25f), ReadStatus::End},
      {"7 8", ReadStatus::Read, bits(7.0f), ReadStatus::Read},
      {"1e", ReadStatus::Read, bits(1.0f), ReadStatus::NotANumber},
      {"1e+", ReadStatus::Read, bits(1.0f), ReadStatus::NotANumber},
      {"1,5", ReadStatus::Read, bits(1.0f), ReadStatus::NotANumber},
      {"0x1p3", ReadStatus::Read, bits(0.0f), ReadStatus::NotANumber},
      {"16777217", ReadStatus::Read, bits(16777216.0f), ReadStatus::End},
      // Just above the midpoint between 1 and the next float: through a double it would tie
      // and round to 1.
      {"1.000000059604644775390625000001", ReadStatus::Read, 0x3f800001u, ReadStatus::End},
      {"3.4028235e38", ReadStatus::Read, 0x7f7fffffu, ReadStatus::End},
      {"1e39", ReadStatus::Read, inf, ReadStatus::End},
      {"-1e39", ReadStatus::Read, inf | 0x80000000u, ReadStatus::End},
      {"1e999999999999999999", ReadStatus::Read, inf, ReadStatus::End},
      {"0.00000000001e50", ReadStatus::Read, inf, ReadStatus::End},
      {"1e-40", ReadStatus::Read, bits(1e-40f), ReadStatus::End},
      {"1e-45", ReadStatus::Read, 1u, ReadStatus::End},
      {"1e-50", ReadStatus::Read, 0u, ReadStatus::End},
      {"-1e-50", ReadStatus::Read, 0x80000000u, ReadStatus::End},
      {"100000000000e-60", ReadStatus::Read, 0u, ReadStatus::End},
      {"0e999999", ReadStatus::Read, 0u, ReadStatus::End},
      {".", ReadStatus::NotANumber, untouched, ReadStatus::NotANumber},
      {"-.", ReadStatus::NotANumber, untouched, ReadStatus::NotANumber},
      {"e5", ReadStatus::NotANumber, untouched, ReadStatus::NotANumber},
      {"inf", ReadStatus::NotANumber, untouched, ReadStatus::NotANumber},
      {"nan", ReadStatus::NotANumber, untouched, ReadStatus::NotANumber},
      {"", ReadStatus::End, untouched, ReadStatus::End},
      {"\x1a"
       "1",
       ReadStatus::End, untouched, ReadStatus::End},
  };
  for (const DecimalCase& c : cases) {
    NumberReader reader{std::string_view(c.input)};
    float value = 77.0f;
    EXPECT_EQ(describe(reader.readDecimal(value)), describe(c.status)) << '"' << c.input << '"';
    EXPECT_EQ(bits(value), c.valueBits) << '"' << c.input << '"';
    int next = 0;
    EXPECT_EQ(describe(reader.readInteger(next)), describe(c.nextStatus)) << '"' << c.input << '"';
  }
}

// What a decimal read keeps of the text: nothing where the float is its value, else the digits
// without leading or trailing zeros and the exponent that makes them the value.
struct WrittenCase {
  std::string input;
  // False when the float equals the written value exactly; the three fields below are then not
  // compared.
  bool kept;
  bool negative;
  std::string digits;
  // The power of ten for the digits taken as a whole number: 2.675 is 2675 with -3.
  std::int64_t exponent;
};

TEST(NumberReader, KeepsTheTextWhoseValueTheFloatIsNot) {
  const std::string longOnes(30, '1');
  // What counts is the value, not how it is spelled: 12.5e1 is exactly 125, so nothing is kept,
  // and forty zeros before 25e41 still make an exact 2.5. Zero is exact whatever its exponent. For
  // 0.1 no float is exact, so the digit 1 and the exponent -1 are kept. Exponents too large to
  // hold stop at kWrittenExponentLimit in both directions, while a million zeros after the point
  // still count in full and give -1000001.
  const WrittenCase cases[] = {
      {"0.5", false, false, "", 0},
      {"-2.50", false, false, "", 0},
      {"0.000", false, false, "", 0},
      {"-0", false, false, "", 0},
      {"0e999999999999", false, false, "", 0},
      {"-3", false, false, "", 0},
      {"16777216", false, false, "", 0},
      {"4294967296", false, false, "", 0},
      {"12.5e1", false, false, "", 0},
      {"100e-2", false, false, "", 0},
      {"0.0009765625", false, false, "", 0},  // 2^-10
      {"1.5" + std::string(40, '0'), false, false, "", 0},
      {"0." + std::string(40, '0') + "25e41", false, false, "", 0},
      {"0.1", true, false, "1", -1},
      {"-0.10", true, true, "1", -1},
      {"2.675", true, false, "2675", -3},
      {"-1.25e-3", true, true, "125", -5},
      {"16777217", true, false, "16777217", 0},
      {"16777218.1", true, false, "167772181", -1},  // the float is 16777218
      {"9007199254740993", true, false, "9007199254740993", 0},
      {"3e38", true, false, "3", 38},
      {"1e39", true, false, "1", 39},
      {"1e-45", true, false, "1", -45},
      {"1e-46", true, false, "1", -46},
      {"-1e-50", true, true, "1", -50},
      {"0.00000000001e50", true, false, "1", 39},
      {"1e99999999", true, false, "1", 99999999},
      {"1e999999999999999999", true, false, "1", kWrittenExponentLimit},
      {"1e-999999999999999999", true, false, "1", -kWrittenExponentLimit},
      {"1" + std::string(30, '0'), true, false, "1", 30},
      {longOnes + "." + longOnes + "00", true, false, longOnes + longOnes, -30},
      {"0." + std::string(1'000'000, '0') + "7", true, false, "7", -1'000'001},
  };
  for (const WrittenCase& c : cases) {
    // Some inputs run to a million characters; the first 60 are enough to name the case in a
    // failure.
    const std::string shown = c.input.substr(0, 60);
    NumberReader reader{std::string_view(c.input)};
    float value = 77.0f;
    // Filled with old values on purpose: an exact read has to empty the digits, and an inexact one
    // has to replace all three fields.
    WrittenDecimal written{.negative = true, .digits = "stale", .exponent = 5};
    ASSERT_EQ(describe(reader.readDecimal(value, &written)), describe(ReadStatus::Read)) << shown;
    // Reads the same text without asking for the written form, because asking must not change the
    // float.
    NumberReader plain{std::string_view(c.input)};
    float plainValue = 77.0f;
    plain.readDecimal(plainValue);
    EXPECT_EQ(bits(value), bits(plainValue)) << shown;
    // Empty digits are the sign that nothing was kept.
    EXPECT_EQ(!written.digits.empty(), c.kept) << shown;
    if (!c.kept) continue;
    EXPECT_EQ(written.negative, c.negative) << shown;
    EXPECT_EQ(written.digits, c.digits) << shown;
    EXPECT_EQ(written.exponent, c.exponent) << shown;
  }
}

TEST(NumberReader, LongNumbersReadInOnePass) {
  // A million digits exceed any finite float, so the result is infinity, yet the reader still has
  // to get through all of them.
  const std::string ones(1'000'000, '1');
  float value = 0.0f;
  NumberReader huge{std::string_view(ones)};
  EXPECT_EQ(huge.readDecimal(value), ReadStatus::Read);
  EXPECT_EQ(bits(value), bits(std::numeric_limits<float>::infinity()));

  // The value, 10^-1000001, underflows to zero. The -3.5 behind it shows that the long number was
  // consumed to its last digit and no further.
  const std::string tiny = "0." + std::string(1'000'000, '0') + "1 -3.5";
  NumberReader small{std::string_view(tiny)};
  EXPECT_EQ(small.readDecimal(value), ReadStatus::Read);
  EXPECT_EQ(bits(value), 0u);
  EXPECT_EQ(small.readDecimal(value), ReadStatus::Read);
  EXPECT_EQ(value, -3.5f);

  // The leading zero makes the number octal however many zeros follow, and they do not count
  // towards overflow: 12 in octal is 1 * 8 + 2 = 10.
  const std::string integer = std::string(1'000'000, '0') + "12";
  NumberReader zeros{std::string_view(integer)};
  int number = 0;
  EXPECT_EQ(zeros.readInteger(number), ReadStatus::Read);
  EXPECT_EQ(number, 10);  // octal
}

TEST(NumberReader, CountsLinesOfEveryEnding) {
  NumberReader reader{std::string_view("1\n2\r\n3\r4\n\n x")};
  int value = 0;
  for (int expectedLine = 1; expectedLine <= 4; ++expectedLine) {
    ASSERT_EQ(reader.readInteger(value), ReadStatus::Read);
    EXPECT_EQ(reader.numberLine(), expectedLine);
  }
  EXPECT_EQ(reader.readInteger(value), ReadStatus::NotANumber);
  // After a failed read the line is that of the text that could not be read.
  EXPECT_EQ(reader.numberLine(), 6);
  // The failed read consumed nothing of the word, so it can still be quoted, for example in a
  // message.
  EXPECT_EQ(reader.wordAhead(8), "x");
}

TEST(NumberReader, CountsLinesPastTwoToTheThirtyFirst) {
  // As if the text continued a file of two billion line breaks: no line number wraps.
  NumberReader reader(std::string_view("1\r\n\r2\n\n\nx"), 2147483646);
  int value = 0;
  ASSERT_EQ(reader.readInteger(value), ReadStatus::Read);
  EXPECT_EQ(reader.numberLine(), 2147483646);
  ASSERT_EQ(reader.readInteger(value), ReadStatus::Read);
  // The \r\n counts once and the \r after it once more: 2147483646 + 2 = 2^31, the first value a
  // 32-bit int cannot hold. Three more breaks lead to 2147483651 below.
  EXPECT_EQ(reader.numberLine(), 2147483648);
  EXPECT_EQ(reader.readInteger(value), ReadStatus::NotANumber);
  EXPECT_EQ(reader.numberLine(), 2147483651);
}

// A file is read in blocks of 64 KiB. Each number here is the last thing in its file and starts
// `before` bytes ahead of the first block's end, so the refill that finishes it brings exactly
// the bytes the number still needs: for "-0", the last line of a file that asks for the compact
// layout, the refill brings the "0" alone.
TEST(NumberReader, NumberAcrossTheBlockEdgeAtTheEndOfTheFile) {
  // Has to match the block size of the reader. With another value the numbers would no longer lie
  // across an edge, and the test would pass without reaching the refill.
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  const struct {
    const char* text;
    int value;
  } cases[] = {{"-0", 0}, {"-7", -7}, {"0x1F", 31}, {"123456", 123456}};
  // The process id keeps test runs that share the temporary directory from writing to the same
  // file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsimplex-reader-" + std::to_string(getpid()));
  for (const auto& c : cases) {
    const std::string number = c.text;
    // Stops short of the full length so that at least one character falls on either side of the
    // edge: "123456" is split in five places, "-0" in one.
    for (std::size_t before = 1; before < number.size(); ++before) {
      // Empties the file for each split and opens it for both writing and reading; binary mode
      // keeps the byte count exact.
      std::FILE* file = std::fopen(path.string().c_str(), "w+b");
      ASSERT_NE(file, nullptr) << path;
      const std::string text = std::string(kBlock - before, '\n') + number;
      std::fwrite(text.data(), 1, text.size(), file);
      // Needed before reading: C requires a repositioning or a flush between writing to a stream
      // and reading from it, and the reader has to start at the first byte.
      std::rewind(file);
      NumberReader reader(file);
      int value = 77;
      EXPECT_EQ(describe(reader.readInteger(value)), describe(ReadStatus::Read))
          << number << " from " << before << " bytes before the edge";
      EXPECT_EQ(value, c.value) << number << " from " << before << " bytes before the edge";
      EXPECT_EQ(reader.numberLine(), static_cast<std::int64_t>(kBlock - before + 1)) << number;
      // End, not NotANumber, shows that no character of the number was left behind after the
      // refill.
      EXPECT_EQ(describe(reader.readInteger(value)), describe(ReadStatus::End)) << number;
      // Tells a real end of file from a read error, which could otherwise look the same.
      EXPECT_FALSE(reader.readFailed());
      // The stream stays the test's to close; the reader has made its last read by now.
      std::fclose(file);
    }
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace dsimplex
