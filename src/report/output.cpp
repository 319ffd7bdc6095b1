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
constexpr std::size_t kCellGroup = 8;  // cells tested for a wide one at once

// The table indices of a block of cells, as sixCharacterIndices gives them.
struct BlockCodes {
  std::uint32_t whole[kCellBlock];
  std::uint32_t hundredths[kCellBlock];
};

void putCode(BlockCodes& codes, std::size_t i, detail::CellIndices indices) {
  codes.whole[i] = indices.whole;
  codes.hundredths[i] = indices.hundredths;
}

// Writes the cells of a block from their codes, the one at `markAt` marked. The value of a
// cell, needed only for the few wider than six characters, is values[columns[i]], or values[i]
// without columns. Each group of kCellGroup cells is tested for a wide one once.
char* writeBlock(char* out, const BlockCodes& codes, std::size_t count, std::size_t markAt,
                 const float* values, const std::uint32_t* columns) {
  const auto sixCharacters = [&](std::size_t i) {
    detail::putSixCharacterCell(out, {codes.whole[i], codes.hundredths[i]});
    out += 8;
  };
  const auto eachCell = [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      if (codes.whole[i] != detail::kWideCell) {
        sixCharacters(i);
      } else {
        out = detail::writeWideCell(out, columns != nullptr ? values[columns[i]] : values[i]);
      }
      if (i == markAt) detail::markCell(out, '*');
    }
  };
  std::size_t first = 0;
  for (; first + kCellGroup <= count; first += kCellGroup) {
    std::uint32_t indices = 0;  // without the bit of kWideCell when every cell fits
    for (std::size_t i = first; i < first + kCellGroup; ++i) indices |= codes.whole[i];
    if ((indices & detail::kWideCell) != 0 || markAt - first < kCellGroup) {
      eachCell(first, first + kCellGroup);
    } else {
      for (std::size_t i = first; i < first + kCellGroup; ++i) sixCharacters(i);
    }
  }
  eachCell(first, count);
  return out;
}

// The report's hot loops, for at most kCellBlock cells with room made for all of them: the
// codes in a loop that vectorises, then the text.
DSIMPLEX_HOT_LOOP char* writeCells(char* out, const float* values, std::size_t count,
                                   std::size_t markAt) {
  BlockCodes codes;
  for (std::size_t i = 0; i < count; ++i) putCode(codes, i, detail::sixCharacterIndices(values[i]));
  return writeBlock(out, codes, count, markAt, values, nullptr);
}

DSIMPLEX_HOT_LOOP char* writeCells(char* out, const float* values, const std::uint32_t* columns,
                                   std::size_t count, std::size_t markAt) {
  BlockCodes codes;
  for (std::size_t i = 0; i < count; ++i) {
    putCode(codes, i, detail::sixCharacterIndices(values[columns[i]]));
  }
  return writeBlock(out, codes, count, markAt, values, columns);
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

void Output::cell(float value) {
  used_ = static_cast<std::size_t>(detail::writeCell(reserve(detail::kMaxCell), value) -
                                   buffer_.data());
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
