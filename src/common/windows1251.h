// The program's own texts are Windows-1251; these are the same texts as UTF-8, for a UTF-8
// terminal and for the run as data, and UTF-8 messages back in Windows-1251 for a file or a pipe.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dsimplex {

/// Windows-1251 bytes 0x80 to 0xBF as Unicode; 0xC0 to 0xFF are U+0410 to U+044F in order, and
/// 0x98 is no character.
inline constexpr std::array<std::uint16_t, 64> kWindows1251UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

inline std::string windows1251ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
      continue;
    }
    const unsigned code =
        byte >= 0xC0 ? 0x0410U + (byte - 0xC0U) : kWindows1251UpperHalf[byte - 0x80U];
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

/// UTF-8 text in Windows-1251: a character it lacks becomes "?", never a look-alike; bytes that
/// are not UTF-8 (a path in another encoding) stay as they are.
inline std::string utf8ToWindows1251(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    bool whole = lead < 0x80 || (length > 1 && i + length <= utf8.size());
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0U) == 0x80U;
    }
    if (lead < 0x80 || !whole) {
      text += utf8[i++];
      continue;
    }
    unsigned code = lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
    }
    i += length;
    char byte = '?';
    if (code >= 0x0410 && code <= 0x044F) {
      byte = static_cast<char>(0xC0U + (code - 0x0410U));
    } else {
      for (std::size_t k = 0; k < kWindows1251UpperHalf.size(); ++k) {
        if (kWindows1251UpperHalf[k] == code && code != 0xFFFD) byte = static_cast<char>(0x80U + k);
      }
    }
    text += byte;
  }
  return text;
}

}  // namespace dsimplex
