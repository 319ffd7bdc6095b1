#include "report/iteration_report.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "report/texts.h"

namespace dsimplex {

namespace {

constexpr int kCell = 8;
constexpr int kFullLeftBlock = 21;
constexpr int kCompactFixedPart = 13;

std::size_t index(int i) { return static_cast<std::size_t>(i); }

// "%6.2f |"
void numberCell(Output& out, float value) { out.cell(value); }

// "  x%i   |"
void nameCell(Output& out, int column) {
  out.write("  x");
  out.integer(column + 1, 0);
  out.write("   |");
}

// " x%i |"
void rowLabel(Output& out, const Tableau& t, int row) {
  out.write(" x");
  out.integer(t.basis[index(row)] + 1, 0);
  out.write(" |");
}

// The column of the marked cell in `row`; out of range when the row holds no pivot.
std::size_t markedColumn(const Tableau& t, int row) {
  return row == t.pivotRow && t.pivotColumn >= 0 ? index(t.pivotColumn) : SIZE_MAX;
}

int tableWidth(const Tableau& t) {
  return t.fullLayout ? kCell * t.columnCount + kFullLeftBlock
                      : kCell * t.nonZeroCostCount + kCompactFixedPart;
}

void printFullTable(const Tableau& t, Output& out) {
  const int width = tableWidth(t);
  printRule(out, '=', width);
  out.write(texts::kCostLineHead);
  out.cells(t.cost.data(), t.cost.size());
  out.write(texts::kLabelLineHead);
  printRule(out, '-', kCell * t.columnCount);
  out.write(texts::kNameLineHead);
  for (int i = 0; i < t.costCount; ++i) nameCell(out, i);
  out.put('\n');
  printRule(out, '=', width);
  for (int j = 0; j < t.rowCount; ++j) {
    rowLabel(out, t, j);
    numberCell(out, t.cost[index(t.basis[index(j)])]);
    numberCell(out, t.rhs[index(j)]);
    out.cells(t.matrix[index(j)].data(), index(t.columnCount), markedColumn(t, j));
    out.put('\n');
  }
  printRule(out, '=', width);
  out.write(texts::kObjectiveLineHead);
  numberCell(out, t.objectiveValue);
  out.cells(t.delta.data(), t.delta.size());
  out.put('\n');
}

void printCompactTable(const Tableau& t, Output& out) {
  // Decided once per report: the header runs over costCount columns, the lines over columnCount.
  std::vector<bool> shown(index(std::max(t.costCount, t.columnCount)));
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = !isBasic(t, static_cast<int>(i));

  const int width = tableWidth(t);
  printRule(out, '=', width);
  out.write(texts::kCompactHeaderHead);
  for (int i = 0; i < t.costCount; ++i) {
    if (shown[index(i)]) nameCell(out, i);
  }
  out.write(texts::kCompactHeaderTail);
  printRule(out, '=', width);
  for (int j = 0; j < t.rowCount; ++j) {
    rowLabel(out, t, j);
    const auto& row = t.matrix[index(j)];
    const std::size_t marked = markedColumn(t, j);
    for (int k = 0; k < t.columnCount; ++k) {
      if (shown[index(k)]) out.cell(row[index(k)], index(k) == marked ? '*' : ' ');
    }
    numberCell(out, t.rhs[index(j)]);
    out.put('\n');
  }
  printRule(out, '=', width);
  out.write(texts::kCompactObjectiveHead);
  for (int k = 0; k < t.columnCount; ++k) {
    if (shown[index(k)]) numberCell(out, t.delta[index(k)]);
  }
  numberCell(out, t.objectiveValue);
  out.put('\n');
}

void printSolution(const Tableau& t, Output& out) {
  if (t.pivotColumn >= 0 && t.pivotRow >= 0) {
    out.write(texts::kPivotColumnLabel);
    out.integer(t.pivotColumn + 1, 2);
    out.put('\n');
    out.write(texts::kPivotRowLabel);
    out.integer(t.pivotRow + 1, 2);
    out.put('\n');
  }
  out.write("\nX=(");
  // The value of a variable is the right-hand side of the first row that has it in its basis.
  std::vector<int> firstRow(index(t.columnCount), -1);
  for (int j = t.rowCount - 1; j >= 0; --j) firstRow[index(t.basis[index(j)])] = j;
  for (int i = 0; i < t.columnCount; ++i) {
    const int row = firstRow[index(i)];
    out.number(row >= 0 ? t.rhs[index(row)] : 0.0f, 0);
    out.put(i + 1 == t.columnCount ? ')' : ',');
    out.put(' ');
  }
  out.write("\nZ=");
  out.number(t.objectiveValue, 0);
  out.write("\n\n\n");
}

}  // namespace

void printRule(Output& out, char ch, int count) {
  out.repeat(ch, count);
  out.put('\n');
}

bool isBasic(const Tableau& t, int column) {
  return std::find(t.basis.begin(), t.basis.end(), column) != t.basis.end();
}

void printIteration(Tableau& t, Output& out) {
  out.put('[');
  out.integer(t.iterationNumber, 0);
  out.write("]\n");
  ++t.iterationNumber;
  if (t.fullLayout) {
    printFullTable(t, out);
  } else {
    printCompactTable(t, out);
  }
  printRule(out, '-', tableWidth(t));
  printSolution(t, out);
}

}  // namespace dsimplex
