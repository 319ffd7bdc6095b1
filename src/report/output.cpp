#include "report/output.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "common/hot_loop.h"
#include "report/cell_text.h"
#include "report/number_text.h"

namespace dsimplex {

namespace {

constexpr std::size_t kCellBlock = 1024;

// The report's hot loop, for at most kCellBlock cells with room made for all of them: first the
// codes in a loop that vectorises, then the text.
DSIMPLEX_HOT_LOOP char* writeCells(char* out, const float* values, std::size_t count,
                                   std::size_t markAt) {
  std::uint32_t codes[kCellBlock];
  for (std::size_t i = 0; i < count; ++i) codes[i] = detail::sixCharacterCode(values[i]);
  for (std::size_t i = 0; i < count; ++i) {
    out = detail::writeCell(out, values[i], codes[i]);
    if (i == markAt) detail::markCell(out, '*');
  }
  return out;
}

}  // namespace

Output::Output(std::FILE* file) : file_(file), buffer_(kCapacity) {}

Output::Output(std::string& text) : text_(&text), buffer_(kCapacity) {}

void Output::drain() {
  if (used_ == 0) return;
  if (text_ != nullptr) {
    text_->append(buffer_.data(), used_);
  } else if (!failed_ && std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
    failed_ = true;
  }
  used_ = 0;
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

void Output::repeat(char c, std::int64_t count) {
  while (count > 0) {
    if (used_ == kCapacity) drain();
    const std::size_t chunk = std::min(static_cast<std::size_t>(count), kCapacity - used_);
    std::memset(buffer_.data() + used_, c, chunk);
    used_ += chunk;
    count -= static_cast<std::int64_t>(chunk);
  }
}

void Output::cells(const float* values, std::size_t count, std::size_t markAt) {
  for (std::size_t first = 0; first < count; first += kCellBlock) {
    const std::size_t size = std::min(count - first, kCellBlock);
    char* const start = reserve(size * detail::kMaxCell);
    const std::size_t mark = markAt - first;  // wraps past the block when the mark is not in it
    used_ =
        static_cast<std::size_t>(writeCells(start, values + first, size, mark) - buffer_.data());
  }
}

void Output::cell(float value, char mark) {
  char* const end =
      detail::writeCell(reserve(detail::kMaxCell), value, detail::sixCharacterCode(value));
  detail::markCell(end, mark);
  used_ = static_cast<std::size_t>(end - buffer_.data());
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
  if (file_ != nullptr && std::fflush(file_) != 0) failed_ = true;
  return !failed_;
}

}  // namespace dsimplex
