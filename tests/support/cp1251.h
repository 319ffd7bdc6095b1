// The program's Windows-1251 text written in the tests as the readable UTF-8 a user sees, so
// that an expected text never borrows the bytes of the code under test.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dsimplex::testing_support {

// The characters past А..я that the program's texts use: Ё, ё and the em dash.
struct Cp1251Extra {
  unsigned codePoint;
  unsigned char byte;
};
inline constexpr Cp1251Extra kCp1251Extras[] = {{0x401, 0xA8}, {0x451, 0xB8}, {0x2014, 0x97}};

/// Windows-1251 bytes from UTF-8 text of ASCII, Cyrillic А..я, Ё, ё and "—" only.
inline std::string cp1251(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80 || i + 1 == utf8.size()) {
      bytes.push_back(static_cast<char>(lead));
      continue;
    }
    unsigned codePoint = 0;
    if (lead >= 0xE0 && i + 2 < utf8.size()) {
      codePoint = ((lead & 0x0Fu) << 12) |
                  ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                  (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      i += 2;
    } else {
      codePoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
    }
    char byte = static_cast<char>(codePoint - 0x410 + 0xC0);
    for (const Cp1251Extra& extra : kCp1251Extras) {
      if (extra.codePoint == codePoint) byte = static_cast<char>(extra.byte);
    }
    bytes.push_back(byte);
  }
  return bytes;
}

/// The same the other way: UTF-8 from Windows-1251 bytes of ASCII, Cyrillic А..я, Ё, ё and "—".
inline std::string utf8FromCp1251(std::string_view bytes) {
  std::string utf8;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    unsigned codePoint = byte >= 0xC0 ? byte - 0xC0u + 0x410u : 0;
    for (const Cp1251Extra& extra : kCp1251Extras) {
      if (extra.byte == byte) codePoint = extra.codePoint;
    }
    if (codePoint == 0) {
      utf8.push_back(c);
    } else if (codePoint < 0x800) {
      utf8.push_back(static_cast<char>(0xC0u | (codePoint >> 6)));
      utf8.push_back(static_cast<char>(0x80u | (codePoint & 0x3Fu)));
    } else {
      utf8.push_back(static_cast<char>(0xE0u | (codePoint >> 12)));
      utf8.push_back(static_cast<char>(0x80u | ((codePoint >> 6) & 0x3Fu)));
      utf8.push_back(static_cast<char>(0x80u | (codePoint & 0x3Fu)));
    }
  }
  return utf8;
}

}  // namespace dsimplex::testing_support
