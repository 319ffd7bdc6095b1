// Runs of the real binary whose rows hold more cells than one output block: a report larger than
// the output buffer, every byte checked, then the same run into a full device; a compact table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/child_process.h"
#include "support/cp1251.h"

namespace dsimplex::testing_support {
namespace {

// Megabytes of text: on a mismatch, the lengths and the first difference rather than the texts.
void expectSolvedAs(const ChildRun& run, const std::string& expected, const std::string& err) {
  EXPECT_TRUE(run.out == expected)
      << "lengths " << run.out.size() << " and " << expected.size() << ", first difference at "
      << std::mismatch(run.out.begin(), run.out.end(), expected.begin(), expected.end()).first -
             run.out.begin();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, err);
}

constexpr int kColumns = 1100;
constexpr int kRows = 120;
constexpr int kMarked = 1049;  // 0-based: in the second block of 1024 cells
// The cells of all columns, and the table: the label, Ci and Bi cells before them.
constexpr std::size_t kCellsWidth = std::size_t{8} * kColumns;
constexpr std::size_t kTableWidth = kCellsWidth + 21;

// 1100 columns of zero cost, 120 rows. Row 0 is x1 = -1 with -1 in column 1050 too; row i
// is x(i+1) = i + 1. The dual rule pivots on row 1, column 1050; after that pivot every delta
// is 0 and the plan is optimal.
std::string problemText() {
  std::string text = std::to_string(kColumns) + "\n";
  for (int j = 0; j < kColumns; ++j) text += "0 ";
  text += "\n" + std::to_string(kColumns) + " " + std::to_string(kRows) + "\n";
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      const bool unit = j == i;
      const bool marked = i == 0 && j == kMarked;
      text += marked ? "-1 " : unit ? "1 " : "0 ";
    }
    text += i == 0 ? "-1\n" : std::to_string(i + 1) + "\n";
  }
  for (int i = 0; i < kRows; ++i) text += std::to_string(i + 1) + " ";
  return text + "\n";
}

// The report text of the few values this problem shows; zeros of either sign print unsigned.
std::string number(double value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.2f", width, value == 0.0 ? 0.0 : value);
  return text;
}

struct State {
  int basis0;      ///< 0-based basic column of row 0
  double entry0;   ///< row 0, column 0
  double marked0;  ///< row 0, column kMarked
  double rhs0;
  bool showPivot;
};

std::string report(int counter, const State& s) {
  const std::string rule(kTableWidth, '=');
  std::string text = "[" + std::to_string(counter) + "]\n" + rule + "\n";
  text += cp1251("Баз.|       |       |");
  for (int j = 0; j < kColumns; ++j) text += "  0.00 |";
  text += cp1251("\nпер.|  Ci   |  Bi   |") + std::string(kCellsWidth, '-') + "\n";
  text += std::string("    |       |       |");
  for (int j = 0; j < kColumns; ++j) text += "  x" + std::to_string(j + 1) + "   |";
  text += "\n" + rule + "\n";
  for (int i = 0; i < kRows; ++i) {
    const int basic = i == 0 ? s.basis0 : i;
    text +=
        " x" + std::to_string(basic + 1) + " |  0.00 |" + number(i == 0 ? s.rhs0 : i + 1, 6) + " |";
    for (int j = 0; j < kColumns; ++j) {
      double value = j == i ? 1.0 : 0.0;
      if (i == 0 && j == 0) value = s.entry0;
      if (i == 0 && j == kMarked) value = s.marked0;
      text += number(value, 6) + (s.showPivot && i == 0 && j == kMarked ? "*|" : " |");
    }
    text += "\n";
  }
  text += rule + "\n" + std::string(" Z  |  ---  |") + "  0.00 |";
  for (int j = 0; j < kColumns; ++j) text += "  0.00 |";
  text += "\n" + std::string(kTableWidth, '-') + "\n";
  if (s.showPivot) {
    text += cp1251("Разрешающий столбец:") + std::to_string(kMarked + 1) + "\n" +
            cp1251("Разрешающая строка: ") + " 1\n";
  }
  text += "\nX=(";
  for (int j = 0; j < kColumns; ++j) {
    double value = 0.0;
    if (j == s.basis0) value = s.rhs0;
    if (j > 0 && j < kRows) value = j + 1;
    text += number(value, 0) + (j == kColumns - 1 ? ") " : ", ");
  }
  return text + "\nZ=0.00\n\n\n";
}

class LargeOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_);
    std::ofstream(path_, std::ios::binary) << problemText();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  const std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                     ("dsimplex-large-output-" + std::to_string(getpid()));
  const std::string path_ = (dir_ / "problem.txt").string();
};

TEST_F(LargeOutput, EveryByteOfTwoMegabytes) {
  const ChildRun run = runBinary({path_});
  const std::string expected =
      cp1251("*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***\n\n") + report(0, {0, 1, -1, -1, true}) +
      report(1, {kMarked, -1, 1, 1, false}) + "\n" + cp1251("Опорный план оптимальный") + ".\n";
  ASSERT_GT(expected.size(), std::size_t{2} << 20);
  expectSolvedAs(run, expected, "");
}

TEST_F(LargeOutput, FullDeviceFailsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const ChildRun run = runBinary({path_}, {.target = StandardOutput::DevFull});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "dsimplex: cannot write to standard output\n");
}

// The compact table of 1,100 columns outside the basis, more than one block of cells: column j
// holds j / 100 in row 1, -j / 100 in row 2 and costs -j / 100, so every cell names its column
// and the evaluation row is j / 100 too. The two basic columns x1101 and x1102 are not shown; the
// plan is optimal at once.
TEST_F(LargeOutput, CompactTableShowsEachBlockItsOwnColumns) {
  constexpr int kShown = 1100;
  const auto hundredths = [](int j, const char* sign) {
    return sign + std::to_string(j / 100) + "." + std::to_string(j % 100 / 10) +
           std::to_string(j % 10) + " ";
  };
  std::string costs;
  std::string row1;
  std::string row2;
  for (int j = 1; j <= kShown; ++j) {
    costs += hundredths(j, "-");
    row1 += hundredths(j, "");
    row2 += hundredths(j, "-");
  }
  const std::string columns = std::to_string(kShown + 2);
  const std::string path = (dir_ / "compact.txt").string();
  std::ofstream(path, std::ios::binary) << columns << "\n"
                                        << costs << "0 0\n"
                                        << columns << " 2\n"
                                        << row1 << "1 0 1\n"
                                        << row2 << "0 1 2\n"
                                        << kShown + 1 << " " << kShown + 2 << "\n0\n";

  const std::string rule(std::size_t{8} * kShown + 13, '=');
  std::string expected =
      cp1251("*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***\n\n") + "[0]\n" + rule + "\n" + cp1251("БvС>|");
  for (int j = 1; j <= kShown; ++j) expected += "  x" + std::to_string(j) + "   |";
  expected += std::string("  Bi   |\n") + rule + "\n";
  const std::pair<int, double> rows[] = {{kShown + 1, 1.0}, {kShown + 2, -1.0}};
  for (const auto& [basic, sign] : rows) {
    expected += " x" + std::to_string(basic) + " |";
    for (int j = 1; j <= kShown; ++j) expected += number(sign * j / 100, 6) + " |";
    expected += number(basic == kShown + 1 ? 1 : 2, 6) + " |\n";
  }
  expected += rule + "\n" + std::string(" Z  |");
  for (int j = 1; j <= kShown; ++j) expected += number(j / 100.0, 6) + " |";
  expected += "  0.00 |\n" + std::string(rule.size(), '-') + "\n\nX=(";
  for (int j = 1; j <= kShown; ++j) expected += "0.00, ";
  expected += "1.00, 2.00) \nZ=0.00\n\n\n\n" + cp1251("Опорный план оптимальный") + ".\n";

  const ChildRun run = runBinary({path});
  expectSolvedAs(run, expected, "");
}

}  // namespace
}  // namespace dsimplex::testing_support
