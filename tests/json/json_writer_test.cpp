#include "json/json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace dsimplex::json {
namespace {

std::string asString(std::string_view bytes) {
  std::string text;
  Writer(text).string(bytes);
  return text;
}

std::string asNumber(float value) {
  std::string text;
  Writer(text).number(value);
  return text;
}

TEST(JsonWriter, StringsAreEscapedIntoValidUtf8) {
  const struct {
    std::string_view bytes;
    std::string_view written;
  } cases[] = {
      {"", R"("")"},
      {"x1 <= 4", R"("x1 <= 4")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\r\t", R"("\n\r\t")"},
      {std::string_view("\0\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
      // Two, three and four bytes, each at its edges, pass as they are.
      {"\xC2\x80\xDF\xBF", "\"\xC2\x80\xDF\xBF\""},
      {"\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF", "\"\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF\""},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "\"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\""},
      // What some readers take for line ends is escaped: one object stays one line.
      {"a\xC2\x85"
       "b\xE2\x80\xA8"
       "c\xE2\x80\xA9",
       R"("a\u0085b\u2028c\u2029")"},
      // A byte of no valid sequence is one U+FFFD: a lone continuation, an overlong form, a
      // surrogate, past U+10FFFF, a sequence cut short (its ASCII after it kept), a Windows-1251
      // letter.
      {"\x80", "\"\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xE0\x9F\xBF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xE2\x82x", "\"\xEF\xBF\xBD\xEF\xBF\xBDx\""},
      {"\xF0\x90\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC1", "\"\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) EXPECT_EQ(asString(c.bytes), c.written) << c.bytes;
}

TEST(JsonWriter, FloatsAreTheirShortestText) {
  const struct {
    float value;
    std::string_view written;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.1f, "0.1"},
      {-4.5f, "-4.5"},
      {1e6f, "1e+06"},
      {16777216.0f, "16777216"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::infinity(), R"("inf")"},
      {-std::numeric_limits<float>::infinity(), R"("-inf")"},
      {std::numeric_limits<float>::quiet_NaN(), R"("nan")"},
  };
  for (const auto& c : cases) EXPECT_EQ(asNumber(c.value), c.written) << c.value;
}

// JavaScript reads a number as a double and rounds it to a float after: over random bit patterns
// and every power of two, that reader gets the float back.
TEST(JsonWriter, FloatsReadBackThroughADouble) {
  std::mt19937 random(20261231);
  auto readBack = [](float value) {
    const std::string text = asNumber(value);
    double read = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return static_cast<float>(read);
  };
  for (int k = 0; k < 200000; ++k) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isnan(value) || std::isinf(value)) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(readBack(value)), std::bit_cast<std::uint32_t>(value))
        << asNumber(value);
  }
  for (int e = -149; e <= 127; ++e) {
    const float value = std::ldexp(1.0f, e);
    ASSERT_EQ(readBack(value), value) << asNumber(value);
  }
}

TEST(JsonWriter, ValuesAreSeparatedInNestedObjectsAndArrays) {
  std::string text;
  Writer w(text);
  w.beginObject();
  w.key("a");
  w.beginArray();
  w.integer(1);
  w.beginArray();
  w.endArray();
  w.beginObject();
  w.endObject();
  w.null();
  w.endArray();
  w.key("b");
  w.boolean(false);
  w.key("c");
  w.beginObject();
  w.key("d");
  w.integer(-7);
  w.endObject();
  w.endObject();
  EXPECT_EQ(text, R"({"a":[1,[],{},null],"b":false,"c":{"d":-7}})");
}

}  // namespace
}  // namespace dsimplex::json
