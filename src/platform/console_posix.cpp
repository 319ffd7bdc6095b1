#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <optional>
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

// What settle() chose; a run without options leaves both.
std::optional<Encoding> chosenEncoding;
bool messagesAreText = false;

// UTF-8 on a UTF-8 terminal, Windows-1251 elsewhere, decided once per channel at its first write.
bool defaultIsUtf8(Channel channel) {
  static const std::array<bool, 2> converts = [] {
    const bool utf8 = (isTerminal(Channel::Out) || isTerminal(Channel::Err)) && userLocaleIsUtf8();
    return std::array<bool, 2>{utf8 && isTerminal(Channel::Out), utf8 && isTerminal(Channel::Err)};
  }();
  return converts[channel == Channel::Out ? 0 : 1];
}

bool writesUtf8(Channel channel) {
  return chosenEncoding ? *chosenEncoding == Encoding::Utf8 : defaultIsUtf8(channel);
}

}  // namespace

void settle(std::optional<Encoding> encoding) {
  chosenEncoding = encoding;
  messagesAreText = true;
}

bool isTerminal(Channel channel) { return isatty(fileno(fileOf(channel))) == 1; }

bool writeText(Channel channel, std::string_view text) {
  if (!writesUtf8(channel)) return writeUtf8(channel, text);
  return writeUtf8(channel, windows1251ToUtf8(text));
}

bool writeUtf8(Channel channel, std::string_view utf8) {
  return std::fwrite(utf8.data(), 1, utf8.size(), fileOf(channel)) == utf8.size();
}

bool writeBytes(Channel channel, std::string_view bytes) {
  if (!messagesAreText || writesUtf8(channel)) return writeUtf8(channel, bytes);
  return writeUtf8(channel, utf8ToWindows1251(bytes));
}

bool flush(Channel channel) { return std::fflush(fileOf(channel)) == 0; }

std::FILE* openForReading(const char* path) { return std::fopen(path, "rb"); }

std::FILE* standardInput() { return stdin; }

}  // namespace dsimplex::console
