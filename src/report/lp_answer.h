// The LP input's lines on standard output: before the banner, which tableau column stands for
// what; after the verdict, the answer in the LP's own terms, from a float run or an exact one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/pivot_choice.h"
#include "engine/tableau.h"
#include "exact/exact_tableau.h"
#include "lp/lp_model.h"
#include "lp/lp_tableau.h"
#include "report/output.h"

namespace dsimplex::lp {

/// A row of the LP in an optimum's answer: its slack (none for an equation) and shadow price.
template <class Value>
struct RowValues {
  std::size_t row = 0;   ///< the row's place in the LP
  bool surplus = false;  ///< a >= row, whose slack is a surplus
  std::optional<Value> slack;
  Value price{};
};

/// An optimum in the LP's terms: a value per LP variable, the rows, the objective's value.
template <class Value>
struct AnswerValues {
  std::vector<Value> variables;
  std::vector<RowValues<Value>> rows;
  Value objective{};
};

/// What each column of the tableau is, the fixed variables, and the LP's objective in terms of
/// the reports' Z; ends with a blank line.
void printColumnMap(const LpModel& model, const LpTableau& tableau, Output& out);

/// The answer after the float run that ended with `last` after `passes` passes, where the check
/// did not decide it: the variables' values, the rows' slacks and shadow prices and the optimum
/// for PlanOptimal (each value the run's floats with the exact constants added in double,
/// rounded once to two decimals); otherwise why there is none (no verdict: the pass limit ran
/// out). Begins with a blank line.
void printAnswer(const LpModel& model, const LpTableau& tableau, const Tableau& last,
                 std::optional<Verdict> verdict, long long passes, Output& out);
/// The same lines for a float run whose result the check decided: `verdict` the right one, and
/// for PlanOptimal `optimum` the tableau of an optimal basis in the problem as written (the
/// run's own where its verdict is right), each value exact and rounded once to two decimals.
/// `note`, whole lines, stands first: where the run ended otherwise, it says so.
void printDecidedAnswer(const LpModel& model, const LpTableau& tableau, Verdict verdict,
                        const ExactTableau& optimum, std::string_view note, Output& out);
/// The same where only the optimum's Z is known: `note`, then the LP's objective's value alone.
void printDecidedObjective(const LpModel& model, const LpTableau& tableau, const Rational& z,
                           std::string_view note, Output& out);
/// The values the answer after an optimum prints, from a float run or an exact one.
AnswerValues<double> answerValues(const LpModel& model, const LpTableau& tableau,
                                  const Tableau& last);
AnswerValues<Rational> exactAnswerValues(const LpModel& model, const LpTableau& tableau,
                                         const ExactTableau& last);
/// The same lines after an exact run: every value computed exactly and written as a fraction.
void printExactAnswer(const LpModel& model, const LpTableau& tableau, const ExactTableau& last,
                      std::optional<Verdict> verdict, long long passes, Output& out);

}  // namespace dsimplex::lp
