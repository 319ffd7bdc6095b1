#include "report/iteration_report.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "report/texts.h"

namespace dsimplex {

namespace {

// Every number and name cell has 8 characters, the corner cell and each row label 5.
constexpr std::int64_t kCell = 8;
constexpr std::int64_t kLabel = 5;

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
  return row == t.pivotRow && t.pivotColumn != kNoPivot ? index(t.pivotColumn) : SIZE_MAX;
}

void printFullTable(const Tableau& t, Output& out) {
  const std::int64_t width = tableWidth(t);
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
  // The shown columns are fixed for a report: found once, then each line's cells are printed
  // from them in one call.
  const std::vector<bool> basic = basicColumns(t);
  std::vector<std::uint32_t> shown;
  std::size_t markedPosition = SIZE_MAX;
  for (int k = 0; k < t.columnCount; ++k) {
    if (basic[index(k)]) continue;
    if (k == t.pivotColumn) markedPosition = shown.size();
    shown.push_back(static_cast<std::uint32_t>(k));
  }

  const std::int64_t width = tableWidth(t);
  printRule(out, '=', width);
  out.write(texts::kCompactHeaderHead);
  for (int i = 0; i < t.costCount; ++i) {
    if (!basic[index(i)]) nameCell(out, i);
  }
  out.write(texts::kCompactHeaderTail);
  printRule(out, '=', width);
  for (int j = 0; j < t.rowCount; ++j) {
    rowLabel(out, t, j);
    out.cells(t.matrix[index(j)].data(), shown.data(), shown.size(),
              j == t.pivotRow ? markedPosition : SIZE_MAX);
    numberCell(out, t.rhs[index(j)]);
    out.put('\n');
  }
  printRule(out, '=', width);
  out.write(texts::kCompactObjectiveHead);
  out.cells(t.delta.data(), shown.data(), shown.size());
  numberCell(out, t.objectiveValue);
  out.put('\n');
}

void printSolution(const Tableau& t, Output& out) {
  if (t.pivotColumn != kNoPivot && t.pivotRow != kNoPivot) {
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

std::int64_t tableWidth(const Tableau& t) {
  return t.fullLayout ? kLabel + 2 * kCell + kCell * t.columnCount    // label, Ci, Bi, columns
                      : kLabel + kCell * t.nonZeroCostCount + kCell;  // label, columns, Bi
}

void printRule(Output& out, char ch, std::int64_t count) {
  out.repeat(ch, count);
  out.put('\n');
}

std::vector<bool> basicColumns(const Tableau& t) {
  std::vector<bool> basic(index(std::max(t.costCount, t.columnCount)));
  for (const int column : t.basis) {
    if (column >= 0 && index(column) < basic.size()) basic[index(column)] = true;
  }
  return basic;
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
