// The checks of a run's start and result, worded into their messages (messages/messages.h) and
// written through the door to standard error (app/diagnostics.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/diagnostics.h"
#include "app/solver.h"
#include "check/verdict_decision.h"
#include "engine/basis_history.h"
#include "engine/tableau.h"
#include "exact/exact_method.h"
#include "model/problem.h"
#include "model/problem_file.h"

namespace dsimplex {

/// How the messages number a tableau's column: "3" for x3, or with an LP "3 (oats)", the LP's own
/// meaning of the column beside it, as the column map gives it.
class ColumnNames {
 public:
  ColumnNames() = default;
  explicit ColumnNames(std::vector<std::string> lpMeanings) : lpMeanings_(std::move(lpMeanings)) {}
  std::string operator()(std::size_t column) const;

 private:
  std::vector<std::string> lpMeanings_;
};

/// Before the first pass: warns that the file goes on after the problem its counts delimit.
void warnTrailing(const Problem& problem, const Trailing& trailing, Diagnostics& diagnostics);
/// Before the first pass: warns when the starting basis is not a unit basis; returns whether
/// it is one.
bool checkStart(const Problem& problem, Diagnostics& diagnostics);
/// After the last pass: warns when the verdict rests on the ratio limit or on a residue, or,
/// after a unit start, when the last X does not solve the problem; notes a pass limit that ran
/// out. Returns the check's decision (none in a benchmark's run without the check).
std::optional<Decision> checkResult(const Problem& problem, const Tableau& tableau,
                                    const SolverEnd& end, bool unitStart, const ColumnNames& names,
                                    Diagnostics& diagnostics);

/// After an --exact run: notes a pass limit that ran out, naming a basis that came back, or the
/// bound that stopped the run.
void checkExactEnd(const MethodEnd& end, ExactStop stop,
                   const std::optional<RepeatedBasis>& repeated, Diagnostics& diagnostics);

}  // namespace dsimplex
