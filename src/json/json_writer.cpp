#include "json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace dsimplex::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence that starts text[at], or 0 when none does: no overlong
// form, no surrogate, nothing past U+10FFFF.
std::size_t validSequence(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

void Writer::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (filled_.empty()) return;
  if (filled_.back()) *text_ += ',';
  filled_.back() = true;
}

void Writer::beginObject() {
  separate();
  *text_ += '{';
  filled_.push_back(false);
}

void Writer::endObject() {
  *text_ += '}';
  filled_.pop_back();
}

void Writer::beginArray() {
  separate();
  *text_ += '[';
  filled_.push_back(false);
}

void Writer::endArray() {
  *text_ += ']';
  filled_.pop_back();
}

void Writer::key(std::string_view name) {
  string(name);
  *text_ += ':';
  afterKey_ = true;
}

void Writer::string(std::string_view utf8) {
  separate();
  std::string& out = *text_;
  out += '"';
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 0x80) {
      const std::size_t length = validSequence(utf8, i);
      const std::string_view sequence = utf8.substr(i, length);
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else if (sequence == "\xC2\x85" || sequence == "\xE2\x80\xA8" ||
                 sequence == "\xE2\x80\xA9") {
        // Next line, line and paragraph separators: escaped, so that a reader that splits
        // lines on them (Python's splitlines) still finds one object a line.
        out += sequence.size() == 2 ? "\\u0085" : sequence.back() == '\xA8' ? "\\u2028" : "\\u2029";
        i += length;
      } else {
        out.append(utf8, i, length);
        i += length;
      }
      continue;
    }
    ++i;
    switch (byte) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xFU];
    } else {
      out += static_cast<char>(byte);
    }
  }
  out += '"';
}

void Writer::number(float value) {
  if (std::isnan(value)) {
    string("nan");
    return;
  }
  if (std::isinf(value)) {
    string(value > 0 ? "inf" : "-inf");
    return;
  }
  separate();
  char digits[32];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  // A reader in double precision (JavaScript's) rounds twice: to a double, then to a float. Where
  // the shortest text lies so near a midpoint that the two roundings part, nine digits hold.
  // strtod, not from_chars: the WebAssembly build's C++ library reads no double; the program
  // runs in the C locale, whose decimal point is ".".
  *end = '\0';
  if (static_cast<float>(std::strtod(digits, nullptr)) != value) {
    end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 9).ptr;
  }
  text_->append(digits, end);
}

void Writer::number(double value) {
  if (std::isnan(value) || std::isinf(value)) {
    number(static_cast<float>(value));
    return;
  }
  separate();
  char digits[32];
  text_->append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void Writer::integer(long long value) {
  separate();
  *text_ += std::to_string(value);
}

void Writer::boolean(bool value) {
  separate();
  *text_ += value ? "true" : "false";
}

void Writer::null() {
  separate();
  *text_ += "null";
}

}  // namespace dsimplex::json
