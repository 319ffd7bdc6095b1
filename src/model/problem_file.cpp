#include "model/problem_file.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "model/number_reader.h"

namespace dsimplex {

namespace {

std::string describeByte(unsigned char byte) {
  if (byte >= 0x21 && byte <= 0x7e && byte != '"') return std::string("\"") + char(byte) + '"';
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

std::string lineText(int line) { return "line " + std::to_string(line); }

// Fills a fresh Tableau front to back; stops at the first item that makes the problem unusable.
// Item descriptions are built only when an item is at fault.
class Loader {
 public:
  Loader(NumberReader& reader, Tableau& tableau) : reader_(reader), t_(tableau) {}

  bool load();
  const std::string& error() const { return error_; }

 private:
  template <typename Describe>
  bool readCount(int& count, Describe describe);
  template <typename Describe>
  bool readElement(float& value, Describe describe);
  template <typename Describe>
  bool readElement(int& value, Describe describe);
  template <typename Describe>
  bool fail(Describe describe, const std::string& problem);
  template <typename Describe>
  bool failMissing(ReadStatus status, Describe describe);

  NumberReader& reader_;
  Tableau& t_;
  std::string error_;
};

template <typename Describe>
bool Loader::fail(Describe describe, const std::string& problem) {
  error_ = describe() + problem;
  return false;
}

template <typename Describe>
bool Loader::failMissing(ReadStatus status, Describe describe) {
  const int line = reader_.numberLine();
  if (status == ReadStatus::OutOfRange) {
    return fail(describe, " at " + lineText(line) + " is outside the 32-bit integer range");
  }
  if (status == ReadStatus::End)
    return fail(describe, " is missing: the file ends at " + lineText(line));
  return fail(describe, " is missing: " + lineText(line) + " holds " +
                            describeByte(reader_.offendingByte()) + " where a number belongs");
}

// A count that cannot be read stays as it is; one that is read must not be negative.
template <typename Describe>
bool Loader::readCount(int& count, Describe describe) {
  const ReadStatus status = reader_.readInteger(count);
  if (status == ReadStatus::OutOfRange) return failMissing(status, describe);
  if (status == ReadStatus::Read && count < 0) {
    return fail(describe, " is " + std::to_string(count) + " at " + lineText(reader_.numberLine()) +
                              ", but a count cannot be negative");
  }
  return true;
}

template <typename Describe>
bool Loader::readElement(float& value, Describe describe) {
  const ReadStatus status = reader_.readDecimal(value);
  return status == ReadStatus::Read || failMissing(status, describe);
}

template <typename Describe>
bool Loader::readElement(int& value, Describe describe) {
  const ReadStatus status = reader_.readInteger(value);
  return status == ReadStatus::Read || failMissing(status, describe);
}

bool Loader::load() {
  if (!readCount(t_.costCount, [] { return std::string("number of objective coefficients"); })) {
    return false;
  }
  // Arrays grow with what the file holds, never with what its counts claim.
  t_.nonZeroCostCount = t_.costCount;
  for (int i = 0; i < t_.costCount; ++i) {
    float value = 0.0f;
    if (!readElement(value, [i] { return "objective coefficient " + std::to_string(i + 1); })) {
      return false;
    }
    t_.cost.push_back(value);
    if (value == 0.0f) --t_.nonZeroCostCount;
  }

  if (!readCount(t_.columnCount, [] { return std::string("number of columns"); })) return false;
  if (t_.columnCount > t_.costCount) {
    return fail([] { return std::string("number of columns"); },
                " is " + std::to_string(t_.columnCount) + " at " + lineText(reader_.numberLine()) +
                    ", more than the " + std::to_string(t_.costCount) + " objective coefficients");
  }
  if (!readCount(t_.rowCount, [] { return std::string("number of rows"); })) return false;

  for (int i = 0; i < t_.rowCount; ++i) {
    // A row holds at most as many entries as there were coefficients in the file.
    std::vector<float>& row = t_.matrix.emplace_back(static_cast<std::size_t>(t_.columnCount));
    for (int j = 0; j < t_.columnCount; ++j) {
      if (!readElement(row[static_cast<std::size_t>(j)], [i, j] {
            return "coefficient " + std::to_string(j + 1) + " of row " + std::to_string(i + 1);
          })) {
        return false;
      }
    }
    float value = 0.0f;
    if (!readElement(value, [i] { return "right-hand side of row " + std::to_string(i + 1); })) {
      return false;
    }
    t_.rhs.push_back(value);
  }

  for (int i = 0; i < t_.rowCount; ++i) {
    int entry = 0;
    const auto describe = [i] { return "basis entry of row " + std::to_string(i + 1); };
    if (!readElement(entry, describe)) return false;
    if (entry < 1 || entry > t_.columnCount) {
      return fail(describe, " is " + std::to_string(entry) + " at " +
                                lineText(reader_.numberLine()) + ", outside 1.." +
                                std::to_string(t_.columnCount));
    }
    t_.basis.push_back(entry - 1);
  }

  int layout = 1;
  if (reader_.readInteger(layout) == ReadStatus::OutOfRange) {
    return failMissing(ReadStatus::OutOfRange, [] { return std::string("layout flag"); });
  }
  t_.fullLayout = layout != 0;
  t_.delta.assign(static_cast<std::size_t>(t_.columnCount), 0.0f);
  return true;
}

LoadResult loadFrom(NumberReader& reader, Tableau& tableau) {
  Tableau loaded;
  Loader loader(reader, loaded);
  const bool ok = loader.load();
  if (reader.readFailed()) return {LoadStatus::CannotOpen, {}};
  if (!ok) return {LoadStatus::Malformed, loader.error()};
  tableau = std::move(loaded);
  return {};
}

}  // namespace

LoadResult loadProblem(const char* path, Tableau& tableau) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return {LoadStatus::CannotOpen, {}, errno};
  NumberReader reader(file);
  LoadResult result = loadFrom(reader, tableau);
  if (result.status == LoadStatus::CannotOpen) result.openErrno = errno;  // the failed read's
  std::fclose(file);
  return result;
}

LoadResult loadProblemFromBytes(std::string_view bytes, Tableau& tableau) {
  NumberReader reader(bytes);
  return loadFrom(reader, tableau);
}

}  // namespace dsimplex
