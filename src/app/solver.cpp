#include "app/solver.h"

#include <string_view>

#include "engine/evaluation_row.h"
#include "engine/pivot_transform.h"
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

}  // namespace

SolverEnd runSolver(const Problem& problem, Tableau& t, long long passLimit, Output& out) {
  bool primalPhase = false;
  SolverEnd end;
  for (; end.passes < passLimit; ++end.passes) {
    PivotChoice& choice = end.lastChoice;
    if (end.passes > 0) applyPivot(t, *choice.row, *choice.column);
    computeEvaluationRow(problem.cost, t);
    std::optional<PivotChoice> dual;
    if (!primalPhase) dual = chooseDualPivot(t);
    primalPhase = !dual;
    choice = dual ? *std::move(dual) : choosePrimalPivot(t);
    printReport(problem, t, choice, end.passes, out);
    if (choice.verdict) {
      out.put('\n');
      out.write(verdictText(*choice.verdict));
      out.write(".\n");
      ++end.passes;
      return end;
    }
  }
  return end;
}

}  // namespace dsimplex
