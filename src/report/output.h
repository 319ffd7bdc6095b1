// The program's one output stream: bytes collected in a large buffer and handed in big blocks to
// a sink, or appended to a string. A failed write is remembered, never ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dsimplex {

struct CellRow;

/// Where the stream's bytes go: the sink knows what the program's own text must become there.
class OutputSink {
 public:
  /// The program's own Windows-1251 text; false when the write failed.
  virtual bool writeText(std::string_view text) = 0;
  /// Bytes that are not the program's text, such as a path from the command line, written as
  /// the platform shows a path; false on failure.
  virtual bool writeBytes(std::string_view bytes) = 0;
  /// UTF-8 text that must stay UTF-8 wherever it goes (the run as data); by default as bytes.
  virtual bool writeUtf8(std::string_view utf8) { return writeBytes(utf8); }
  /// Pushes out what the sink holds; false on failure.
  virtual bool flush() = 0;

 protected:
  OutputSink() = default;
  OutputSink(const OutputSink&) = default;
  OutputSink& operator=(const OutputSink&) = default;
  ~OutputSink() = default;
};

class Output {
 public:
  explicit Output(OutputSink& sink);
  explicit Output(std::string& text);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void write(std::string_view text);
  /// Bytes that are not the program's own text, such as a path: passed to the sink untouched.
  void writeVerbatim(std::string_view bytes);
  /// UTF-8 text, passed to the sink as UTF-8 (OutputSink::writeUtf8).
  void writeUtf8(std::string_view utf8);
  void put(char c) {
    *reserve(1) = c;
    ++used_;
  }
  void repeat(char c, std::int64_t count);
  /// The number text of the reports, right-aligned in `width` characters and never cut.
  void number(float value, int width);
  /// Table cells, "%6.2f%c|": each value's number, its mark character, a bar. The mark is "*"
  /// for the cell at index `markAt` (none when it is out of range) and a blank for the others.
  void cells(const float* values, std::size_t count, std::size_t markAt = SIZE_MAX);
  /// The same for the values at the indices `columns[0]` to `columns[count - 1]`, or for the
  /// first `count` values when `columns` is null.
  void cells(const float* values, const std::uint32_t* columns, std::size_t count,
             std::size_t markAt = SIZE_MAX);
  /// One unmarked table cell, "%6.2f |".
  void cell(float value);
  /// A decimal integer right-aligned in `width` characters.
  void integer(long long value, int width);

  /// Writes out what is buffered; false if any write so far has failed.
  bool flush();

 private:
  static constexpr std::size_t kCapacity = std::size_t{1} << 20;

  /// Room for `size` more bytes at the end of the buffer (`size` well below kCapacity).
  char* reserve(std::size_t size) {
    if (kCapacity - used_ < size) drain();
    return buffer_.data() + used_;
  }
  void drain();
  /// Writes the cells of `row` (cells.h), block by block.
  void writeRow(CellRow row);
  /// Writes out what is buffered, then `bytes` through the sink's `write`.
  void writeUnbuffered(std::string_view bytes, bool (OutputSink::*write)(std::string_view));

  OutputSink* sink_ = nullptr;
  std::string* text_ = nullptr;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace dsimplex
