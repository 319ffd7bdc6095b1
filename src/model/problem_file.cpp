#include "model/problem_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  std::size_t row = 0;     ///< 0-based: of a coefficient, a right-hand side or a basis entry
  std::size_t column = 0;  ///< 0-based: of an objective coefficient or a coefficient of a row
};

using What = Item::What;

std::string describe(const Item& item) {
  const auto number = [](std::size_t index) { return std::to_string(index + 1); };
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

// A refusal quotes at most this many bytes of a word.
constexpr std::size_t kQuotedLength = 20;

bool quotable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x21 && byte <= 0x7e && byte != '"';
}

// The word that stands where something else belongs (at most kQuotedLength + 1 bytes of it): its
// printable start in quotes, with "..." where the word goes on; a word that starts with a byte
// that is not printable, or with the quote, is that byte's code.
std::string describeWord(std::string_view word) {
  if (word.empty() || !quotable(word[0])) {
    return messages::byteCode(word.empty() ? 0 : static_cast<unsigned char>(word[0]));
  }
  std::size_t length = 0;
  while (length < word.size() && length < kQuotedLength && quotable(word[length])) ++length;
  const std::string_view quoted = word.substr(0, length);
  return format(length < word.size() ? messages::kQuotedWordGoesOn : messages::kQuoted, quoted);
}

// The lines of the rows and the line after them, counted while the file may be written one
// tableau row per line: a row short of a number takes the next line's first, and the refusal
// comes later, where the shifted numbers no longer fit.
class RowLines {
 public:
  /// Before the first row: `rows` rows of `needed` numbers each, after the row count's line.
  void start(std::size_t rows, std::size_t needed, std::int64_t countsLine) {
    rows_ = rows;
    needed_ = needed;
    countsLine_ = countsLine;
    active_ = rows > 0;
  }
  /// An item read on `line`.
  void see(std::int64_t line) {
    if (!wantsMore()) return;
    if (line == line_) {
      ++onLine_;
      return;
    }
    // The first row starts a line of its own, or the rows are not written one per line.
    if (line_ == 0 && line <= countsLine_) active_ = false;
    if (line_ != 0) finishLine();
    line_ = line;
    onLine_ = 1;
  }
  /// Whether a line that clearly decides it is still to come.
  bool wantsMore() const { return active_ && done_ <= rows_; }
  /// Once the line in hand is read to its end: the short rows, if the rows are clearly written
  /// one per line (most hold their numbers exactly, none more, and the line after them has room
  /// for no more than the basis and the layout flag), else none.
  std::vector<ShortRow> shortRows() {
    if (wantsMore() && line_ != 0) finishLine();
    if (!active_ || done_ < rows_ || short_.size() > rows_ - short_.size() ||
        afterRows_ > rows_ + 1) {
      return {};
    }
    return std::move(short_);
  }

 private:
  void finishLine() {
    if (done_ == rows_) {
      afterRows_ = onLine_;
    } else if (onLine_ > needed_) {
      active_ = false;
    } else if (onLine_ < needed_) {
      short_.push_back({.row = done_ + 1, .line = line_, .numbers = onLine_});
      // Past half the rows, the file is not written one row per line.
      if (short_.size() > rows_ - short_.size()) active_ = false;
    }
    ++done_;
  }

  bool active_ = false;
  std::size_t rows_ = 0;
  std::size_t needed_ = 0;
  std::int64_t countsLine_ = 0;
  std::int64_t line_ = 0;  ///< the line in hand; 0 before the first item
  std::size_t onLine_ = 0;
  std::size_t done_ = 0;  ///< the lines read to their end
  std::size_t afterRows_ = 0;
  std::vector<ShortRow> short_;
};

// Fills a fresh Problem front to back, one section of the file after the other; stops at the
// first item that makes the problem unusable.
class Loader {
 public:
  Loader(NumberReader& reader, Problem& problem, KeepTexts keepTexts)
      : reader_(reader), p_(problem), keepTexts_(keepTexts) {}

  bool load() {
    reader_.skipByteOrderMark();
    if (readCosts() && readCounts() && readRows() && readBasis() && readLayoutFlag()) return true;
    findShortRows();
    return false;
  }
  const std::string& error() const { return error_; }
  std::int64_t errorLine() const { return errorLine_; }
  const std::optional<Trailing>& trailing() const { return trailing_; }
  const std::optional<std::string>& firstItemWord() const { return firstItemWord_; }
  std::vector<ShortRow>& shortRows() { return shortRows_; }
  std::size_t rowNumbers() const { return p_.columnCount + 1; }

 private:
  bool readCosts();
  bool readCounts();
  bool readRows();
  bool readBasis();
  bool readLayoutFlag();

  bool readCount(Item item, std::size_t& count);
  bool readWholeNumber(Item item, int& value, bool mayEnd);
  bool readDecimal(Item item, float& value);
  void keepWritten();
  void findShortRows();
  bool failRead(Item item, ReadStatus status);
  bool fail(std::string error);
  std::string line() const { return std::to_string(reader_.numberLine()); }

  NumberReader& reader_;
  Problem& p_;
  KeepTexts keepTexts_;
  // The counts as the file gives them; one that the file ends before stays 0.
  std::size_t costCount_ = 0;
  std::size_t rowCount_ = 0;
  // The place in file order of the next decimal, the text of the latest and the digits kept.
  std::size_t place_ = 0;
  WrittenDecimal written_;
  std::size_t keptDigits_ = 0;
  std::string error_;
  std::int64_t errorLine_ = 0;
  std::optional<Trailing> trailing_;
  // What a refusal's hints go by: the word refused as no number, whether the rows were read
  // whole or the file ended, and the rows' lines.
  std::string wordRefused_;
  bool rowsRead_ = false;
  bool ended_ = false;
  RowLines rowLines_;
  std::optional<std::string> firstItemWord_;
  std::vector<ShortRow> shortRows_;
};

// Only where every row's line was read to its end: a refusal within the rows may stand
// mid-line. The line after the rows is read on to its end.
void Loader::findShortRows() {
  if (!rowsRead_ && !ended_) return;
  while (rowLines_.wantsMore() && reader_.itemFollows()) {
    rowLines_.see(reader_.numberLine());
    reader_.skipWord();
  }
  if (reader_.readFailed()) return;
  shortRows_ = rowLines_.shortRows();
}

bool Loader::fail(std::string error) {
  error_ = std::move(error);
  errorLine_ = reader_.numberLine();
  return false;
}

bool Loader::failRead(Item item, ReadStatus status) {
  switch (status) {
    case ReadStatus::Read:
      break;
    case ReadStatus::OutOfRange:
      return fail(format(messages::kOutsideIntRange, describe(item), line()));
    case ReadStatus::End:
      ended_ = true;
      return fail(format(messages::kFileEnds, describe(item), line()));
    case ReadStatus::NotANumber: {
      const std::string word = reader_.wordAhead(kQuotedLength + 1);
      wordRefused_ = word;
      // A decimal comma is the likeliest slip of all.
      const std::string hint = word.starts_with(',') ? format(messages::kDecimalComma) : "";
      return fail(format(messages::kNotANumber, describe(item), line(), describeWord(word), hint));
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
bool Loader::readCount(Item item, std::size_t& count) {
  int value = 0;
  if (!readWholeNumber(item, value, /*mayEnd=*/true)) return false;
  if (value < 0) {
    return fail(format(messages::kNegativeCount, describe(item), std::to_string(value), line()));
  }
  count = static_cast<std::size_t>(value);
  return true;
}

bool Loader::readDecimal(Item item, float& value) {
  // Once incomplete, the texts are of no use and are not even looked at.
  WrittenDecimal* const written = p_.written.complete ? &written_ : nullptr;
  const ReadStatus status = reader_.readDecimal(value, written);
  if (status != ReadStatus::Read) return failRead(item, status);
  if (written != nullptr && !written_.digits.empty()) keepWritten();
  ++place_;
  return true;
}

// Past a limit the record is incomplete, and what it held is let go: no exact value is known.
// Out of line, so that the read it follows stays small enough to be inlined.
[[gnu::noinline]] void Loader::keepWritten() {
  WrittenNumbers& kept = p_.written;
  const std::size_t digits = written_.digits.size();
  if (kept.decimals.size() == kWrittenNumberLimit || digits > kWrittenNumberDigitLimit ||
      digits > kWrittenDigitLimit - keptDigits_) {
    kept = WrittenNumbers{.places = {}, .decimals = {}, .complete = false};
    return;
  }
  keptDigits_ += digits;
  kept.places.push_back(place_);
  kept.decimals.push_back(written_);
}

bool Loader::readCosts() {
  if (!readCount({.what = What::CostCount}, costCount_)) {
    firstItemWord_ = wordRefused_;
    return false;
  }
  // Arrays grow with what the file holds, never with what its counts claim.
  for (std::size_t j = 0; j < costCount_; ++j) {
    float value = 0.0f;
    if (!readDecimal({.what = What::Cost, .column = j}, value)) return false;
    p_.cost.push_back(value);
  }
  return true;
}

bool Loader::readCounts() {
  if (!readCount({.what = What::ColumnCount}, p_.columnCount)) return false;
  if (p_.columnCount > costCount_) {
    return fail(format(
        costCount_ == 1 ? messages::kMoreColumnsThanTheCost : messages::kMoreColumnsThanCosts,
        describe({.what = What::ColumnCount}), std::to_string(p_.columnCount), line(),
        std::to_string(costCount_)));
  }
  if (!readCount({.what = What::RowCount}, rowCount_)) return false;
  rowLines_.start(rowCount_, p_.columnCount + 1, reader_.numberLine());
  // Texts that nothing will read are not kept: the rows need not pay for them.
  if (keepTexts_ != nullptr && !keepTexts_(rowCount_, p_.columnCount)) {
    p_.written = WrittenNumbers{.places = {}, .decimals = {}, .complete = false};
  }
  return true;
}

bool Loader::readRows() {
  for (std::size_t i = 0; i < rowCount_; ++i) {
    // A row holds at most as many entries as there were coefficients in the file.
    std::vector<float>& row = p_.matrix.emplace_back(p_.columnCount);
    for (std::size_t j = 0; j < p_.columnCount; ++j) {
      if (!readDecimal({.what = What::Coefficient, .row = i, .column = j}, row[j])) return false;
      rowLines_.see(reader_.numberLine());
    }
    float value = 0.0f;
    if (!readDecimal({.what = What::RightHandSide, .row = i}, value)) return false;
    rowLines_.see(reader_.numberLine());
    p_.rhs.push_back(value);
  }
  rowsRead_ = true;
  return true;
}

bool Loader::readBasis() {
  for (std::size_t i = 0; i < rowCount_; ++i) {
    const Item item{.what = What::BasisEntry, .row = i};
    int entry = 0;
    if (!readWholeNumber(item, entry, /*mayEnd=*/false)) return false;
    rowLines_.see(reader_.numberLine());
    if (entry < 1 || static_cast<std::size_t>(entry) > p_.columnCount) {
      return fail(format(messages::kBasisEntryOutside, describe(item), std::to_string(entry),
                         line(), std::to_string(p_.columnCount)));
    }
    p_.basis.push_back(static_cast<std::size_t>(entry) - 1);
  }
  return true;
}

// Absent, a word or any other non-number: the full layout. A flag is the integer that starts its
// word ("0.0" is 0); whatever stands after that word, a word in the flag's place included, is
// more than the counts delimit, and the file is loaded with it noted.
bool Loader::readLayoutFlag() {
  int layout = 1;
  const ReadStatus status = reader_.readInteger(layout);
  if (status == ReadStatus::OutOfRange) return failRead({.what = What::LayoutFlag}, status);
  p_.layout = layout != 0 ? Layout::Full : Layout::Compact;
  Trailing trailing;
  if (status == ReadStatus::Read) {
    trailing.layoutFlag = layout;
    trailing.layoutFlagLine = reader_.numberLine();
    reader_.skipWord();
  }
  if (reader_.itemFollows()) {
    trailing.line = reader_.numberLine();
    trailing.shown = describeWord(reader_.wordAhead(kQuotedLength + 1));
    trailing_ = std::move(trailing);
  }
  return true;
}

}  // namespace

LoadResult loadProblem(NumberReader& reader, Problem& problem, KeepTexts keepTexts) {
  Problem loaded;
  Loader loader(reader, loaded, keepTexts);
  const bool ok = loader.load();
  if (reader.readFailed()) {
    return {.status = LoadStatus::ReadFailed, .error = {}, .readErrno = reader.readErrno()};
  }
  if (!ok) {
    LoadResult refused{
        .status = LoadStatus::Malformed, .error = loader.error(), .line = loader.errorLine()};
    refused.firstItemWord = loader.firstItemWord();
    refused.shortRows = std::move(loader.shortRows());
    if (!refused.shortRows.empty()) refused.rowNumbers = loader.rowNumbers();
    return refused;
  }
  // The texts stay for the whole run, beside the exact check's own copy: no room to spare.
  loaded.written.places.shrink_to_fit();
  loaded.written.decimals.shrink_to_fit();
  problem = std::move(loaded);
  return {.trailing = loader.trailing()};
}

LoadResult loadProblemFromBytes(std::string_view bytes, Problem& problem, KeepTexts keepTexts) {
  NumberReader reader(bytes);
  return loadProblem(reader, problem, keepTexts);
}

}  // namespace dsimplex
