#include "report/output.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "numbers/number_text.h"
#include "report/cells.h"

namespace dsimplex {

Output::Output(OutputSink& sink) : sink_(&sink), buffer_(kCapacity) {}

Output::Output(std::string& text) : text_(&text), buffer_(kCapacity) {}

void Output::drain() {
  if (used_ == 0) return;
  if (text_ != nullptr) {
    text_->append(buffer_.data(), used_);
  } else if (!failed_ && !sink_->writeText(std::string_view(buffer_.data(), used_))) {
    failed_ = true;
  }
  // Emptied even after a failure: with used_ left at kCapacity, write() and repeat() would compute
  // chunks of 0 and loop forever.
  used_ = 0;
}

void Output::writeUnbuffered(std::string_view bytes, bool (OutputSink::*write)(std::string_view)) {
  drain();
  if (text_ != nullptr) {
    text_->append(bytes);
  } else if (!failed_ && !(sink_->*write)(bytes)) {
    failed_ = true;
  }
}

// Rare (a path in a message), so the buffered text goes first and the bytes straight after.
void Output::writeVerbatim(std::string_view bytes) {
  writeUnbuffered(bytes, &OutputSink::writeBytes);
}

// A line of JSON at a time, after the buffered text.
void Output::writeUtf8(std::string_view utf8) { writeUnbuffered(utf8, &OutputSink::writeUtf8); }

void Output::write(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kCapacity) drain();
    const std::size_t chunk = std::min(text.size(), kCapacity - used_);
    std::memcpy(buffer_.data() + used_, text.data(), chunk);
    used_ += chunk;
    text.remove_prefix(chunk);
  }
}

void Output::repeat(char c, std::int64_t count) {
  while (count > 0) {
    if (used_ == kCapacity) drain();
    const std::size_t chunk = std::min(static_cast<std::size_t>(count), kCapacity - used_);
    std::memset(buffer_.data() + used_, c, chunk);
    used_ += chunk;
    count -= static_cast<std::int64_t>(chunk);
  }
}

// Inline into both callers, so that the plain rows' null columns fold away.
inline void Output::writeRow(CellRow row) {
  while (row.count > 0) {
    char* const start = reserve(row.room());
    used_ = static_cast<std::size_t>(writeCells(start, row) - buffer_.data());
  }
}

void Output::cells(const float* values, std::size_t count, std::size_t markAt) {
  writeRow({values, nullptr, count, markAt});
}

void Output::cells(const float* values, const std::uint32_t* columns, std::size_t count,
                   std::size_t markAt) {
  writeRow({values, columns, count, markAt});
}

// The one cell of a basic variable's cost or of a right-hand side, twice a row in every report:
// straight to the cell's text, past the row's loop.
void Output::cell(float value) {
  used_ = static_cast<std::size_t>(writeCell(reserve(kMaxCell), value) - buffer_.data());
}

void Output::number(float value, int width) {
  // A negative width becomes 0 before the cast, which would turn -1 into a huge size.
  char* start = reserve(std::max(kMaxNumberText, static_cast<std::size_t>(std::max(width, 0))));
  used_ = static_cast<std::size_t>(formatFixed2(value, width, start) - buffer_.data());
}

void Output::integer(long long value, int width) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters.
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const int length = static_cast<int>(end - digits);
  if (width > length) repeat(' ', width - length);
  write(std::string_view(digits, static_cast<std::size_t>(length)));
}

bool Output::flush() {
  drain();
  if (sink_ != nullptr && !failed_ && !sink_->flush()) failed_ = true;
  return !failed_;
}

}  // namespace dsimplex
