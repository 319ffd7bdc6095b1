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

// Writes the cells from `first` to `last` (not included) whose codes are `codes`; `valueAt(i)`
// gives the value of cell i, needed only for the few cells wider than six characters.
template <typename ValueAt>
char* writeCodedCells(char* out, const std::uint32_t* codes, std::size_t first, std::size_t last,
                      ValueAt valueAt) {
  for (std::size_t i = first; i < last; ++i) {
    if (codes[i] == detail::kNotSixCharacters) {
      out = detail::writeWideCell(out, valueAt(i));
    } else {
      detail::putSixCharacterCell(out, codes[i]);
      out += 8;
    }
  }
  return out;
}

// The text of a block of coded cells, split at the marked one.
template <typename ValueAt>
char* writeCodedBlock(char* out, const std::uint32_t* codes, std::size_t count, std::size_t markAt,
                      ValueAt valueAt) {
  if (markAt >= count) return writeCodedCells(out, codes, 0, count, valueAt);
  out = writeCodedCells(out, codes, 0, markAt + 1, valueAt);
  detail::markCell(out, '*');
  return writeCodedCells(out, codes, markAt + 1, count, valueAt);
}

// The report's hot loops, for at most kCellBlock cells with room made for all of them: first
// the codes in a loop that vectorises, then the text.
DSIMPLEX_HOT_LOOP char* writeCells(char* out, const float* values, std::size_t count,
                                   std::size_t markAt) {
  std::uint32_t codes[kCellBlock];
  for (std::size_t i = 0; i < count; ++i) codes[i] = detail::sixCharacterCode(values[i]);
  return writeCodedBlock(out, codes, count, markAt, [values](std::size_t i) { return values[i]; });
}

DSIMPLEX_HOT_LOOP char* writeCells(char* out, const float* values, const std::uint32_t* columns,
                                   std::size_t count, std::size_t markAt) {
  std::uint32_t codes[kCellBlock];
  for (std::size_t i = 0; i < count; ++i) codes[i] = detail::sixCharacterCode(values[columns[i]]);
  return writeCodedBlock(out, codes, count, markAt,
                         [values, columns](std::size_t i) { return values[columns[i]]; });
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

void Output::cells(const float* values, const std::uint32_t* columns, std::size_t count,
                   std::size_t markAt) {
  for (std::size_t first = 0; first < count; first += kCellBlock) {
    const std::size_t size = std::min(count - first, kCellBlock);
    char* const start = reserve(size * detail::kMaxCell);
    const std::size_t mark = markAt - first;  // wraps past the block when the mark is not in it
    used_ = static_cast<std::size_t>(writeCells(start, values, columns + first, size, mark) -
                                     buffer_.data());
  }
}

void Output::cell(float value, char mark) {
  char* const end = detail::writeCell(reserve(detail::kMaxCell), value);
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
  if (sink_ != nullptr && !failed_ && !sink_->flush()) failed_ = true;
  return !failed_;
}

}  // namespace dsimplex
