// The solving loop: dual simplex passes while some right-hand side is negative, then primal
// passes for good, a report after every pass, until a verdict or the pass limit.
#pragma once

#include "engine/run_end.h"
#include "engine/tableau.h"
#include "model/problem.h"
#include "report/output.h"

namespace dsimplex {

/// Sees each pass's tableau and choice right after its report is printed (--json).
class ReportObserver {
 public:
  virtual void afterReport(const Problem& problem, const Tableau& tableau,
                           const PivotChoice& choice, long long number) = 0;

 protected:
  ReportObserver() = default;
  ReportObserver(const ReportObserver&) = default;
  ReportObserver& operator=(const ReportObserver&) = default;
  ~ReportObserver() = default;
};

/// The verdict's line after the last report.
void printVerdict(Verdict verdict, Output& out);

/// Runs at most `passLimit` passes over the tableau of `problem` and prints their reports and the
/// verdict, if one is reached; `observer`, when given, sees every report.
SolverEnd runSolver(const Problem& problem, Tableau& tableau, long long passLimit, Output& out,
                    ReportObserver* observer = nullptr);

}  // namespace dsimplex
