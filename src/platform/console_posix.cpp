#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/windows1251.h"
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

}  // namespace

bool isTerminal(Channel channel) { return isatty(fileno(fileOf(channel))) == 1; }

bool writeText(Channel channel, std::string_view text) {
  if (!convertsToUtf8(channel)) return writeBytes(channel, text);
  return writeBytes(channel, windows1251ToUtf8(text));
}

bool writeUtf8(Channel channel, std::string_view utf8) { return writeBytes(channel, utf8); }

bool writeBytes(Channel channel, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), fileOf(channel)) == bytes.size();
}

bool flush(Channel channel) { return std::fflush(fileOf(channel)) == 0; }

std::FILE* openForReading(const char* path) { return std::fopen(path, "rb"); }

std::FILE* standardInput() { return stdin; }

}  // namespace dsimplex::console
