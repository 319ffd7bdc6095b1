#include "check/verdict_decision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/verdict_check.h"
#include "exact/basis_search.h"
#include "exact/exact_problem.h"
#include "numbers/fraction_text.h"

namespace dsimplex {

namespace {

// What most likely led the run astray, and the residue the verdict rests on where that is it.
struct Cause {
  LikelyCause kind = LikelyCause::Rounding;
  std::optional<float> residue;
};

Cause likelyCause(const Tableau& last, const SolverEnd& end, bool unitStart) {
  if (!unitStart) return {.kind = LikelyCause::StartNotUnit, .residue = std::nullopt};
  const auto finite = [](float value) { return std::isfinite(value); };
  if (!finite(last.objectiveValue) || !std::all_of(last.rhs.begin(), last.rhs.end(), finite)) {
    return {.kind = LikelyCause::Overflow, .residue = std::nullopt};
  }
  if (!candidatesBeyondRatioLimit(end.lastChoice).empty())
    return {.kind = LikelyCause::RatioLimit, .residue = std::nullopt};
  if (const std::optional<float> residue = verdictResidue(last, end.lastChoice))
    return {.kind = LikelyCause::VerdictResidue, .residue = residue};
  if (end.tinyPivotCount > 0) return {.kind = LikelyCause::TinyPivot, .residue = std::nullopt};
  return {};
}

Decision notChecked(NotCheckedBecause because, Finding finding = Finding::NotChecked) {
  return {.finding = finding,
          .answer = std::nullopt,
          .notChecked = because,
          .cause = LikelyCause::Rounding,
          .residue = std::nullopt,
          .off = {}};
}

Decision found(Finding finding, std::optional<ExactAnswer> answer, const Cause& cause,
               std::vector<ValueOff> off = {}) {
  return {.finding = finding,
          .answer = std::move(answer),
          .notChecked = std::nullopt,
          .cause = cause.kind,
          .residue = cause.residue,
          .off = std::move(off)};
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
  return rows <= kDecisionRows && static_cast<double>(rows) * (static_cast<double>(columns) + 1) <=
                                      static_cast<double>(kDecisionCells);
}

bool fallbackFits(std::size_t rows, std::size_t columns) {
  const auto m = static_cast<double>(rows);
  const auto k = static_cast<double>(columns);
  return m * m * (k + 1) <= static_cast<double>(kFallbackSize) &&
         m * (m + k + 1) <= static_cast<double>(kFallbackCells);
}

Decision decideRun(const Problem& problem, const Tableau& last, const SolverEnd& end,
                   bool unitStart) {
  const Finding unsettled = end.lastChoice.verdict ? Finding::NotChecked : Finding::PassLimit;
  if (!decisionFits(problem.rowCount(), problem.columnCount))
    return notChecked(NotCheckedBecause::Size, unsettled);
  const std::optional<IntegerProblem> integers = integerProblem(problem);
  if (!integers) return notChecked(NotCheckedBecause::Texts, unsettled);
  const IntegerProblem& scaled = *integers;
  // Bland's rule in fractions needs the problem in fractions, made where it is first needed; a
  // problem too large for it is held only in integers, so that the check's memory stays near the
  // problem's own.
  std::optional<ExactProblem> exact;
  const auto fractions = [&]() -> const ExactProblem* {
    if (!exact && fallbackFits(problem.rowCount(), problem.columnCount))
      exact = exactProblem(problem);
    return exact ? &*exact : nullptr;
  };
  ExactBudget budget(kDecisionUnits);
  // What a basis is and proves: by the solves, else by its tableau in fractions.
  const auto check = [&](const std::vector<std::size_t>& basis, std::optional<Verdict> verdict,
                         std::optional<std::size_t> row, std::optional<std::size_t> column) {
    if (std::optional<BasisValues> solved = solveBasis(scaled, basis, verdict, row, column))
      return *std::move(solved);
    const ExactProblem* const whole = fractions();
    return whole ? tableauBasis(scaled, *whole, basis, verdict, row, column, budget)
                 : BasisValues{};
  };
  const Cause cause = likelyCause(last, end, unitStart);
  const PivotChoice& choice = end.lastChoice;
  const BasisValues own = check(last.basis, choice.verdict, choice.row, choice.column);
  const auto stopped = [&budget] {
    return budget.stop() == ExactStop::Growth ? NotCheckedBecause::Growth
                                              : NotCheckedBecause::Budget;
  };
  if (own.kind == BasisValues::Kind::Unknown) {
    return notChecked(fractions() ? stopped() : NotCheckedBecause::FallbackSize, unsettled);
  }
  // The problem's own answer: from the run's last basis where it is feasible, the basis Bland's
  // rule reaches from there found in double precision and proved exactly; else, or where that
  // proof fails, Bland's rule in fractions, from that basis or from scratch.
  const auto searched = [&]() -> std::optional<ExactAnswer> {
    const std::optional<SearchedBasis> candidate = searchFromBasis(scaled, last.basis);
    if (!candidate) return std::nullopt;
    BasisValues proof =
        check(candidate->basis, candidate->verdict, std::nullopt, candidate->column);
    if (!proof.proves) return std::nullopt;
    if (candidate->verdict == Verdict::RegionUnbounded) {
      return ExactAnswer{.verdict = candidate->verdict, .x = {}, .z = 0, .basis = {}};
    }
    return ExactAnswer{.verdict = candidate->verdict,
                       .x = std::move(proof.x),
                       .z = std::move(proof.z),
                       .basis = candidate->verdict == Verdict::PlanOptimal
                                    ? candidate->basis
                                    : std::vector<std::size_t>{}};
  };
  const auto solve = [&](Finding finding) {
    const bool feasible = own.kind == BasisValues::Kind::Values && own.feasible;
    std::optional<ExactAnswer> answer = feasible ? searched() : std::nullopt;
    if (!answer) {
      const ExactProblem* const whole = fractions();
      if (!whole) return notChecked(NotCheckedBecause::FallbackSize, unsettled);
      if (!feasible) {
        answer = solveFromScratch(*whole, budget);
      } else if (std::optional<ExactTableau> start = basisTableau(*whole, last.basis, budget)) {
        answer = solveFromBasis(*whole, *std::move(start), budget);
      }
    }
    return answer ? found(finding, *std::move(answer), cause) : notChecked(stopped(), unsettled);
  };
  if (!choice.verdict) return solve(Finding::PassLimit);

  const Verdict verdict = *choice.verdict;
  const ExactAnswer values{.verdict = verdict, .x = own.x, .z = own.z, .basis = last.basis};
  // After a unit start every report's X and Z are judged against those of its basis, whatever
  // the verdict; from any other start they were never solutions, which the start's warning
  // said, and only an optimum's Z is judged, against the optimum.
  const auto judged = [&] {
    std::vector<ValueOff> off = valuesOff(last, values);
    return off.empty() ? Decision{} : found(Finding::ValuesOff, values, cause, std::move(off));
  };
  if (own.proves) {
    if (unitStart) return judged();
    if (verdict != Verdict::PlanOptimal || printsAs(last.objectiveValue, own.z)) return {};
    return found(Finding::NotOptimum, values, cause);
  }
  Decision decided = solve(Finding::WrongVerdict);
  if (decided.finding != Finding::WrongVerdict || decided.answer->verdict != verdict) {
    return decided;
  }
  // The verdict is right although the run's basis does not prove it.
  if (verdict == Verdict::PlanOptimal && !printsAs(last.objectiveValue, decided.answer->z)) {
    decided.finding = Finding::NotOptimum;
    return decided;
  }
  if (!unitStart) return {};
  if (own.kind == BasisValues::Kind::Singular)
    return found(Finding::SingularBasis, std::nullopt, cause);
  return judged();
}

}  // namespace dsimplex
