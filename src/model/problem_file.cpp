#include "model/problem_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/console.h"
#include "messages/messages.h"
#include "model/number_reader.h"

namespace dsimplex {

namespace {

using messages::format;

// The item of the file that a refusal names; its words are made only when the file is refused.
struct Item {
  enum class What {
    CostCount,
    Cost,
    ColumnCount,
    RowCount,
    Coefficient,
    RightHandSide,
    BasisEntry,
    LayoutFlag
  };
  What what;
  int row = 0;     ///< 0-based: of a coefficient, a right-hand side or a basis entry
  int column = 0;  ///< 0-based: of an objective coefficient or a coefficient of a row
};

using What = Item::What;

std::string describe(const Item& item) {
  const auto number = [](int index) { return std::to_string(index + 1); };
  switch (item.what) {
    case What::CostCount:
      return format(messages::kCostCount);
    case What::Cost:
      return format(messages::kCost, number(item.column));
    case What::ColumnCount:
      return format(messages::kColumnCount);
    case What::RowCount:
      return format(messages::kRowCount);
    case What::Coefficient:
      return format(messages::kCoefficient, number(item.column), number(item.row));
    case What::RightHandSide:
      return format(messages::kRightHandSide, number(item.row));
    case What::BasisEntry:
      return format(messages::kBasisEntry, number(item.row));
    case What::LayoutFlag:
      return format(messages::kLayoutFlag);
  }
  return {};
}

std::string describeByte(unsigned char byte) {
  if (byte >= 0x21 && byte <= 0x7e && byte != '"') {
    return format(messages::kQuotedByte, std::string(1, static_cast<char>(byte)));
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  return format(messages::kByteCode, std::string{kHex[byte >> 4], kHex[byte & 15]});
}

// Fills a fresh Tableau front to back, one section of the file after the other; stops at the
// first item that makes the problem unusable.
class Loader {
 public:
  Loader(NumberReader& reader, Tableau& tableau) : reader_(reader), t_(tableau) {}

  bool load() {
    reader_.skipByteOrderMark();
    return readCosts() && readCounts() && readRows() && readBasis() && readLayoutFlag();
  }
  const std::string& error() const { return error_; }

 private:
  bool readCosts();
  bool readCounts();
  bool readRows();
  bool readBasis();
  bool readLayoutFlag();

  bool readCount(Item item, int& count);
  bool readWholeNumber(Item item, int& value, bool mayEnd);
  bool readDecimal(Item item, float& value);
  bool failRead(Item item, ReadStatus status);
  bool fail(std::string error);
  std::string line() const { return std::to_string(reader_.numberLine()); }

  NumberReader& reader_;
  Tableau& t_;
  std::string error_;
};

bool Loader::fail(std::string error) {
  error_ = std::move(error);
  return false;
}

bool Loader::failRead(Item item, ReadStatus status) {
  switch (status) {
    case ReadStatus::Read:
      break;
    case ReadStatus::OutOfRange:
      return fail(format(messages::kOutsideIntRange, describe(item), line()));
    case ReadStatus::End:
      return fail(format(messages::kFileEnds, describe(item), line()));
    case ReadStatus::NotANumber: {
      const unsigned char byte = reader_.offendingByte();
      // A decimal comma is the likeliest slip of all.
      const std::string hint = byte == ',' ? format(messages::kDecimalComma) : "";
      return fail(format(messages::kNotANumber, describe(item), line(), describeByte(byte), hint));
    }
  }
  return true;
}

// An integer that formatted input would read only in part is refused, so that no fraction is
// left behind to be taken as the next number.
bool Loader::readWholeNumber(Item item, int& value, bool mayEnd) {
  const ReadStatus status = reader_.readInteger(value);
  if (status == ReadStatus::End && mayEnd) return true;
  if (status != ReadStatus::Read) return failRead(item, status);
  if (reader_.fractionFollows()) return fail(format(messages::kNotWhole, describe(item), line()));
  return true;
}

// A count may be absent only because the file has ended; it then stays as it is.
bool Loader::readCount(Item item, int& count) {
  if (!readWholeNumber(item, count, /*mayEnd=*/true)) return false;
  if (count < 0) {
    return fail(format(messages::kNegativeCount, describe(item), std::to_string(count), line()));
  }
  return true;
}

bool Loader::readDecimal(Item item, float& value) {
  const ReadStatus status = reader_.readDecimal(value);
  return status == ReadStatus::Read || failRead(item, status);
}

bool Loader::readCosts() {
  if (!readCount({.what = What::CostCount}, t_.costCount)) return false;
  // Arrays grow with what the file holds, never with what its counts claim.
  t_.nonZeroCostCount = t_.costCount;
  for (int j = 0; j < t_.costCount; ++j) {
    float value = 0.0f;
    if (!readDecimal({.what = What::Cost, .column = j}, value)) return false;
    t_.cost.push_back(value);
    if (value == 0.0f) --t_.nonZeroCostCount;
  }
  return true;
}

bool Loader::readCounts() {
  if (!readCount({.what = What::ColumnCount}, t_.columnCount)) return false;
  if (t_.columnCount > t_.costCount) {
    return fail(format(messages::kMoreColumnsThanCosts, describe({.what = What::ColumnCount}),
                       std::to_string(t_.columnCount), line(), std::to_string(t_.costCount)));
  }
  return readCount({.what = What::RowCount}, t_.rowCount);
}

bool Loader::readRows() {
  for (int i = 0; i < t_.rowCount; ++i) {
    // A row holds at most as many entries as there were coefficients in the file.
    std::vector<float>& row = t_.matrix.emplace_back(static_cast<std::size_t>(t_.columnCount));
    for (int j = 0; j < t_.columnCount; ++j) {
      if (!readDecimal({.what = What::Coefficient, .row = i, .column = j},
                       row[static_cast<std::size_t>(j)])) {
        return false;
      }
    }
    float value = 0.0f;
    if (!readDecimal({.what = What::RightHandSide, .row = i}, value)) return false;
    t_.rhs.push_back(value);
  }
  return true;
}

bool Loader::readBasis() {
  for (int i = 0; i < t_.rowCount; ++i) {
    const Item item{.what = What::BasisEntry, .row = i};
    int entry = 0;
    if (!readWholeNumber(item, entry, /*mayEnd=*/false)) return false;
    if (entry < 1 || entry > t_.columnCount) {
      return fail(format(messages::kBasisEntryOutside, describe(item), std::to_string(entry),
                         line(), std::to_string(t_.columnCount)));
    }
    t_.basis.push_back(entry - 1);
  }
  return true;
}

// Absent, a word or any other non-number: the full layout.
bool Loader::readLayoutFlag() {
  int layout = 1;
  const ReadStatus status = reader_.readInteger(layout);
  if (status == ReadStatus::OutOfRange) return failRead({.what = What::LayoutFlag}, status);
  t_.fullLayout = layout != 0;
  t_.delta.assign(static_cast<std::size_t>(t_.columnCount), 0.0f);
  return true;
}

}  // namespace

LoadResult loadProblem(NumberReader& reader, Tableau& tableau) {
  Tableau loaded;
  Loader loader(reader, loaded);
  const bool ok = loader.load();
  if (reader.readFailed()) {
    return {.status = LoadStatus::CannotOpen, .error = {}, .openErrno = reader.readErrno()};
  }
  if (!ok) return {.status = LoadStatus::Malformed, .error = loader.error()};
  tableau = std::move(loaded);
  return {};
}

LoadResult loadProblem(const char* path, Tableau& tableau) {
  errno = 0;
  std::FILE* file = console::openForReading(path);
  if (file == nullptr) return {.status = LoadStatus::CannotOpen, .error = {}, .openErrno = errno};
  NumberReader reader(file);
  LoadResult result = loadProblem(reader, tableau);
  std::fclose(file);
  return result;
}

LoadResult loadProblemFromBytes(std::string_view bytes, Tableau& tableau) {
  NumberReader reader(bytes);
  return loadProblem(reader, tableau);
}

}  // namespace dsimplex
