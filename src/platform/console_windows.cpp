#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "common/windows1251.h"
#include "platform/console.h"

namespace dsimplex::console {

namespace {

constexpr UINT kWindows1251 = 1251;

std::FILE* fileOf(Channel channel) { return channel == Channel::Out ? stdout : stderr; }

HANDLE handleOf(Channel channel) {
  return GetStdHandle(channel == Channel::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// What settle() chose for a file or a pipe; Windows-1251 unless it chose.
Encoding fileEncoding = Encoding::Windows1251;

// Decided once per channel: a console takes UTF-16, anything else the bytes.
bool writesToConsole(Channel channel) {
  static const std::array<bool, 2> console = {isTerminal(Channel::Out), isTerminal(Channel::Err)};
  return console[channel == Channel::Out ? 0 : 1];
}

std::wstring toWide(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// A character that Windows-1251 lacks becomes "?", never a look-alike letter.
std::string toWindows1251(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string bytes(
      static_cast<std::size_t>(WideCharToMultiByte(kWindows1251, WC_NO_BEST_FIT_CHARS, wide.data(),
                                                   size, nullptr, 0, nullptr, nullptr)),
      '\0');
  WideCharToMultiByte(kWindows1251, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(),
                      static_cast<int>(bytes.size()), nullptr, nullptr);
  return bytes;
}

// The console's own code page and settings are left alone: UTF-16 reads right in any of them.
bool writeConsole(Channel channel, std::wstring_view text) {
  constexpr std::size_t kChunk = 8192;
  while (!text.empty()) {
    const std::size_t size = std::min(text.size(), kChunk);
    DWORD written = 0;
    if (WriteConsoleW(handleOf(channel), text.data(), static_cast<DWORD>(size), &written,
                      nullptr) == 0 ||
        written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}

// Standard output and error are text streams: each "\n" is written as CR LF.
bool writeFile(Channel channel, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), fileOf(channel)) == bytes.size();
}

}  // namespace

bool isTerminal(Channel channel) {
  DWORD mode = 0;
  return GetConsoleMode(handleOf(channel), &mode) != 0;
}

// Paths arrive as UTF-8 (see main_windows.cpp), so messages are UTF-8 text here in any run.
void settle(std::optional<Encoding> encoding) {
  fileEncoding = encoding.value_or(Encoding::Windows1251);
}

bool writeText(Channel channel, std::string_view text) {
  if (writesToConsole(channel)) return writeConsole(channel, toWide(kWindows1251, text));
  if (fileEncoding == Encoding::Utf8) return writeFile(channel, windows1251ToUtf8(text));
  return writeFile(channel, text);
}

// Messages print in the file's encoding like the rest.
bool writeBytes(Channel channel, std::string_view bytes) {
  const std::wstring wide = toWide(CP_UTF8, bytes);
  if (writesToConsole(channel)) return writeConsole(channel, wide);
  if (fileEncoding == Encoding::Utf8) return writeFile(channel, bytes);
  return writeFile(channel, toWindows1251(wide));
}

bool writeUtf8(Channel channel, std::string_view utf8) {
  if (writesToConsole(channel)) return writeConsole(channel, toWide(CP_UTF8, utf8));
  return writeFile(channel, utf8);
}

bool flush(Channel channel) { return std::fflush(fileOf(channel)) == 0; }

std::FILE* openForReading(const char* path) {
  return _wfopen(toWide(CP_UTF8, path).c_str(), L"rb");
}

std::FILE* standardInput() {
  // A work piped in keeps its bytes: no CR LF translation, no end at a Ctrl+Z.
  _setmode(_fileno(stdin), _O_BINARY);
  return stdin;
}

}  // namespace dsimplex::console
