#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/console.h"

namespace dsimplex::console {

namespace {

std::FILE* fileOf(Channel channel) { return channel == Channel::Out ? stdout : stderr; }

// Whether the user's locale says the terminal takes UTF-8. The C locale is put back at once, so
// that nothing else in the program ever runs under the user's locale.
bool userLocaleIsUtf8() {
  if (std::setlocale(LC_ALL, "") == nullptr) return false;
  std::string codeset = nl_langinfo(CODESET);
  std::setlocale(LC_ALL, "C");
  std::string letters;
  for (const char c : codeset) {
    if (c != '-' && c != '_')
      letters += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return letters == "UTF8";
}

// Decided once per channel, at its first write.
bool convertsToUtf8(Channel channel) {
  static const std::array<bool, 2> converts = [] {
    const bool utf8 = (isTerminal(Channel::Out) || isTerminal(Channel::Err)) && userLocaleIsUtf8();
    return std::array<bool, 2>{utf8 && isTerminal(Channel::Out), utf8 && isTerminal(Channel::Err)};
  }();
  return converts[channel == Channel::Out ? 0 : 1];
}

// Windows-1251 bytes 0x80 to 0xBF as Unicode; 0xC0 to 0xFF are U+0410 to U+044F in order, and
// 0x98 is no character.
constexpr std::array<std::uint16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

std::string windows1251ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
      continue;
    }
    const unsigned code = byte >= 0xC0 ? 0x0410U + (byte - 0xC0U) : kUpperHalf[byte - 0x80U];
    if (code < 0x800) {
      utf8 += static_cast<char>(0xC0U | (code >> 6));
    } else {
      utf8 += static_cast<char>(0xE0U | (code >> 12));
      utf8 += static_cast<char>(0x80U | ((code >> 6) & 0x3FU));
    }
    utf8 += static_cast<char>(0x80U | (code & 0x3FU));
  }
  return utf8;
}

}  // namespace

bool isTerminal(Channel channel) { return isatty(fileno(fileOf(channel))) == 1; }

bool writeText(Channel channel, std::string_view text) {
  if (!convertsToUtf8(channel)) return writeBytes(channel, text);
  return writeBytes(channel, windows1251ToUtf8(text));
}

bool writeBytes(Channel channel, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), fileOf(channel)) == bytes.size();
}

bool flush(Channel channel) { return std::fflush(fileOf(channel)) == 0; }

std::FILE* openForReading(const char* path) { return std::fopen(path, "rb"); }

}  // namespace dsimplex::console
