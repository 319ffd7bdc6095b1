#include "report/iteration_report.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace dsimplex {
namespace {

// The report's Windows-1251 bytes from readable UTF-8 text (ASCII and Cyrillic А..я only).
std::string cp1251(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes.push_back(static_cast<char>(lead));
      continue;
    }
    const auto next = static_cast<unsigned char>(utf8[++i]);
    const unsigned codePoint = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
    bytes.push_back(static_cast<char>(codePoint - 0x410 + 0xC0));
  }
  return bytes;
}

std::string report(Tableau& t) {
  std::string text;
  Output out(text);
  printIteration(t, out);
  EXPECT_TRUE(out.flush());
  return text;
}

Tableau tableau(std::vector<float> cost, std::vector<std::vector<float>> matrix,
                std::vector<float> rhs, std::vector<int> basis, std::vector<float> delta) {
  Tableau t;
  t.costCount = static_cast<int>(cost.size());
  for (const float c : cost) t.nonZeroCostCount += c != 0.0f ? 1 : 0;
  t.cost = std::move(cost);
  t.columnCount = static_cast<int>(delta.size());
  t.rowCount = static_cast<int>(rhs.size());
  t.matrix = std::move(matrix);
  t.rhs = std::move(rhs);
  t.basis = std::move(basis);
  t.delta = std::move(delta);
  return t;
}

TEST(IterationReport, FullTableWithoutRowsAndWithSpareCosts) {
  Tableau t = tableau({1, -2, 3}, {}, {}, {}, {-1, 2});
  t.objectiveValue = -100.0f;
  t.iterationNumber = 4;
  EXPECT_EQ(report(t), cp1251("[4]\n"
                              "=====================================\n"
                              "Баз.|       |       |  1.00 | -2.00 |  3.00 |\n"
                              "пер.|  Ci   |  Bi   |----------------\n"
                              "    |       |       |  x1   |  x2   |  x3   |\n"
                              "=====================================\n"
                              "=====================================\n"
                              " Z  |  ---  |-100.00 | -1.00 |  2.00 |\n"
                              "-------------------------------------\n"
                              "\n"
                              "X=(0.00, 0.00) \n"
                              "Z=-100.00\n\n\n"));
  EXPECT_EQ(t.iterationNumber, 5);
}

TEST(IterationReport, CompactTableShowsColumnsOutsideTheBasis) {
  // A repeated basis entry leaves two columns shown, while the rules keep 8 * 1 + 13.
  Tableau t = tableau({1, 0, 0}, {{1, 2, 3}, {5, 6, 7}}, {4, 8}, {0, 0}, {0, 0.125f, -0.625f});
  t.fullLayout = false;
  t.objectiveValue = 2.675f;
  t.pivotRow = 1;
  t.pivotColumn = 2;
  EXPECT_EQ(report(t), cp1251("[0]\n"
                              "=====================\n"
                              "БvС>|  x2   |  x3   |  Bi   |\n"
                              "=====================\n"
                              " x1 |  2.00 |  3.00 |  4.00 |\n"
                              " x1 |  6.00 |  7.00*|  8.00 |\n"
                              "=====================\n"
                              " Z  |  0.13 | -0.63 |  2.67 |\n"
                              "---------------------\n"
                              "Разрешающий столбец: 3\n"
                              "Разрешающая строка:  2\n"
                              "\n"
                              "X=(4.00, 0.00, 0.00) \n"
                              "Z=2.67\n\n\n"));
}

TEST(IterationReport, CompactTableWithMoreCostsThanColumns) {
  // Every column basic: the header still names x4, which has a cost but no column, and the
  // rules keep 8 * 2 + 13 characters, as wide as no line between them.
  Tableau t =
      tableau({1, 0, 0, 2}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {4, 5, 6}, {0, 1, 2}, {0, 0, 0});
  t.fullLayout = false;
  t.objectiveValue = 4.0f;
  EXPECT_EQ(report(t), cp1251("[0]\n"
                              "=============================\n"
                              "БvС>|  x4   |  Bi   |\n"
                              "=============================\n"
                              " x1 |  4.00 |\n"
                              " x2 |  5.00 |\n"
                              " x3 |  6.00 |\n"
                              "=============================\n"
                              " Z  |  4.00 |\n"
                              "-----------------------------\n"
                              "\n"
                              "X=(4.00, 5.00, 6.00) \n"
                              "Z=4.00\n\n\n"));
}

TEST(IterationReport, CompactTableOfAnEmptyProblem) {
  Tableau t;
  t.fullLayout = false;
  EXPECT_EQ(report(t), cp1251("[0]\n"
                              "=============\n"
                              "БvС>|  Bi   |\n"
                              "=============\n"
                              "=============\n"
                              " Z  |  0.00 |\n"
                              "-------------\n"
                              "\n"
                              "X=(\n"
                              "Z=0.00\n\n\n"));
}

TEST(IterationReport, VariableNumbersFromTenWidenTheirCells) {
  std::vector<float> cost(11, 1.0f);
  Tableau t =
      tableau(cost, {std::vector<float>(11, 0.0f)}, {3}, {10}, std::vector<float>(11, 0.0f));
  const std::string text = report(t);
  EXPECT_NE(text.find("|  x9   |  x10   |  x11   |\n"), std::string::npos);
  EXPECT_NE(text.find("\n x11 |  1.00 |  3.00 |"), std::string::npos);
  EXPECT_NE(text.find("X=(0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 3.00) \n"),
            std::string::npos);
}

TEST(IterationReport, BasicColumnsLookOnlyAtTheBasis) {
  // Column 2 holds a unit column but is not named; columns 1 and 3 are named.
  const Tableau t = tableau({0, 0, 0}, {{1, 0, 0}, {0, 1, 0}}, {1, 1}, {2, 0}, {0, 0, 0});
  EXPECT_EQ(basicColumns(t), (std::vector<bool>{true, false, true}));
}

TEST(IterationReport, CompactTableMarksOnlyAShownPivotCell) {
  // Neither a missing pivot column nor a basic one marks a cell, not even the Bi cell after
  // the shown ones.
  const struct {
    int pivotColumn;
    const char* pivotLines;
  } cases[] = {{-1, ""}, {1, "Разрешающий столбец: 2\nРазрешающая строка:  1\n"}};
  for (const auto& c : cases) {
    Tableau t = tableau({1, 0}, {{2, 1}}, {3}, {1}, {0.5f, 0});
    t.fullLayout = false;
    t.pivotRow = 0;
    t.pivotColumn = c.pivotColumn;
    EXPECT_EQ(report(t), cp1251(std::string("[0]\n"
                                            "=====================\n"
                                            "БvС>|  x1   |  Bi   |\n"
                                            "=====================\n"
                                            " x2 |  2.00 |  3.00 |\n"
                                            "=====================\n"
                                            " Z  |  0.50 |  0.00 |\n"
                                            "---------------------\n") +
                                c.pivotLines +
                                "\n"
                                "X=(0.00, 3.00) \n"
                                "Z=0.00\n\n\n"));
  }
}

TEST(IterationReport, TableWidthsDoNotOverflow) {
  // Label 5, Ci and Bi 8 each, 8 per column; compact: label 5, 8 per non-zero cost, Bi 8.
  const struct {
    bool fullLayout;
    int columnCount;
    int nonZeroCostCount;
    std::int64_t width;
  } cases[] = {
      {true, 0, 3, 21},
      {true, 4, 2, 53},
      {true, 268'435'454, 0, 2'147'483'653},
      {true, INT_MAX, 0, 17'179'869'197},
      {false, 4, 0, 13},
      {false, 4, 2, 29},
      {false, 0, INT_MAX, 17'179'869'189},
  };
  for (const auto& c : cases) {
    Tableau t;
    t.fullLayout = c.fullLayout;
    t.columnCount = c.columnCount;
    t.nonZeroCostCount = c.nonZeroCostCount;
    EXPECT_EQ(tableWidth(t), c.width) << c.fullLayout << ' ' << c.columnCount;
  }
}

}  // namespace
}  // namespace dsimplex
