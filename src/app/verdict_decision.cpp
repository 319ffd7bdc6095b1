/*
 * Judges a finished float run in exact arithmetic. The problem is rebuilt in rationals and the
 * tableau of the run's last basis computed from it; if that tableau proves the verdict, only the
 * printed values remain to be compared. Otherwise the problem is solved exactly and its answer set
 * against the run's. These exact steps draw on one shared budget, and when it runs out the
 * decision carries a reason instead of an answer.
 */
#include "app/verdict_decision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/verdict_check.h"
#include "exact/exact_problem.h"
#include "report/number_text.h"

namespace dsimplex {

namespace {

// The order of the tests is a ranking: the first cause that applies is returned, and Rounding is
// what remains when none does.
LikelyCause likelyCause(const Tableau& last, const SolverEnd& end, bool unitStart) {
  if (!unitStart) return LikelyCause::StartNotUnit;
  const auto finite = [](float value) { return std::isfinite(value); };
  if (!finite(last.objectiveValue) || !std::all_of(last.rhs.begin(), last.rhs.end(), finite)) {
    return LikelyCause::Overflow;
  }
  if (!candidatesBeyondRatioLimit(end.lastChoice).empty()) return LikelyCause::RatioLimit;
  if (verdictResidue(last, end.lastChoice)) return LikelyCause::VerdictResidue;
  if (end.tinyPivotCount > 0) return LikelyCause::TinyPivot;
  return LikelyCause::Rounding;
}

// X and Z of a basis that proves an optimum, or of the run's own basis.
ExactAnswer basisValues(const ExactTableau& t) {
  return {.verdict = Verdict::PlanOptimal, .x = exactBasicSolution(t), .z = t.objectiveValue};
}

Decision notChecked(NotCheckedBecause because, Finding finding = Finding::NotChecked) {
  return {.finding = finding,
          .answer = std::nullopt,
          .notChecked = because,
          .cause = LikelyCause::Rounding};
}

Decision found(Finding finding, ExactAnswer answer, LikelyCause cause) {
  return {
      .finding = finding, .answer = std::move(answer), .notChecked = std::nullopt, .cause = cause};
}

}  // namespace

std::vector<ValueOff> valuesOff(const Tableau& last, const ExactAnswer& values) {
  std::vector<ValueOff> off;
  const std::vector<float> x = basicSolution(last);
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (!printsAs(x[j], values.x[j]))
      off.push_back({.column = j, .printed = x[j], .exact = values.x[j]});
  }
  if (!printsAs(last.objectiveValue, values.z)) {
    off.push_back({.column = std::nullopt, .printed = last.objectiveValue, .exact = values.z});
  }
  return off;
}

bool decisionFits(std::size_t rows, std::size_t columns) {
  // Doubles keep the products from wrapping around for huge sizes. 50 rows and 100 columns give 50
  // * 50 * 101 = 252500, above kDecisionSize, so such a problem is not checked.
  const auto m = static_cast<double>(rows);
  const auto k = static_cast<double>(columns);
  return m * m * (k + 1) <= static_cast<double>(kDecisionSize) &&
         m * (m + k + 1) <= static_cast<double>(kDecisionCells);
}

bool printsAs(float printed, const Rational& exact) {
  // An infinity or a nan has no digits to read back, and no rational equals it.
  if (!std::isfinite(printed)) return false;
  // The text the report shows, read back: "-12.34" is -1234/100.
  std::array<char, kMaxNumberText> buffer{};
  std::string text(buffer.data(), formatFixed2(printed, 0, buffer.data()));
  const bool negative = text.front() == '-';
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  if (negative) text.erase(0, 1);
  // A leading 0 would make the digits octal to cpp_int.
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  // By now "-0.05" has become "5", giving 5/100 before the sign returns; "0.00" has kept a single
  // "0".
  Rational shown(boost::multiprecision::cpp_int(text), 100);
  if (negative) shown = -shown;
  const Rational miss = shown > exact ? Rational(shown - exact) : Rational(exact - shown);
  // The bound is inclusive: for an exact 1/8, both 0.12 and 0.13 miss by 1/200 and are accepted.
  return miss <= Rational(1, 200);
}

Decision decideRun(const Problem& problem, const Tableau& last, const SolverEnd& end,
                   bool unitStart) {
  // A run that ended without a verdict must still be reported as such when the exact work cannot
  // be done, so every early exit below passes this finding on.
  const Finding unsettled = end.lastChoice.verdict ? Finding::NotChecked : Finding::PassLimit;
  if (!decisionFits(problem.rowCount(), problem.columnCount))
    return notChecked(NotCheckedBecause::Size, unsettled);
  const std::optional<ExactProblem> exact = exactProblem(problem);
  if (!exact) return notChecked(NotCheckedBecause::Texts, unsettled);
  ExactBudget budget(kDecisionUnits);
  const LikelyCause cause = likelyCause(last, end, unitStart);
  // Only the basis's column indices are taken from the float run; the entries come from the exact
  // problem, so the run's rounding does not enter.
  const std::optional<ExactTableau> own = basisTableau(*exact, last.basis, budget);
  const auto stopped = [&budget] {
    return budget.stop() == ExactStop::Growth ? NotCheckedBecause::Growth
                                              : NotCheckedBecause::Budget;
  };
  // Past this check an empty `own` is not due to a spent budget, and the code below can go on to
  // solve from scratch.
  if (budget.spent()) return notChecked(stopped(), unsettled);
  // The problem's own answer: from the run's last basis where it is feasible, else from scratch.
  const auto solve = [&](Finding finding) {
    const bool feasible =
        own && std::ranges::all_of(own->rhs, [](const Rational& b) { return b >= 0; });
    std::optional<ExactAnswer> answer =
        feasible ? solveFromBasis(*exact, *own, budget) : solveFromScratch(*exact, budget);
    return answer ? found(finding, *std::move(answer), cause) : notChecked(stopped(), unsettled);
  };
  if (!end.lastChoice.verdict) return solve(Finding::PassLimit);

  const Verdict verdict = *end.lastChoice.verdict;
  if (own && provesVerdict(*own, verdict, end.lastChoice.row, end.lastChoice.column)) {
    // Only an optimum has an X and Z to compare; the other verdicts are settled by the proof.
    if (verdict != Verdict::PlanOptimal) return {};
    ExactAnswer values = basisValues(*own);
    // From any other start the reports' X were never solutions, which the start's warning said;
    // their Z is then judged against the optimum alone.
    if (unitStart ? valuesOff(last, values).empty() : printsAs(last.objectiveValue, values.z)) {
      return {};
    }
    return found(unitStart ? Finding::ValuesOff : Finding::NotOptimum, std::move(values), cause);
  }
  Decision decided = solve(Finding::WrongVerdict);
  // WrongVerdict is provisional until the exact answer disagrees. The finding is tested first
  // because a decision that ran out of budget has no answer to dereference.
  if (decided.finding != Finding::WrongVerdict || decided.answer->verdict != verdict) {
    return decided;
  }
  // The verdict is right although the run's basis does not prove it.
  if (verdict != Verdict::PlanOptimal) return {};
  if (!printsAs(last.objectiveValue, decided.answer->z)) {
    decided.finding = Finding::NotOptimum;
    return decided;
  }
  // Z may agree while X does not. X is compared with the run's own basis rather than with the
  // solved answer, since an optimum can be reached at several different X.
  if (unitStart && own) {
    ExactAnswer values = basisValues(*own);
    if (!valuesOff(last, values).empty())
      return found(Finding::ValuesOff, std::move(values), cause);
  }
  return {};
}

}  // namespace dsimplex
