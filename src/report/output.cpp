#include "report/output.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "model/hot_loop.h"

namespace dsimplex {

namespace {

constexpr std::size_t kCellBlock = 1024;

// The report's hot loop, for at most kCellBlock cells with room made for all of them: first the
// codes in a loop that vectorises, then the text.
DSIMPLEX_HOT_LOOP char* writeCells(char* out, const float* values, std::size_t count,
                                   std::size_t markAt) {
  std::uint32_t codes[kCellBlock];
  for (std::size_t i = 0; i < count; ++i) codes[i] = sixCharacterCode(values[i]);
  for (std::size_t i = 0; i < count; ++i) {
    char* const end = writeCell(out, values[i], codes[i], ' ');
    // The one marked cell is patched rather than tested for in every cell.
    if (i == markAt) end[-2] = '*';
    out = end;
  }
  return out;
}

}  // namespace

Output::Output(OutputSink& sink) : sink_(&sink), buffer_(kCapacity) {}

Output::Output(std::string& text) : text_(&text), buffer_(kCapacity) {}

void Output::drain() {
  if (used_ == 0) return;
  if (text_ != nullptr) {
    text_->append(buffer_.data(), used_);
  } else if (!failed_ && !sink_->writeText(std::string_view(buffer_.data(), used_))) {
    failed_ = true;
  }
  used_ = 0;
}

void Output::writeVerbatim(std::string_view bytes) {
  // Rare (a path in a message), so the buffered text goes first and the bytes straight after.
  drain();
  if (text_ != nullptr) {
    text_->append(bytes);
  } else if (!failed_ && !sink_->writeBytes(bytes)) {
    failed_ = true;
  }
}

void Output::write(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kCapacity) drain();
    const std::size_t chunk = std::min(text.size(), kCapacity - used_);
    std::memcpy(buffer_.data() + used_, text.data(), chunk);
    used_ += chunk;
    text.remove_prefix(chunk);
  }
}

void Output::repeat(char c, int count) {
  while (count > 0) {
    if (used_ == kCapacity) drain();
    const std::size_t chunk = std::min(static_cast<std::size_t>(count), kCapacity - used_);
    std::memset(buffer_.data() + used_, c, chunk);
    used_ += chunk;
    count -= static_cast<int>(chunk);
  }
}

void Output::cells(const float* values, std::size_t count, std::size_t markAt) {
  for (std::size_t first = 0; first < count; first += kCellBlock) {
    const std::size_t size = std::min(count - first, kCellBlock);
    char* const start = reserve(size * kMaxCell);
    const std::size_t mark = markAt - first;  // wraps past the block when the mark is not in it
    used_ =
        static_cast<std::size_t>(writeCells(start, values + first, size, mark) - buffer_.data());
  }
}

void Output::number(float value, int width) {
  char* start = reserve(std::max(kMaxNumberText, static_cast<std::size_t>(std::max(width, 0))));
  used_ = static_cast<std::size_t>(formatFixed2(value, width, start) - buffer_.data());
}

void Output::integer(long long value, int width) {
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
