/*
 * Writes the result of a check as text: the range of tableaux, each step with its findings, the
 * findings on the verdict, the counts, and a closing line that depends on the status.
 * printWorkCheck walks the steps and passes findings to detail, which picks the wording by kind
 * and builds the sentence from the smaller helpers. Those helpers write fragments straight to the
 * output, so the order of calls is the order of the words. Many fields of a finding are optional
 * and are read without a test in the branches that need them, so whoever creates a finding must
 * fill in what its kind uses.
 */
#include "work/work_report.h"

#include <algorithm>
#include <string>

#include "numbers/fraction_text.h"
#include "report/report_lines.h"
#include "report/texts.h"
#include "work/work_texts.h"

namespace dsimplex {

namespace {

namespace wt = work_texts;

// A step's slips shown in detail; the rest are counted.
constexpr std::size_t kSlipsShown = 3;

// Columns count from 0 inside and from 1 in names: column 2 is "x3".
std::string columnName(std::size_t column) { return "x" + std::to_string(column + 1); }

// A fraction, and its two decimals when it is not a whole number.
void value(Output& out, const Rational& v) {
  out.write(fractionText(v));
  if (denominator(v) != 1) {
    const std::string decimals = twoDecimalsText(v);
    out.write(" = ");
    out.write(decimals);
  }
}

// A term of a sum: a negative value in parentheses.
std::string term(const Rational& v) {
  // Keeps a sign from running into the operator before it, as in "6 / (-3)".
  return v < 0 ? "(" + fractionText(v) + ")" : fractionText(v);
}

void place(Output& out, const WorkFinding& f) {
  out.write("  ");
  out.write(wt::kTableau);
  out.write("[" + std::to_string(f.tableau) + "]");
  if (f.row) {
    out.write(wt::kRow);
    out.write(std::to_string(*f.row) + " (" + f.basic + ")");
  }
  // "X" here is no column's name but marks a finding on the solution line; f.basic then supplies
  // what follows it.
  if (f.column == "X") {
    out.write(", X: ");
    out.write(f.basic);
  } else if (!f.column.empty()) {
    out.write(wt::kColumn);
    out.write(f.column);
  }
}

// Kinds that need no arithmetic return early, with a phrase or nothing. Divide and Subtract go on
// to the shared " = " and result at the end, so they need f.value.
void derivation(Output& out, const WorkFinding& f) {
  const Derivation& d = f.how;
  switch (d.kind) {
    case Derivation::Kind::None:
      return;
    case Derivation::Kind::Problem:
      out.write(wt::kFromProblem);
      return;
    case Derivation::Kind::CostOfBasic:
      out.write(wt::kCostOfBasic);
      return;
    case Derivation::Kind::Solution:
      out.write(wt::kFromBasis);
      return;
    case Derivation::Kind::Answer:
      return;
    case Derivation::Kind::Divide:
      out.write("; ");
      out.write(wt::kRowWord);
      // With a = 6 and a factor of -2, the sum ends as "6 / (-2) = -3".
      out.write(std::to_string(d.row) + " / " + term(d.factor) + ": " + fractionText(d.a) + " / " +
                term(d.factor));
      break;
    case Derivation::Kind::Subtract:
      out.write("; ");
      // The Z row is known by its name and gets no row number.
      if (f.basic == "Z") {
        out.write(wt::kZRowWord);
      } else {
        out.write(wt::kRowWord);
        out.write(std::to_string(d.row));
      }
      // The factor is in parentheses whatever its sign, d.b only when negative. With a = 5, factor
      // 2 and b = -1 the sum reads "5 - (2)*(-1) = 7".
      out.write(" - (" + fractionText(d.factor) + ") x ");
      out.write(wt::kRowWord);
      out.write(std::to_string(d.pivotRow) + ": " + fractionText(d.a) + " - (" +
                fractionText(d.factor) + ")*" + term(d.b));
      break;
  }
  out.write(" = ");
  out.write(fractionText(*f.value));
}

void rule(Output& out, const RuleChoice& r) {
  // A choice that ends in a verdict has no pivot, so its row, column and ratio are not written.
  if (r.verdict) {
    out.write(wt::kMethodStops);
    out.write(verdictText(*r.verdict));
    return;
  }
  // Each branch names things in the order its rule picks them: the dual method takes the row first
  // and then the column, the primal one the column first.
  if (r.dual) {
    out.write(wt::kRuleDual);
    out.write(std::to_string(r.row));
    out.write(wt::kMostNegativeBi);
    out.write(fractionText(r.key) + ")");
    out.write(wt::kAndColumn);
    out.write(columnName(r.column));
    out.write(wt::kLargestRatio);
  } else {
    out.write(wt::kRulePrimal);
    out.write(columnName(r.column));
    out.write(wt::kMostNegativeDelta);
    out.write(fractionText(r.key) + ")");
    out.write(wt::kAndRow);
    out.write(std::to_string(r.row));
    out.write(wt::kSmallestRatio);
  }
  out.write(fractionText(r.ratio) + ")");
}

// Each case leaves its sentence open, because the full stop and newline are written once after the
// switch.
void detail(Output& out, const WorkFinding& f, const WrittenWork& work) {
  switch (f.kind) {
    case WorkFindingKind::Pivot:
      out.write(f.written.empty() ? wt::kPivotHead : wt::kMarkedHead);
      out.write("[" + std::to_string(f.tableau) + "]: ");
      out.write(wt::kRowWord);
      out.write(std::to_string(*f.row) + " (" + f.basic + ")");
      out.write(wt::kColumn);
      out.write(f.column);
      if (!f.written.empty()) out.write(wt::kMarkedTail);
      // Only the presence of f.value matters here; the number itself is not printed.
      if (f.value) out.write(wt::kZeroPivot);
      if (f.rule) rule(out, *f.rule);
      break;
    case WorkFindingKind::Basis:
    case WorkFindingKind::Unfilled:
      // With no row, the finding concerns the tableau as a whole, so place is not used.
      if (!f.row) {
        out.write("  ");
        out.write(wt::kTableau);
        out.write("[" + std::to_string(f.tableau) + "]");
        out.write(f.kind == WorkFindingKind::Basis ? wt::kBasisSlip : wt::kUnnamedSlip);
        break;
      }
      place(out, f);
      out.write(wt::kNotFilled);
      if (f.value) value(out, *f.value);
      break;
    case WorkFindingKind::Shape:
      place(out, f);
      if (f.column.empty()) {
        out.write(wt::kShapeRows);
        out.write(f.written);
        out.write(wt::kShapeRowsTail);
        out.write(fractionText(*f.value));
      } else {
        out.write(wt::kShapeColumn);
      }
      break;
    case WorkFindingKind::Verdict:
      out.write(wt::kVerdictSlip);
      // Without a verdict in the finding the method has a further pivot, and f.rule must hold it.
      // Its row counts from 1, hence the - 1 when the row's name is looked up.
      if (f.verdict) {
        out.write(verdictText(*f.verdict));
      } else {
        out.write(wt::kVerdictGoesOn);
        out.write(": ");
        out.write(wt::kRowWord);
        out.write(std::to_string(f.rule->row) + " (" +
                  work.tableaux[f.tableau].rows[f.rule->row - 1].name + ")");
        out.write(wt::kColumn);
        out.write(columnName(f.rule->column));
      }
      break;
    case WorkFindingKind::Convention:
      out.write(f.minimisation ? wt::kMinimisationNote : wt::kOppositeNote);
      break;
    case WorkFindingKind::Z:
      // A missing value selects the note on the opposite sign, which has no right value to show.
      if (!f.value) {
        place(out, f);
        out.write(wt::kOppositeSlip);
        break;
      }
      place(out, f);
      out.write(wt::kWritten);
      out.write(f.written);
      out.write(wt::kRightValue);
      value(out, *f.value);
      derivation(out, f);
      break;
    case WorkFindingKind::Tie:
      if (f.byWrittenNumbers) {
        out.write(wt::kRoundedNote);
        rule(out, *f.rule);
        break;
      }
      out.write(wt::kTieNote);
      out.write(std::to_string(f.rule->row));
      out.write(wt::kColumn);
      out.write(columnName(f.rule->column));
      break;
    default:
      // Has to come before place: a slip in the answer is named by its variable, not by a cell of
      // a tableau.
      if (f.how.kind == Derivation::Kind::Answer) {
        out.write(wt::kAnswerHead);
        out.write(f.column);
        out.write(wt::kWritten);
        out.write(f.written);
        out.write(wt::kRightValue);
        value(out, *f.value);
        break;
      }
      place(out, f);
      // Written and right values are shown only as a pair; if either is missing, the general word
      // has to do.
      if (f.value && !f.written.empty()) {
        out.write(wt::kWritten);
        out.write(f.written);
        out.write(wt::kRightValue);
        value(out, *f.value);
        derivation(out, f);
      } else {
        out.write(": ");
        out.write(wt::kSlip);
      }
      break;
  }
  out.write(".\n");
}

}  // namespace

// The work must hold at least one tableau, as a work returned by readWork does; with none, size()
// - 1 would wrap round.
void printWorkCheck(const WorkCheck& check, const WrittenWork& work, Output& out) {
  out.write(wt::kCheckHead);
  out.write(": ");
  out.write(work.tableaux.size() == 1
                ? "[0]\n"
                : "[0] - [" + std::to_string(work.tableaux.size() - 1) + "]\n");
  std::size_t right = 0;
  const std::size_t steps = check.stepRight.size();
  for (std::size_t step = 0; step < steps; ++step) {
    // Step 0 is the starting tableau itself. Step n leads from tableau n - 1 to n, so step 2 is
    // shown as "[1] -> [2]".
    if (step == 0) {
      out.write(wt::kStartStep);
    } else {
      out.write(wt::kStep);
      out.write(std::to_string(step) + " ([" + std::to_string(step - 1) + "] -> [" +
                std::to_string(step) + "]): ");
    }
    const bool unfilled =
        std::any_of(check.findings.begin(), check.findings.end(), [&](const WorkFinding& f) {
          return f.step == step && f.kind == WorkFindingKind::Unfilled;
        });
    // A slip outranks unfilled cells. A step that is merely unfilled still counts as right in the
    // summary.
    out.write(!check.stepRight[step] ? wt::kSlip : unfilled ? wt::kUnfilledStep : wt::kRight);
    out.write(".\n");
    if (check.stepRight[step]) ++right;
    std::size_t shown = 0;
    std::size_t more = 0;
    for (const WorkFinding& f : check.findings) {
      if (f.step != step || f.kind == WorkFindingKind::Verdict) continue;
      // The limit holds for slips alone, so other notes are still printed after it is reached. Of
      // five slips, three are shown and more becomes 2.
      if (isSlip(f.kind) && shown == kSlipsShown) {
        ++more;
        continue;
      }
      if (isSlip(f.kind)) ++shown;
      detail(out, f, work);
    }
    if (more > 0) {
      out.write(wt::kMore);
      out.write(std::to_string(more) + "\n");
    }
  }
  // Verdict findings were held back in the loop above so that they follow all the steps, whichever
  // step they carry.
  for (const WorkFinding& f : check.findings) {
    if (f.kind == WorkFindingKind::Verdict) detail(out, f, work);
  }
  out.write(wt::kSummary);
  out.write(std::to_string(work.tableaux.size()));
  out.write(wt::kSteps);
  out.write(std::to_string(steps));
  out.write(wt::kRightCount);
  out.write(std::to_string(right));
  out.write(wt::kSlipCount);
  // Counts steps that are not right, not single slips: a step with four slips adds one.
  out.write(std::to_string(steps - right));
  out.write(".\n");
  switch (check.status) {
    case WorkCheck::Status::Right:
      if (check.verdict) {
        out.write(wt::kFinished);
        out.write(verdictText(*check.verdict));
        out.write(".\n");
      }
      break;
    case WorkCheck::Status::Unfinished:
      // Names the next pivot only when there is one. nextTableau indexes from 0, while the row
      // counts from 1.
      if (check.next && !check.next->verdict) {
        const WrittenTableau& last = work.tableaux[check.nextTableau];
        out.write(wt::kUnfinished);
        out.write(std::to_string(check.next->row) + " (" + last.rows[check.next->row - 1].name +
                  ")");
        out.write(wt::kColumn);
        out.write(columnName(check.next->column));
        out.write(".\n");
      }
      break;
    case WorkCheck::Status::OverBudget:
      out.write(wt::kOverBudget);
      out.write(std::to_string(check.stepsChecked) + ".\n");
      break;
    // Adds nothing, as the slips have been written out under their steps.
    case WorkCheck::Status::Slip:
      break;
  }
}

}  // namespace dsimplex
