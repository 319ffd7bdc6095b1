/*
 * Turns a run's last tableau back into the terms of the LP behind it and prints the result. The
 * column map tells what each tableau column stands for; the answer undoes the same shifts,
 * mirrorings and splits to get the variables, rows and objective. One set of templates serves
 * three kinds of numbers, through a Numbers type that supplies the value type, the reading of the
 * tableau and the printing. Printed answers and the values handed to callers share one
 * computation, answerValuesIn. The model and the LpTableau must belong together, since indices
 * from one are used unchecked in the other.
 */
#include "report/lp_answer.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_tableau.h"
#include "numbers/fraction_text.h"
#include "report/texts.h"

namespace dsimplex::lp {

namespace {

// Columns count from 0 and names from 1, so column 0 prints as x1, as in the tables.
void printColumnName(std::size_t column, Output& out) {
  out.put('x');
  out.integer(static_cast<long long>(column) + 1, 0);
}

// " + 1.5" or " - 1.5" after a term; nothing for 0.
void printPlusConstant(const Rational& constant, Output& out) {
  if (constant == 0) return;
  out.write(constant > 0 ? " + " : " - ");
  // The sign is already written with its blanks, so only the magnitude follows: -1.5 gives " -
  // 1.5".
  out.write(decimalText(abs(constant)));
}

// An exact constant as the nearest double (decimalText gives 40 significant digits at most, and
// strtod rounds them once).
double toDouble(const Rational& value) { return std::strtod(decimalText(value).c_str(), nullptr); }

// The map line's right side for a column of a variable.
void printVariableColumn(const LpModel& model, const LpTableau& t, std::size_t column,
                         Output& out) {
  const std::size_t v = t.columnVariable[column];
  const VariableColumns& form = t.variables[v];
  const std::string& name = model.variables[v];
  switch (form.form) {
    // The variable is shift plus column, so the column is the variable less its shift: a shift of
    // 2 prints "name - 2", a shift of -2 "name + 2", a shift of 0 the name alone.
    case VariableForm::Shifted:
      out.write(name);
      printPlusConstant(-form.shift, out);
      return;
    case VariableForm::Mirrored:
      out.write(decimalText(form.shift));
      out.write(" - ");
      out.write(name);
      return;
    // A free variable is the difference of two columns, and this is reached once for each of them.
    // The sign after the name tells which half the column is; the bracket is the same for both.
    case VariableForm::Free:
      out.write(name);
      out.write(column == form.negative ? "- (" : "+ (");
      out.write(name);
      out.write(" = ");
      printColumnName(form.column, out);
      out.write(" - ");
      printColumnName(form.negative, out);
      out.put(')');
      return;
    case VariableForm::Fixed:
      return;
  }
}

// The meaning of row.index depends on fromBound: an index into the model's variables for a bound's
// row, into its rows otherwise. Testing fromBound first keeps the one from being used as the
// other.
void printSlackOrigin(const LpModel& model, const TableauRow& row, Output& out) {
  if (row.fromBound) {
    out.write(texts::kSlackOfUpperBound);
    out.write(model.variables[row.index]);
    return;
  }
  const Row& lpRow = model.rows[row.index];
  out.write(row.negated ? texts::kSurplusOfRow : texts::kSlackOfRow);
  out.write(lpRow.name);
  // An equality stands in the tableau as two inequalities, so the text adds which of the two
  // halves this slack comes from.
  if (lpRow.type == RowType::Equal) {
    out.write(row.negated ? texts::kWrittenAsGreaterEqual : texts::kWrittenAsLessEqual);
  }
}

// The answer's numbers. A float run the check did not decide: its floats, each exact constant
// added in double, never in single precision, and every value rounded once to two decimals when
// printed. An exact run: fractions throughout. A float run the check decided: the exact values of
// the basis it names, rounded once to two decimals.
struct FloatNumbers {
  using Value = double;
  using Last = Tableau;
  static double constant(const Rational& value) { return toDouble(value); }
  static std::vector<double> solution(const Tableau& last) {
    const std::vector<float> x = basicSolution(last);
    return {x.begin(), x.end()};
  }
  // Takes the tableau's floats and widens the entry, so that sums made with it are in double;
  // entryAt would return a float here.
  static double entry(const std::vector<float>& values, std::size_t j) {
    return j < values.size() ? values[j] : 0.0;
  }
  static double objective(const Tableau& last) { return last.objectiveValue; }
  static void print(double value, Output& out) { out.write(twoDecimalsText(value)); }
};

struct ExactNumbers {
  using Value = Rational;
  using Last = ExactTableau;
  static const Rational& constant(const Rational& value) { return value; }
  static std::vector<Rational> solution(const ExactTableau& last) { return basicSolution(last); }
  static Rational entry(const std::vector<Rational>& values, std::size_t j) {
    return j < values.size() ? values[j] : Rational{};
  }
  static const Rational& objective(const ExactTableau& last) { return last.objectiveValue; }
  static void print(const Rational& value, Output& out) { out.write(fractionText(value)); }
};

// Inherits the exact arithmetic and replaces only the printing. The templates call Numbers::print
// by the type they are given, so this one hides the base's without a virtual call.
struct DecidedNumbers : ExactNumbers {
  static void print(const Rational& value, Output& out) { out.write(twoDecimalsText(value)); }
};

// 0 past the end, so that a tableau that does not match the LP's is never read beyond it.
template <class Value>
Value entryAt(const std::vector<Value>& values, std::size_t j) {
  return j < values.size() ? values[j] : Value{};
}

// The tableau's objective is Z for a maximum and -Z for a minimum; multiplying by this sign turns
// its values back to the LP's sense.
template <class Value>
Value senseSign(const LpModel& model) {
  return Value(model.sense == Sense::Maximize ? 1 : -1);
}

// The inverse of what printVariableColumn prints, so the two must change together. Mirrored with
// shift 10 and a column at 3 gives 7; free with columns at 0 and 4 gives -4.
template <class Numbers>
typename Numbers::Value variableValue(const VariableColumns& form,
                                      const std::vector<typename Numbers::Value>& x) {
  switch (form.form) {
    case VariableForm::Shifted:
      return Numbers::constant(form.shift) + entryAt(x, form.column);
    case VariableForm::Mirrored:
      return Numbers::constant(form.shift) - entryAt(x, form.column);
    case VariableForm::Free:
      return entryAt(x, form.column) - entryAt(x, form.negative);
    case VariableForm::Fixed:
      return Numbers::constant(form.shift);
  }
  return {};
}

// The answer's values, each computed once, as printAnswer shows them and --json writes them.
template <class Numbers>
AnswerValues<typename Numbers::Value> answerValuesIn(const LpModel& model, const LpTableau& t,
                                                     const typename Numbers::Last& last) {
  using Value = typename Numbers::Value;
  AnswerValues<Value> answer;
  const std::vector<Value> x = Numbers::solution(last);
  for (std::size_t v = 0; v < model.variables.size(); ++v) {
    answer.variables.push_back(variableValue<Numbers>(t.variables[v], x));
  }
  // The shadow price is the change of the LP's optimum per unit more on the row's right side:
  // the slack's evaluation entry, with the sign of the row's multiplier and of the sense.
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const TableauRow& row = t.rows[i];
    // A bound's row is not a row of the model and gets no entry, so answer.rows can be shorter
    // than t.rows, and each entry carries its model row's index.
    if (row.fromBound) continue;
    const std::size_t slack = t.firstSlack + i;
    RowValues<Value> values{.row = row.index, .surplus = row.negated, .slack = {}, .price = {}};
    Value price = Numbers::entry(last.delta, slack);
    // Example: when minimising, a negated row with entry 4 becomes -4 here and 4 again after the
    // sense sign.
    if (row.negated) price = -price;
    if (model.rows[row.index].type == RowType::Equal) {
      // Its >= half follows it: one unit more on the right moves both halves.
      ++i;
      // The extra step of i keeps the second half from getting an entry of its own, while slack
      // still names the first half's column. Entries 0 and 2 give -2 before the sense sign. The
      // slack stays empty, which printOptimum takes as the sign to print the price alone.
      price -= Numbers::entry(last.delta, slack + 1);
    } else {
      values.slack = entryAt(x, slack);
    }
    values.price = Value(senseSign<Value>(model) * price);
    answer.rows.push_back(values);
  }
  // The constant is in the LP's own sense and takes no sign: minimising with constant 5 and a
  // tableau value of -12 gives 5 + 12 = 17.
  answer.objective = Value(Numbers::constant(t.objectiveConstant) +
                           senseSign<Value>(model) * Numbers::objective(last));
  return answer;
}

template <class Numbers>
void printOptimum(const LpModel& model, const LpTableau& t, const typename Numbers::Last& last,
                  Output& out) {
  const AnswerValues<typename Numbers::Value> answer = answerValuesIn<Numbers>(model, t, last);
  if (!model.variables.empty()) out.write(texts::kVariablesHead);
  for (std::size_t v = 0; v < model.variables.size(); ++v) {
    out.write("  ");
    out.write(model.variables[v]);
    out.write(" = ");
    Numbers::print(answer.variables[v], out);
    out.put('\n');
  }
  if (!model.rows.empty()) out.write(texts::kRowsHead);
  for (const RowValues<typename Numbers::Value>& row : answer.rows) {
    out.write("  ");
    out.write(model.rows[row.row].name);
    if (row.slack) {
      out.write(row.surplus ? texts::kSurplus : texts::kSlack);
      Numbers::print(*row.slack, out);
      out.write(texts::kShadowPriceAfter);
    } else {
      out.write(texts::kShadowPrice);
    }
    Numbers::print(row.price, out);
    out.put('\n');
  }
  out.write(model.sense == Sense::Maximize ? texts::kMaximum : texts::kMinimum);
  out.write(model.objectiveName);
  out.write(" = ");
  Numbers::print(answer.objective, out);
  out.put('\n');
}

// No verdict means that the passes ran out, the one case that uses the pass count. The tableau is
// read only for an optimal plan; the note comes before every outcome.
template <class Numbers>
void printAnswerIn(const LpModel& model, const LpTableau& t, const typename Numbers::Last& last,
                   std::optional<Verdict> verdict, long long passes, Output& out,
                   std::string_view note = {}) {
  out.put('\n');
  out.write(note);
  if (!verdict) {
    out.write(texts::kNoAnswerPassLimit);
    out.integer(passes, 0);
    out.write(texts::kPassLimitRanOut);
    return;
  }
  switch (*verdict) {
    case Verdict::PlanOptimal:
      printOptimum<Numbers>(model, t, last, out);
      return;
    case Verdict::RegionUnbounded:
      out.write(texts::kNoOptimumObjective);
      out.write(model.objectiveName);
      out.write(model.sense == Sense::Maximize ? texts::kUnboundedAbove : texts::kUnboundedBelow);
      return;
    case Verdict::RegionEmpty:
      out.write(texts::kNoFeasibleSolution);
      return;
  }
}

}  // namespace

void printColumnMap(const LpModel& model, const LpTableau& t, Output& out) {
  out.write(texts::kColumnMapHead);
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    printColumnName(j, out);
    out.write(" = ");
    // Slack columns follow the variables' columns in row order: with firstSlack at 3, column 4
    // belongs to row 1.
    if (j < t.firstSlack) {
      printVariableColumn(model, t, j, out);
    } else {
      printSlackOrigin(model, t.rows[j - t.firstSlack], out);
    }
    out.put('\n');
  }
  // Fixed variables have no column for the loop above to reach, so they get lines of their own.
  for (std::size_t v = 0; v < t.variables.size(); ++v) {
    if (t.variables[v].form != VariableForm::Fixed) continue;
    out.write(model.variables[v]);
    out.write(" = ");
    out.write(decimalText(t.variables[v].shift));
    out.write(texts::kConstantNoColumn);
    out.put('\n');
  }
  out.write(texts::kObjectiveIs);
  out.write(model.objectiveName);
  out.write(model.sense == Sense::Maximize ? " = Z" : " = -Z");
  printPlusConstant(t.objectiveConstant, out);
  out.write("\n\n");
}

void printAnswer(const LpModel& model, const LpTableau& t, const Tableau& last,
                 std::optional<Verdict> verdict, long long passes, Output& out) {
  printAnswerIn<FloatNumbers>(model, t, last, verdict, passes, out);
}

void printExactAnswer(const LpModel& model, const LpTableau& t, const ExactTableau& last,
                      std::optional<Verdict> verdict, long long passes, Output& out) {
  printAnswerIn<ExactNumbers>(model, t, last, verdict, passes, out);
}

void printDecidedAnswer(const LpModel& model, const LpTableau& t, Verdict verdict,
                        const ExactTableau& optimum, std::string_view note, Output& out) {
  // The 0 passes are never printed, since a verdict is always given here.
  printAnswerIn<DecidedNumbers>(model, t, optimum, verdict, 0, out, note);
}

// Needs only the tableau's objective value z, not a tableau, and so prints no variables or rows.
// It must apply the sign and the constant as answerValuesIn does.
void printDecidedObjective(const LpModel& model, const LpTableau& t, const Rational& z,
                           std::string_view note, Output& out) {
  out.put('\n');
  out.write(note);
  out.write(model.sense == Sense::Maximize ? texts::kMaximum : texts::kMinimum);
  out.write(model.objectiveName);
  out.write(" = ");
  out.write(twoDecimalsText(Rational(t.objectiveConstant + senseSign<Rational>(model) * z)));
  out.put('\n');
}

AnswerValues<double> answerValues(const LpModel& model, const LpTableau& t, const Tableau& last) {
  return answerValuesIn<FloatNumbers>(model, t, last);
}

// Serves decided runs equally well, since DecidedNumbers differs from ExactNumbers in printing
// alone.
AnswerValues<Rational> exactAnswerValues(const LpModel& model, const LpTableau& t,
                                         const ExactTableau& last) {
  return answerValuesIn<ExactNumbers>(model, t, last);
}

}  // namespace dsimplex::lp
