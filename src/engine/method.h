// The method, once for every number type: dual passes while some right-hand side is negative,
// then primal passes for good, until a verdict or the pass limit. The number type brings its own
// pivot and evaluation row (the float ones are bit-specified hot loops).
#pragma once

#include <optional>
#include <utility>

#include "engine/pivot_choice.h"
#include "engine/tableau.h"

namespace dsimplex {

struct MethodEnd {
  long long passes = 0;     ///< passes run, the last one included
  PivotChoice lastChoice;   ///< the last pass's choice; without a verdict the run was cut short
  bool overBudget = false;  ///< a step ran out of its budget in the pass after `passes`
};

/// Runs at most `passLimit` passes over `t`. `steps.pivot(t, row, column)` and
/// `steps.evaluate(t)` return false to stop the run (a budget ran out); `steps.see(t, choice,
/// number)` sees every pass's tableau and choice, numbered from 0, as its report would.
template <class Number, class Steps>
MethodEnd runMethod(BasicTableau<Number>& t, long long passLimit, Steps& steps) {
  bool primalPhase = false;
  MethodEnd end;
  for (; end.passes < passLimit; ++end.passes) {
    PivotChoice& choice = end.lastChoice;
    if ((end.passes > 0 && !steps.pivot(t, *choice.row, *choice.column)) || !steps.evaluate(t)) {
      end.overBudget = true;
      return end;
    }
    std::optional<PivotChoice> dual;
    if (!primalPhase) dual = chooseDualPivot(t);
    primalPhase = !dual;
    choice = dual ? *std::move(dual) : choosePrimalPivot(t);
    steps.see(std::as_const(t), std::as_const(choice), end.passes);
    if (choice.verdict) {
      ++end.passes;
      return end;
    }
  }
  return end;
}

}  // namespace dsimplex
