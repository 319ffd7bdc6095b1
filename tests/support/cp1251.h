// The program's Windows-1251 text written in the tests as the readable UTF-8 a user sees, so
// that an expected text never borrows the bytes of the code under test.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dsimplex::testing_support {

/// Windows-1251 bytes from UTF-8 text of ASCII and Cyrillic А..я only.
inline std::string cp1251(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80 || i + 1 == utf8.size()) {
      bytes.push_back(static_cast<char>(lead));
      continue;
    }
    const auto next = static_cast<unsigned char>(utf8[++i]);
    const unsigned codePoint = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
    bytes.push_back(static_cast<char>(codePoint - 0x410 + 0xC0));
  }
  return bytes;
}

/// The same the other way: UTF-8 from Windows-1251 bytes of ASCII and Cyrillic А..я only.
inline std::string utf8FromCp1251(std::string_view bytes) {
  std::string utf8;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0xC0) {
      utf8.push_back(c);
      continue;
    }
    const unsigned codePoint = byte - 0xC0u + 0x410u;
    utf8.push_back(static_cast<char>(0xC0u | (codePoint >> 6)));
    utf8.push_back(static_cast<char>(0x80u | (codePoint & 0x3Fu)));
  }
  return utf8;
}

}  // namespace dsimplex::testing_support
