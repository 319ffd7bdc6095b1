#include "report/exact_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "numbers/fraction_text.h"
#include "report/report_lines.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

// The least widths: a number column's is the float report's "%6.2f", so that a small problem
// looks as it does there; the row labels' is that of " x3 ".
constexpr std::size_t kNumberWidth = 6;
constexpr std::size_t kHeadWidth = 4;

// A cell: a number right-aligned in its column and then its mark, or a label ("x1", "Bi", "---"
// or none) centred as the float report centres it, one blank more on the right.
struct Cell {
  std::string text;
  bool isLabel = false;
  char mark = ' ';
};

Cell numberCell(const Rational& value, char mark = ' ') {
  return {.text = fractionText(value), .isLabel = false, .mark = mark};
}

Cell labelCell(std::string text) { return {.text = std::move(text), .isLabel = true}; }

Cell nameCell(std::size_t column) { return labelCell('x' + std::to_string(column + 1)); }

// A line of the table: its row label, left-aligned, and its cells from the first column on. The
// full table's label line has cells for Ci and Bi only, and a '-' rule under the other columns.
struct Line {
  std::string head;
  std::vector<Cell> cells;
  bool ruleBeyond = false;
};

// The table between its rules: the lines above the first '=' rule, the rows, the objective line.
struct Table {
  std::vector<Line> header;
  std::vector<Line> rows;
  Line objective;
};

// The widths a table's lines need: the row labels', then each column's.
struct Widths {
  std::size_t head = kHeadWidth;
  std::vector<std::size_t> columns;

  void fit(const Line& line) {
    head = std::max(head, line.head.size());
    if (columns.size() < line.cells.size()) columns.resize(line.cells.size(), kNumberWidth);
    for (std::size_t k = 0; k < line.cells.size(); ++k) {
      const Cell& cell = line.cells[k];
      // A label keeps at least a blank on its left and two on its right.
      columns[k] = std::max(columns[k], cell.text.size() + (cell.isLabel ? 2 : 0));
    }
  }

  // The characters of the columns from `first` on, each with its mark and bar.
  std::int64_t of(std::size_t first) const {
    std::size_t length = 0;
    for (std::size_t k = first; k < columns.size(); ++k) length += columns[k] + 2;
    return static_cast<std::int64_t>(length);
  }

  std::int64_t line() const { return static_cast<std::int64_t>(head + 1) + of(0); }
};

std::int64_t count(std::size_t n) { return static_cast<std::int64_t>(n); }

void printCell(Output& out, const Cell& cell, std::size_t width) {
  const std::int64_t room = count(width) - count(cell.text.size());
  if (cell.isLabel) {
    out.repeat(' ', (room + 1) / 2);
    out.write(cell.text);
    out.repeat(' ', room + 1 - (room + 1) / 2);
  } else {
    out.repeat(' ', room);
    out.write(cell.text);
    out.put(cell.mark);
  }
  out.put('|');
}

void printLine(Output& out, const Line& line, const Widths& widths) {
  out.write(line.head);
  out.repeat(' ', count(widths.head) - count(line.head.size()));
  out.put('|');
  for (std::size_t k = 0; k < line.cells.size(); ++k) {
    printCell(out, line.cells[k], widths.columns[k]);
  }
  if (line.ruleBeyond) out.repeat('-', widths.of(line.cells.size()));
  out.put('\n');
}

// " x3 ": the row's basic column.
std::string rowHead(const ExactTableau& t, std::size_t row) {
  return " x" + std::to_string(t.basis[row] + 1) + ' ';
}

// The mark of the cell in `row` and `column`: "*" on the pivot element.
char markOf(const PivotChoice& choice, std::size_t row, std::size_t column) {
  return choice.row == row && choice.column == column ? '*' : ' ';
}

Table fullTable(const ExactProblem& problem, const ExactTableau& t, const PivotChoice& choice) {
  const std::vector<Rational>& cost = problem.cost;
  Line costs{.head = std::string(texts::kCostLineLabel), .cells = {labelCell(""), labelCell("")}};
  Line labels{.head = std::string(texts::kLabelLineLabel),
              .cells = {labelCell("Ci"), labelCell("Bi")},
              .ruleBeyond = true};
  Line names{.head = "", .cells = {labelCell(""), labelCell("")}};
  Line objective{.head = " Z", .cells = {labelCell("---"), numberCell(t.objectiveValue)}};
  for (std::size_t k = 0; k < t.columnCount(); ++k) {
    costs.cells.push_back(numberCell(cost[k]));
    names.cells.push_back(nameCell(k));
    objective.cells.push_back(numberCell(t.delta[k]));
  }
  Table table{.header = {std::move(costs), std::move(labels), std::move(names)},
              .rows = {},
              .objective = std::move(objective)};
  for (std::size_t j = 0; j < t.rowCount(); ++j) {
    Line& row = table.rows.emplace_back(Line{.head = rowHead(t, j), .cells = {}});
    row.cells.push_back(numberCell(cost[t.basis[j]]));
    row.cells.push_back(numberCell(t.rhs[j]));
    for (std::size_t k = 0; k < t.columnCount(); ++k) {
      row.cells.push_back(numberCell(t.matrix[j][k], markOf(choice, j, k)));
    }
  }
  return table;
}

// Only the columns outside the basis, then Bi.
Table compactTable(const ExactTableau& t, const PivotChoice& choice) {
  std::vector<bool> basic(t.columnCount());
  for (const std::size_t column : t.basis) basic[column] = true;
  Line names{.head = std::string(texts::kCompactCornerLabel), .cells = {}};
  Line objective{.head = " Z", .cells = {}};
  Table table;
  for (std::size_t j = 0; j < t.rowCount(); ++j) {
    table.rows.push_back(Line{.head = rowHead(t, j), .cells = {}});
  }
  for (std::size_t k = 0; k < t.columnCount(); ++k) {
    if (basic[k]) continue;
    names.cells.push_back(nameCell(k));
    for (std::size_t j = 0; j < t.rowCount(); ++j) {
      table.rows[j].cells.push_back(numberCell(t.matrix[j][k], markOf(choice, j, k)));
    }
    objective.cells.push_back(numberCell(t.delta[k]));
  }
  names.cells.push_back(labelCell("Bi"));
  for (std::size_t j = 0; j < t.rowCount(); ++j)
    table.rows[j].cells.push_back(numberCell(t.rhs[j]));
  objective.cells.push_back(numberCell(t.objectiveValue));
  table.header.push_back(std::move(names));
  table.objective = std::move(objective);
  return table;
}

// The rules are as long as the lines between them.
std::int64_t printTable(Output& out, const Table& table) {
  Widths widths;
  for (const Line& line : table.header) widths.fit(line);
  for (const Line& line : table.rows) widths.fit(line);
  widths.fit(table.objective);
  const std::int64_t length = widths.line();
  printRule(out, '=', length);
  for (const Line& line : table.header) printLine(out, line, widths);
  printRule(out, '=', length);
  for (const Line& line : table.rows) printLine(out, line, widths);
  printRule(out, '=', length);
  printLine(out, table.objective, widths);
  return length;
}

void printSolution(const ExactTableau& t, Output& out) {
  const std::vector<Rational> x = basicSolution(t);
  out.write("\nX=(");
  for (std::size_t i = 0; i < x.size(); ++i) {
    out.write(fractionText(x[i]));
    out.put(i + 1 == x.size() ? ')' : ',');
    out.put(' ');
  }
  out.write("\nZ=");
  out.write(fractionText(t.objectiveValue));
  out.write("\n\n\n");
}

}  // namespace

void printExactReport(const ExactProblem& problem, const ExactTableau& tableau,
                      const PivotChoice& choice, long long number, Output& out) {
  printCounterLine(out, number);
  const Table table = problem.layout == Layout::Full ? fullTable(problem, tableau, choice)
                                                     : compactTable(tableau, choice);
  printRule(out, '-', printTable(out, table));
  printPivotLines(out, choice.column, choice.row);
  printSolution(tableau, out);
}

}  // namespace dsimplex
