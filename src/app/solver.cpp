/*
 * Runs the method in floats and gathers what is said about the run afterwards. runMethod drives a
 * FloatSteps object, whose pivot and evaluate change the tableau while see prints, informs the
 * observer and records. The records go by reference into the SolverEnd that is returned, and a
 * verdict is printed once the loop is over.
 */
#include "app/solver.h"

#include <string_view>

#include "engine/basis_history.h"
#include "engine/evaluation_row.h"
#include "engine/method.h"
#include "engine/pivot_transform.h"
#include "engine/verdict_check.h"
#include "report/iteration_report.h"
#include "report/report_lines.h"

namespace dsimplex {

namespace {

// Counts each pivot that prints as zero, but keeps details of the first kTinyPivotsKept only, so a
// long run cannot grow the list without bound.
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
  // The float method's own steps: its bit-specified pivot and evaluation row, and every report.
  struct FloatSteps {
    const Problem& problem;
    Output& out;
    ReportObserver* observer;
    SolverEnd& end;
    BasisHistory history;

    static bool pivot(Tableau& tableau, std::size_t row, std::size_t column) {
      applyPivot(tableau, row, column);
      return true;
    }
    bool evaluate(Tableau& tableau) {
      computeEvaluationRow(problem.cost, tableau);
      return true;
    }
    void see(const Tableau& tableau, const PivotChoice& choice, long long number) {
      printReport(problem, tableau, choice, number, out);
      if (observer != nullptr) observer->afterReport(problem, tableau, choice, number);
      if (number == 0) end.firstZ = tableau.objectiveValue;
      end.lastZ = tableau.objectiveValue;
      noteTinyPivot(tableau, choice, number, end);
      // Stops looking after the first repeat, which is the one kept.
      if (!end.repeatedBasis) end.repeatedBasis = history.see(tableau.basis, number);
    }
  };
  SolverEnd end;
  FloatSteps steps{.problem = problem, .out = out, .observer = observer, .end = end, .history = {}};
  // Replaces only the MethodEnd part, so what see stored in SolverEnd's own fields during the run
  // survives.
  static_cast<MethodEnd&>(end) = runMethod(t, passLimit, steps);
  if (end.lastChoice.verdict) printVerdict(*end.lastChoice.verdict, out);
  return end;
}

}  // namespace dsimplex
