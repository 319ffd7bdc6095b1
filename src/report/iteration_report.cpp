#include "report/iteration_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "report/report_lines.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

// Every number and name cell has 8 characters, the corner cell and each row label 5.
constexpr std::int64_t kCell = 8;
constexpr std::int64_t kLabel = 5;

// What a report shows besides the tableau: the problem's costs and layout, and the pivot.
struct View {
  const Problem& problem;
  const Tableau& t;
  const PivotChoice& choice;
  std::int64_t width;  ///< of the rules
};

std::int64_t count(std::size_t n) { return static_cast<std::int64_t>(n); }

// The length of the rules of the layout in force, in 64 bits: for any column count it is as
// wide as the table. The compact table's width counts the costs that are not 0, whichever
// columns it shows.
std::int64_t tableWidth(const Problem& problem, const Tableau& t) {
  if (problem.layout == Layout::Full) {
    return kLabel + 2 * kCell + kCell * count(t.columnCount());  // label, Ci, Bi, columns
  }
  const auto nonZeroCosts =
      std::count_if(problem.cost.begin(), problem.cost.end(), [](float c) { return c != 0.0f; });
  return kLabel + kCell * nonZeroCosts + kCell;  // label, columns, Bi
}

// "  x%i   |"
void nameCell(Output& out, std::size_t column) {
  out.write("  x");
  out.integer(count(column) + 1, 0);
  out.write("   |");
}

// " x%i |"
void rowLabel(Output& out, const Tableau& t, std::size_t row) {
  out.write(" x");
  out.integer(count(t.basis[row]) + 1, 0);
  out.write(" |");
}

// The column of the marked cell in `row`; out of range when the row holds no pivot.
std::size_t markedColumn(const PivotChoice& choice, std::size_t row) {
  return choice.row == row && choice.column ? *choice.column : SIZE_MAX;
}

void printFullTable(const View& v, Output& out) {
  const Tableau& t = v.t;
  const std::vector<float>& cost = v.problem.cost;
  const std::int64_t width = v.width;
  printRule(out, '=', width);
  out.write(texts::kCostLineHead);
  out.cells(cost.data(), cost.size());
  out.write(texts::kLabelLineHead);
  printRule(out, '-', kCell * count(t.columnCount()));
  out.write(texts::kNameLineHead);
  for (std::size_t i = 0; i < cost.size(); ++i) nameCell(out, i);
  out.put('\n');
  printRule(out, '=', width);
  for (std::size_t j = 0; j < t.rowCount(); ++j) {
    rowLabel(out, t, j);
    out.cell(cost[t.basis[j]]);
    out.cell(t.rhs[j]);
    out.cells(t.matrix[j].data(), t.columnCount(), markedColumn(v.choice, j));
    out.put('\n');
  }
  printRule(out, '=', width);
  out.write(texts::kObjectiveLineHead);
  out.cell(t.objectiveValue);
  out.cells(t.delta.data(), t.delta.size());
  out.put('\n');
}

void printCompactTable(const View& v, Output& out) {
  const Tableau& t = v.t;
  // A column is shown when no row has it in its basis; the names run over every cost. Bytes, not
  // bits: the two loops below read every column of every report.
  std::vector<unsigned char> basic(std::max(v.problem.cost.size(), t.columnCount()));
  for (const std::size_t column : t.basis) basic[column] = 1;
  // The shown columns are fixed for a report: found once, then each line's cells are printed
  // from them in one call.
  std::vector<std::uint32_t> shown;
  std::size_t markedPosition = SIZE_MAX;
  for (std::size_t k = 0; k < t.columnCount(); ++k) {
    if (basic[k] != 0) continue;
    if (k == v.choice.column) markedPosition = shown.size();
    shown.push_back(static_cast<std::uint32_t>(k));
  }

  const std::int64_t width = v.width;
  printRule(out, '=', width);
  out.write(texts::kCompactHeaderHead);
  for (std::size_t i = 0; i < v.problem.cost.size(); ++i) {
    if (basic[i] == 0) nameCell(out, i);
  }
  out.write(texts::kCompactHeaderTail);
  printRule(out, '=', width);
  for (std::size_t j = 0; j < t.rowCount(); ++j) {
    rowLabel(out, t, j);
    out.cells(t.matrix[j].data(), shown.data(), shown.size(),
              v.choice.row == j ? markedPosition : SIZE_MAX);
    out.cell(t.rhs[j]);
    out.put('\n');
  }
  printRule(out, '=', width);
  out.write(texts::kCompactObjectiveHead);
  out.cells(t.delta.data(), shown.data(), shown.size());
  out.cell(t.objectiveValue);
  out.put('\n');
}

void printSolution(const View& v, Output& out) {
  printPivotLines(out, v.choice.column, v.choice.row);
  out.write("\nX=(");
  const std::vector<float> x = basicSolution(v.t);
  for (std::size_t i = 0; i < x.size(); ++i) {
    out.number(x[i], 0);
    out.put(i + 1 == x.size() ? ')' : ',');
    out.put(' ');
  }
  out.write("\nZ=");
  out.number(v.t.objectiveValue, 0);
  out.write("\n\n\n");
}

}  // namespace

void printReport(const Problem& problem, const Tableau& tableau, const PivotChoice& choice,
                 long long number, Output& out) {
  const View v{problem, tableau, choice, tableWidth(problem, tableau)};
  printCounterLine(out, number);
  if (problem.layout == Layout::Full) {
    printFullTable(v, out);
  } else {
    printCompactTable(v, out);
  }
  printRule(out, '-', v.width);
  printSolution(v, out);
}

}  // namespace dsimplex
