/*
 * Translates between the columns of a tableau and the names of the LP it was built from, and
 * prints the result. printColumnMap tells what each column stands for; printAnswer takes the last
 * tableau and the verdict and turns column values back into variables, slacks, shadow prices and
 * the objective. Both rest on the same LpTableau, whose variable forms and row origins must belong
 * to the model passed with it. The tableau's Z is the objective without its constant, negated for
 * a minimum.
 */
#include "lp/lp_answer.h"

#include <string>
#include <vector>

#include "model/number_reader.h"
#include "report/texts.h"

namespace dsimplex::lp {

namespace {

// Columns count from 0 in the code and from 1 in print, so column 0 appears as x1.
void printColumnName(std::size_t column, Output& out) {
  out.put('x');
  out.integer(static_cast<long long>(column) + 1, 0);
}

// " + 1.5" or " - 1.5" after a term; nothing for 0.
void printPlusConstant(const Rational& constant, Output& out) {
  if (constant == 0) return;
  out.write(constant > 0 ? " + " : " - ");
  // The sign is already written, hence abs: -2.5 gives " - 2.5".
  out.write(decimalText(abs(constant)));
}

// An exact constant as a float, rounded once as the problem file's loader rounds its numbers.
float toFloat(const Rational& value) {
  const std::string text = decimalText(value);
  NumberReader reader(text);
  float result = 0.0f;
  reader.readDecimal(result);
  return result;
}

// The map line's right side for a column of a variable.
void printVariableColumn(const LpModel& model, const LpTableau& t, std::size_t column,
                         Output& out) {
  const std::size_t v = t.columnVariable[column];
  const VariableColumns& form = t.variables[v];
  const std::string& name = model.variables[v];
  switch (form.form) {
    case VariableForm::Shifted:
      out.write(name);
      // The column holds the variable less its shift, so a shift of 2 prints "name - 2" and one of
      // -3 prints "name + 3".
      printPlusConstant(-form.shift, out);
      return;
    case VariableForm::Mirrored:
      // The column counts down from the shift: with shift 10 and column value 4 the variable is 6.
      out.write(decimalText(form.shift));
      out.write(" - ");
      out.write(name);
      return;
    case VariableForm::Free:
      out.write(name);
      // A free variable is the difference of two columns. Both lines repeat the whole difference;
      // the sign after the name tells which part this column is.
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

// row.index has two meanings: an index into model.variables for a row made from a bound, and into
// model.rows otherwise. Test fromBound before using it.
void printSlackOrigin(const LpModel& model, const TableauRow& row, Output& out) {
  if (row.fromBound) {
    out.write(texts::kSlackOfUpperBound);
    out.write(model.variables[row.index]);
    return;
  }
  const Row& lpRow = model.rows[row.index];
  out.write(row.negated ? texts::kSurplusOfRow : texts::kSlackOfRow);
  out.write(lpRow.name);
  // An equality stands in the tableau as two rows of the same name, so the text adds which half
  // this slack belongs to.
  if (lpRow.type == RowType::Equal) {
    out.write(row.negated ? texts::kWrittenAsGreaterEqual : texts::kWrittenAsLessEqual);
  }
}

// 0 past the end, so that a tableau that does not match the LP's is never read beyond it.
float entryAt(const std::vector<float>& values, std::size_t j) {
  return j < values.size() ? values[j] : 0.0f;
}

// The tableau maximizes, so a minimum of 12 is reached as Z = -12, and the factor -1 brings it
// back.
float senseSign(const LpModel& model) { return model.sense == Sense::Maximize ? 1.0f : -1.0f; }

// Solves the relation printed by printVariableColumn for the variable; the two must change
// together. Fixed reads no column, its shift being the value itself.
float variableValue(const VariableColumns& form, const std::vector<float>& x) {
  switch (form.form) {
    case VariableForm::Shifted:
      return toFloat(form.shift) + entryAt(x, form.column);
    case VariableForm::Mirrored:
      return toFloat(form.shift) - entryAt(x, form.column);
    case VariableForm::Free:
      return entryAt(x, form.column) - entryAt(x, form.negative);
    case VariableForm::Fixed:
      return toFloat(form.shift);
  }
  return {};
}

void printValues(const LpModel& model, const LpTableau& t, const std::vector<float>& x,
                 Output& out) {
  if (!model.variables.empty()) out.write(texts::kVariablesHead);
  for (std::size_t v = 0; v < model.variables.size(); ++v) {
    out.write("  ");
    out.write(model.variables[v]);
    out.write(" = ");
    out.number(variableValue(t.variables[v], x), 0);
    out.put('\n');
  }
}

// The shadow price is the change of the LP's optimum per unit more on the row's right side: the
// slack's evaluation entry, with the sign of the row's multiplier and of the sense.
void printRows(const LpModel& model, const LpTableau& t, const Tableau& last,
               const std::vector<float>& x, Output& out) {
  if (!model.rows.empty()) out.write(texts::kRowsHead);
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const TableauRow& row = t.rows[i];
    // Rows made from bounds are not rows of the LP, but they still count in i, which keeps the
    // slack columns below in step.
    if (row.fromBound) continue;
    const Row& lpRow = model.rows[row.index];
    const std::size_t slack = t.firstSlack + i;
    // For a minimum with a negated row and entry 3, the price is -3 here and 3 once the sense is
    // applied: one unit more on the right raises the optimum by 3.
    float price = row.negated ? -entryAt(last.delta, slack) : entryAt(last.delta, slack);
    out.write("  ");
    out.write(lpRow.name);
    if (lpRow.type == RowType::Equal) {
      // Its >= half follows it: one unit more on the right moves both halves.
      ++i;
      // Entries 0 and 2 on the two halves give a price of -2, before the sense is applied.
      // Skipping the second half also keeps the equality from being printed twice.
      price -= entryAt(last.delta, slack + 1);
      out.write(texts::kShadowPrice);
    } else {
      out.write(row.negated ? texts::kSurplus : texts::kSlack);
      out.number(entryAt(x, slack), 0);
      out.write(texts::kShadowPriceAfter);
    }
    out.number(senseSign(model) * price, 0);
    out.put('\n');
  }
}

void printOptimum(const LpModel& model, const LpTableau& t, const Tableau& last, Output& out) {
  const std::vector<float> x = basicSolution(last);
  printValues(model, t, x, out);
  printRows(model, t, last, x, out);
  out.write(model.sense == Sense::Maximize ? texts::kMaximum : texts::kMinimum);
  out.write(model.objectiveName);
  out.write(" = ");
  // The constant belongs to the LP's own objective, so it is added after the sign is restored:
  // constant 5 and Z = -12 in a minimum give 5 + 12 = 17.
  out.number(toFloat(t.objectiveConstant) + senseSign(model) * last.objectiveValue, 0);
  out.put('\n');
}

}  // namespace

void printColumnMap(const LpModel& model, const LpTableau& t, Output& out) {
  out.write(texts::kColumnMapHead);
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    printColumnName(j, out);
    out.write(" = ");
    // Variable columns come first, then one slack for each tableau row in row order: with
    // firstSlack = 3, column 4 is the slack of rows[1].
    if (j < t.firstSlack) {
      printVariableColumn(model, t, j, out);
    } else {
      printSlackOrigin(model, t.rows[j - t.firstSlack], out);
    }
    out.put('\n');
  }
  // Fixed variables have no column, so the loop above cannot have named them; their value is given
  // here instead.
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
  // States the same relation that printOptimum computes, with the constant kept outside Z.
  out.write(model.sense == Sense::Maximize ? " = Z" : " = -Z");
  printPlusConstant(t.objectiveConstant, out);
  out.write("\n\n");
}

void printAnswer(const LpModel& model, const LpTableau& t, const Tableau& last,
                 std::optional<Verdict> verdict, long long passes, Output& out) {
  out.put('\n');
  // No verdict means that the run stopped at its pass limit; this is the one case that prints
  // passes. The last tableau is then not reported as a solution.
  if (!verdict) {
    out.write(texts::kNoAnswerPassLimit);
    out.integer(passes, 0);
    out.write(texts::kPassLimitRanOut);
    return;
  }
  switch (*verdict) {
    case Verdict::PlanOptimal:
      printOptimum(model, t, last, out);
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

}  // namespace dsimplex::lp
