#include "app/solver.h"

#include <string_view>

#include "engine/basis_history.h"
#include "engine/evaluation_row.h"
#include "engine/pivot_transform.h"
#include "engine/verdict_check.h"
#include "report/iteration_report.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

std::string_view verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::PlanOptimal:
      return texts::kPlanOptimal;
    case Verdict::RegionUnbounded:
      return texts::kRegionUnbounded;
    case Verdict::RegionEmpty:
      return texts::kRegionEmpty;
  }
  return {};
}

void noteTinyPivot(const Tableau& t, const PivotChoice& choice, long long report, SolverEnd& end) {
  if (!choice.row || !choice.column) return;
  const float value = t.matrix[*choice.row][*choice.column];
  if (printsAsNonZero(value)) return;
  ++end.tinyPivotCount;
  if (end.tinyPivots.size() < kTinyPivotsKept) {
    end.tinyPivots.push_back(
        {.report = report, .row = *choice.row, .column = *choice.column, .value = value});
  }
}

}  // namespace

void printVerdict(Verdict verdict, Output& out) {
  out.put('\n');
  out.write(verdictText(verdict));
  out.write(".\n");
}

SolverEnd runSolver(const Problem& problem, Tableau& t, long long passLimit, Output& out,
                    ReportObserver* observer) {
  bool primalPhase = false;
  SolverEnd end;
  BasisHistory history;
  for (; end.passes < passLimit; ++end.passes) {
    PivotChoice& choice = end.lastChoice;
    if (end.passes > 0) applyPivot(t, *choice.row, *choice.column);
    computeEvaluationRow(problem.cost, t);
    std::optional<PivotChoice> dual;
    if (!primalPhase) dual = chooseDualPivot(t);
    primalPhase = !dual;
    choice = dual ? *std::move(dual) : choosePrimalPivot(t);
    printReport(problem, t, choice, end.passes, out);
    if (observer != nullptr) observer->afterReport(problem, t, choice, end.passes);
    if (end.passes == 0) end.firstZ = t.objectiveValue;
    end.lastZ = t.objectiveValue;
    noteTinyPivot(t, choice, end.passes, end);
    if (!end.repeatedBasis) end.repeatedBasis = history.see(t.basis, end.passes);
    if (choice.verdict) {
      printVerdict(*choice.verdict, out);
      ++end.passes;
      return end;
    }
  }
  return end;
}

}  // namespace dsimplex
