#include "app/solver.h"

#include <string_view>

#include "engine/evaluation_row.h"
#include "engine/pivot_choice.h"
#include "engine/pivot_transform.h"
#include "report/iteration_report.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

std::string_view verdictText(StepOutcome outcome) {
  switch (outcome) {
    case StepOutcome::PlanOptimal:
      return texts::kPlanOptimal;
    case StepOutcome::RegionUnbounded:
      return texts::kRegionUnbounded;
    case StepOutcome::RegionEmpty:
      return texts::kRegionEmpty;
    case StepOutcome::PivotChosen:
    case StepOutcome::RhsNonNegative:
      break;
  }
  return {};
}

}  // namespace

SolverEnd runSolver(Tableau& t, Output& out) {
  // In 64 bits, so that no row count can overflow the limit.
  const long long passLimit = 2LL * t.rowCount + 1;
  bool primalPhase = false;
  long long pass = 0;
  for (; pass < passLimit; ++pass) {
    if (pass > 0) applyPivot(t, t.pivotRow, t.pivotColumn);
    computeEvaluationRow(t);
    StepOutcome outcome = primalPhase ? choosePrimalPivot(t) : chooseDualPivot(t);
    if (outcome == StepOutcome::RhsNonNegative) {
      primalPhase = true;
      outcome = choosePrimalPivot(t);
    }
    printIteration(t, out);
    if (outcome != StepOutcome::PivotChosen) {
      out.put('\n');
      out.write(verdictText(outcome));
      out.write(".\n");
      return {outcome, pass + 1};
    }
  }
  return {StepOutcome::PivotChosen, pass};
}

}  // namespace dsimplex
