#include "lp/lp_tableau.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "messages/messages.h"

namespace dsimplex::lp {

namespace {

using boost::multiprecision::cpp_int;

/// Digits kept of a fraction that no decimal writes exactly (the reader never gives one).
constexpr std::size_t kInexactDigits = 40;

bool terminates(cpp_int denominator) {
  while (denominator % 2 == 0) denominator /= 2;
  while (denominator % 5 == 0) denominator /= 5;
  return denominator == 1;
}

// A row of the tableau as its non-zero entries, by column.
struct SparseRow {
  std::vector<std::pair<std::size_t, Rational>> entries;
  Rational rhs;
};

struct Counts {
  std::size_t ownColumns = 0;  ///< x' or x+ of every variable that is not fixed
  std::size_t negatives = 0;
  std::size_t rows = 0;
};

VariableColumns formOf(const Bounds& bounds) {
  if (bounds.lower && bounds.upper && *bounds.lower == *bounds.upper) {
    return {.form = VariableForm::Fixed, .shift = *bounds.lower};
  }
  if (bounds.lower) return {.form = VariableForm::Shifted, .shift = *bounds.lower};
  if (bounds.upper) return {.form = VariableForm::Mirrored, .shift = *bounds.upper};
  return {.form = VariableForm::Free, .shift = 0};
}

bool hasBoundRow(const Bounds& bounds, const VariableColumns& v) {
  return v.form == VariableForm::Shifted && bounds.upper.has_value();
}

// The terms of a linear form over the LP's variables as entries of tableau columns, and what the
// constant parts of the variables add to the form.
struct Substituted {
  std::vector<std::pair<std::size_t, Rational>> entries;
  Rational constant;
};

Substituted substitute(const std::vector<Term>& terms, const std::vector<VariableColumns>& vars) {
  Substituted s;
  for (const Term& term : terms) {
    const VariableColumns& v = vars[term.variable];
    switch (v.form) {
      case VariableForm::Shifted:
        s.constant += term.coefficient * v.shift;
        s.entries.emplace_back(v.column, term.coefficient);
        break;
      case VariableForm::Mirrored:
        s.constant += term.coefficient * v.shift;
        s.entries.emplace_back(v.column, -term.coefficient);
        break;
      case VariableForm::Free:
        s.entries.emplace_back(v.column, term.coefficient);
        s.entries.emplace_back(v.negative, -term.coefficient);
        break;
      case VariableForm::Fixed:
        s.constant += term.coefficient * v.shift;
        break;
    }
  }
  // A variable written twice (which the reader refuses) adds up rather than repeating a column.
  std::sort(s.entries.begin(), s.entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::size_t, Rational>> merged;
  for (auto& entry : s.entries) {
    if (!merged.empty() && merged.back().first == entry.first) {
      merged.back().second += entry.second;
    } else {
      merged.push_back(std::move(entry));
    }
  }
  s.entries = std::move(merged);
  return s;
}

SparseRow negatedRow(const SparseRow& row) {
  SparseRow result{.entries = row.entries, .rhs = -row.rhs};
  for (auto& entry : result.entries) entry.second = -entry.second;
  return result;
}

// Writes `count` numbers, those of `entries` at their columns and 0 elsewhere, each after a blank
// but the first.
void writeDense(const std::vector<std::pair<std::size_t, Rational>>& entries, std::size_t count,
                std::string& text) {
  auto next = entries.begin();
  for (std::size_t j = 0; j < count; ++j) {
    if (j > 0) text += ' ';
    if (next != entries.end() && next->first == j) {
      text += decimalText(next->second);
      ++next;
    } else {
      text += '0';
    }
  }
}

std::string problemFileText(const std::vector<std::pair<std::size_t, Rational>>& cost,
                            const std::vector<SparseRow>& rows, std::size_t columns,
                            std::size_t firstSlack) {
  std::string text = std::to_string(columns) + '\n';
  if (columns > 0) {
    writeDense(cost, columns, text);
    text += '\n';
  }
  text += std::to_string(columns) + ' ' + std::to_string(rows.size()) + '\n';
  for (const SparseRow& row : rows) {
    writeDense(row.entries, columns, text);
    text += ' ' + decimalText(row.rhs) + '\n';
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += std::to_string(firstSlack + i + 1);
    text += i + 1 < rows.size() ? ' ' : '\n';
  }
  return text;
}

// Any model is taken: one short of bounds gives its last variables the default's.
Bounds boundsOf(const LpModel& model, std::size_t v) {
  return v < model.bounds.size() ? model.bounds[v] : Bounds{};
}

// Each variable's form and own column, and the columns and rows that they all make.
Counts placeVariables(const LpModel& model, std::vector<VariableColumns>& variables) {
  Counts counts;
  variables.reserve(model.variables.size());
  for (std::size_t v = 0; v < model.variables.size(); ++v) {
    const Bounds bounds = boundsOf(model, v);
    VariableColumns& form = variables.emplace_back(formOf(bounds));
    if (form.form != VariableForm::Fixed) form.column = counts.ownColumns++;
    if (form.form == VariableForm::Free) ++counts.negatives;
    if (hasBoundRow(bounds, form)) ++counts.rows;
  }
  for (const Row& row : model.rows) counts.rows += row.type == RowType::Equal ? 2 : 1;
  return counts;
}

// Each column's variable; the free variables' x- columns follow all the own columns.
void mapColumns(std::size_t ownColumns, LpTableau& t) {
  t.columnVariable.resize(t.firstSlack);
  std::size_t nextNegative = ownColumns;
  for (std::size_t v = 0; v < t.variables.size(); ++v) {
    VariableColumns& form = t.variables[v];
    if (form.form == VariableForm::Fixed) continue;
    t.columnVariable[form.column] = v;
    if (form.form == VariableForm::Free) {
      form.negative = nextNegative++;
      t.columnVariable[form.negative] = v;
    }
  }
}

// A minimisation maximises the negated objective; its constant stays in the LP's terms.
Substituted costs(const LpModel& model, LpTableau& t) {
  Substituted objective = substitute(model.objective, t.variables);
  t.objectiveConstant = objective.constant;
  if (model.sense == Sense::Minimize) {
    for (auto& entry : objective.entries) entry.second = -entry.second;
  }
  return objective;
}

// The LP's rows, an = row as its <= and >= halves, then the upper bounds' rows, each with its
// slack.
std::vector<SparseRow> tableauRows(const LpModel& model, std::size_t count, LpTableau& t) {
  std::vector<SparseRow> rows;
  rows.reserve(count);
  t.rows.reserve(count);
  const auto addRow = [&](SparseRow row, TableauRow origin) {
    row.entries.emplace_back(t.firstSlack + rows.size(), Rational(1));
    rows.push_back(std::move(row));
    t.rows.push_back(origin);
  };
  for (std::size_t r = 0; r < model.rows.size(); ++r) {
    const Row& row = model.rows[r];
    Substituted lhs = substitute(row.terms, t.variables);
    const SparseRow lessEqual{.entries = std::move(lhs.entries), .rhs = row.rhs - lhs.constant};
    if (row.type != RowType::GreaterEqual) addRow(lessEqual, {.index = r});
    if (row.type != RowType::LessEqual)
      addRow(negatedRow(lessEqual), {.index = r, .negated = true});
  }
  for (std::size_t v = 0; v < t.variables.size(); ++v) {
    const VariableColumns& form = t.variables[v];
    const Bounds bounds = boundsOf(model, v);
    if (!hasBoundRow(bounds, form)) continue;
    addRow({.entries = {{form.column, Rational(1)}}, .rhs = *bounds.upper - form.shift},
           {.fromBound = true, .index = v});
  }
  return rows;
}

}  // namespace

std::string decimalText(const Rational& value) {
  if (value == 0) return "0";
  const cpp_int numerator = abs(boost::multiprecision::numerator(value));
  const cpp_int denominator = boost::multiprecision::denominator(value);
  // The digits by long division, the point after the first `whole` of them.
  std::string digits = numerator >= denominator ? cpp_int(numerator / denominator).str() : "";
  const auto whole = static_cast<std::ptrdiff_t>(digits.size());
  cpp_int rest = numerator % denominator;
  const bool exact = terminates(denominator);
  std::size_t significant = digits.size();
  while (rest != 0 && (exact || significant < kInexactDigits)) {
    rest *= 10;
    const int digit = static_cast<cpp_int>(rest / denominator).convert_to<int>();
    rest %= denominator;
    digits += static_cast<char>('0' + digit);
    if (significant > 0 || digit != 0) ++significant;
  }
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  const std::string kept = digits.substr(first, last - first + 1);
  // The power of ten of the first significant digit.
  const std::ptrdiff_t exponent = whole - static_cast<std::ptrdiff_t>(first) - 1;
  std::string text = value < 0 ? "-" : "";
  if (exponent < -4 || exponent > 15) {
    text += kept.substr(0, 1);
    if (kept.size() > 1) text += '.' + kept.substr(1);
    return text + 'e' + std::to_string(exponent);
  }
  if (exponent < 0) {
    return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + kept;
  }
  const auto before = static_cast<std::size_t>(exponent) + 1;  // digits before the point
  if (kept.size() <= before) return text + kept + std::string(before - kept.size(), '0');
  return text + kept.substr(0, before) + '.' + kept.substr(before);
}

LpTableauResult buildTableau(const LpModel& model) {
  LpTableau t;
  // The forms and the counts first, so that a tableau past the limit is refused before anything
  // of its size exists.
  const Counts counts = placeVariables(model, t.variables);
  t.firstSlack = counts.ownColumns + counts.negatives;
  const std::size_t columns = t.firstSlack + counts.rows;
  if (columns > 0 && counts.rows > kLpCellLimit / columns) {
    return {.tableau = std::nullopt,
            .error = messages::format(messages::kTableauTooLarge, std::to_string(counts.rows),
                                      std::to_string(columns), std::to_string(kLpCellLimit))};
  }
  mapColumns(counts.ownColumns, t);
  const Substituted objective = costs(model, t);
  const std::vector<SparseRow> rows = tableauRows(model, counts.rows, t);
  t.problemFile = problemFileText(objective.entries, rows, columns, t.firstSlack);
  return {.tableau = std::move(t), .error = {}};
}

std::vector<std::string> columnMeanings(const LpModel& model, const LpTableau& tableau) {
  std::vector<std::string> meanings;
  meanings.reserve(tableau.columnCount());
  for (std::size_t j = 0; j < tableau.firstSlack; ++j) {
    const std::size_t v = tableau.columnVariable[j];
    const VariableColumns& form = tableau.variables[v];
    const std::string& name = model.variables[v];
    const std::string shift = decimalText(abs(form.shift));
    switch (form.form) {
      case VariableForm::Shifted:
        meanings.push_back(form.shift == 0 ? name
                                           : name + (form.shift > 0 ? " - " : " + ") + shift);
        break;
      case VariableForm::Mirrored:
        meanings.push_back(decimalText(form.shift) + " - " + name);
        break;
      case VariableForm::Free:
        meanings.push_back(name + (j == form.negative ? "-" : "+"));
        break;
      case VariableForm::Fixed:
        break;
    }
  }
  for (const TableauRow& row : tableau.rows) {
    if (row.fromBound) {
      meanings.push_back(
          messages::format(messages::kLpSlackOfUpperBound, model.variables[row.index]));
    } else {
      meanings.push_back(
          messages::format(row.negated ? messages::kLpSurplusOfRow : messages::kLpSlackOfRow,
                           model.rows[row.index].name));
    }
  }
  return meanings;
}

}  // namespace dsimplex::lp
