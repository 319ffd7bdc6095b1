// Reads the numbers of a problem file as formatted input reads them: integers as "%i", decimals
// as "%f" in the C locale. A byte 26 (Ctrl-Z) ends the input exactly as the end of the file does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/written_numbers.h"

namespace dsimplex {

enum class ReadStatus {
  Read,        ///< the number was read and stored
  End,         ///< the input ended before a number
  NotANumber,  ///< the next character cannot begin a number; it stays unread
  OutOfRange,  ///< an integer outside the 32-bit signed range; consumed, nothing stored
};

class NumberReader {
 public:
  /// Reads `file` in blocks; a read error shows as the end of the input and in readFailed().
  explicit NumberReader(std::FILE* file);
  /// `firstLine` numbers the first line of `bytes`, for text that continues a longer one.
  explicit NumberReader(std::string_view bytes, std::int64_t firstLine = 1);
  NumberReader(const NumberReader&) = delete;
  NumberReader& operator=(const NumberReader&) = delete;

  /// Optional sign, then "0x"/"0X" and hexadecimal digits, a leading 0 and octal digits, or
  /// decimal digits. A failed read consumes nothing and leaves `value` as it was.
  ReadStatus readInteger(int& value);
  /// Optional sign, digits with an optional "." fraction, an optional exponent. The value is the
  /// correctly rounded float: an infinity on overflow, a subnormal or a zero on underflow.
  /// With `written`, a Read also says what the text's value is where the float is not exactly
  /// it; its digits are left empty where the float is the value (every zero included).
  ReadStatus readDecimal(float& value, WrittenDecimal* written = nullptr);
  /// Skips the UTF-8 byte-order mark that some editors write at the start of a text file.
  void skipByteOrderMark();
  /// After an integer read: whether a "." follows it at once, so that the text was a decimal
  /// such as "4.0", of which the read took only the whole part.
  bool fractionFollows() { return peek() == '.'; }

  /// The line, counted from 1, on which the latest read found its number or its non-number; at
  /// the end of the input, the line of the last item.
  std::int64_t numberLine() const { return numberLine_; }
  /// Skips white space; whether anything but the end of the input follows. If so, numberLine()
  /// is its line.
  bool itemFollows() { return startItem(); }
  /// Up to `limit` bytes of the word ahead, up to white space or the end, left unread: after
  /// NotANumber, the word that cannot begin a number.
  std::string wordAhead(std::size_t limit);
  /// Passes over the rest of the word at hand, up to white space or the end.
  void skipWord();
  bool readFailed() const { return readFailed_; }
  /// After readFailed(): the system's error number for the failed read (0 if it gave none).
  int readErrno() const { return readErrno_; }

 private:
  static constexpr int kEnd = -1;

  int peek(std::size_t ahead = 0);
  void advance();
  void skipWhitespace();
  bool fill(std::size_t needed);
  /// Finds the line and the first byte of the next item; false at the end of the input.
  bool startItem();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  bool readFailed_ = false;
  int readErrno_ = 0;
  // 64 bits: a file of more than 2^31 line breaks is only a few gigabytes.
  std::int64_t line_ = 1;
  bool afterCarriageReturn_ = false;
  std::int64_t numberLine_ = 1;
  std::string token_;
};

}  // namespace dsimplex
