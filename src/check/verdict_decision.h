// After a float run: the problem as written decides, in exact arithmetic, whether the run's
// verdict is right and whether its last X and Z are those of its basis to two decimals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/limits.h"
#include "engine/run_end.h"
#include "engine/tableau.h"
#include "exact/exact_decision.h"
#include "model/problem.h"

namespace dsimplex {

enum class Finding {
  Right,          ///< nothing to say
  WrongVerdict,   ///< answer: the problem's
  ValuesOff,      ///< answer: the X and Z of the run's own basis
  NotOptimum,     ///< the verdict is right, Z is not the optimum; answer: the problem's
  PassLimit,      ///< no verdict; answer: the problem's, when it was found
  SingularBasis,  ///< the verdict is right, but the run's basis is no basis: its X is no point
  NotChecked,
};

enum class NotCheckedBecause { Texts, Size, FallbackSize, Budget, Growth };

/// What most likely led the float run astray.
enum class LikelyCause { StartNotUnit, Overflow, RatioLimit, VerdictResidue, TinyPivot, Rounding };

/// A value that the last report prints and that is not its exact value to two decimals: X's
/// entry in `column`, or Z where there is none.
struct ValueOff {
  std::optional<std::size_t> column;
  float printed = 0.0f;
  Rational exact;
};
/// The decision with the evidence its wording names, found once.
struct Decision {
  Finding finding = Finding::Right;
  std::optional<ExactAnswer> answer;
  std::optional<NotCheckedBecause> notChecked;  ///< for NotChecked, or a PassLimit without answer
  LikelyCause cause = LikelyCause::Rounding;
  std::optional<float> residue;  ///< for VerdictResidue: the value the verdict rests on
  std::vector<ValueOff> off;     ///< for ValuesOff: the values the last report prints off
};

/// The values of the last report, X then Z, that are off from `values`, those of its basis.
std::vector<ValueOff> valuesOff(const Tableau& last, const ExactAnswer& values);

/// Whether a problem of this size is checked at all, and whether Bland's rule may solve it.
bool decisionFits(std::size_t rows, std::size_t columns);
bool fallbackFits(std::size_t rows, std::size_t columns);

/// `unitStart`: whether the run started from a unit basis; from any other its X and Z were never
/// solutions of the problem (the start's warning says so), and only its verdict and, for an
/// optimum, its Z are judged.
Decision decideRun(const Problem& problem, const Tableau& last, const SolverEnd& end,
                   bool unitStart);

}  // namespace dsimplex
