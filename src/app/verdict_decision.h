// After a float run: the problem as written decides, in exact arithmetic, whether the run's
// verdict is right and whether its last X and Z are those of its basis to two decimals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/solver.h"
#include "engine/tableau.h"
#include "exact/exact_decision.h"
#include "model/problem.h"

namespace dsimplex {

/// The exact work one decision may do (exact/exact_budget.h): a tenth of a second or so however
/// the numbers grow, and the numbers it keeps a few megabytes. A problem of more than
/// kDecisionSize, rows^2 x (columns + 1), the work of its basis's tableau alone, is not checked
/// at all, nor one with more than kDecisionCells in the tableau of its solve from scratch, rows x
/// (rows + columns + 1): a cell costs some 500 bytes at the peak (its text, its fraction in the
/// problem, the basis's tableau and the solve's), so the check stays under 10 MiB. The
/// benchmark's problems of 50 rows and more lie beyond, and cost nothing more.
inline constexpr std::uint64_t kDecisionUnits = 100'000;
inline constexpr std::uint64_t kDecisionSize = 200'000;
inline constexpr std::uint64_t kDecisionCells = 20'000;

enum class Finding {
  Right,         ///< nothing to say
  WrongVerdict,  ///< answer: the problem's
  ValuesOff,     ///< answer: the X and Z of the run's own basis
  NotOptimum,    ///< the verdict is right, Z is not the optimum; answer: the problem's
  PassLimit,     ///< no verdict; answer: the problem's, when it was found
  NotChecked,
};

enum class NotCheckedBecause { Texts, Size, Budget, Growth };

/// What most likely led the float run astray.
enum class LikelyCause { StartNotUnit, Overflow, RatioLimit, VerdictResidue, TinyPivot, Rounding };

struct Decision {
  Finding finding = Finding::Right;
  std::optional<ExactAnswer> answer;
  std::optional<NotCheckedBecause> notChecked;  ///< for NotChecked, or a PassLimit without answer
  LikelyCause cause = LikelyCause::Rounding;
};

/// A value that the last report prints and that is not its exact value to two decimals: X's
/// entry in `column`, or Z where there is none.
struct ValueOff {
  std::optional<std::size_t> column;
  float printed = 0.0f;
  Rational exact;
};
/// The values of the last report, X then Z, that are off from `values`, those of its basis.
std::vector<ValueOff> valuesOff(const Tableau& last, const ExactAnswer& values);

/// Whether a problem of this size is checked at all.
bool decisionFits(std::size_t rows, std::size_t columns);

/// `unitStart`: whether the run started from a unit basis; from any other its X and Z were never
/// solutions of the problem (the start's warning says so), and only its verdict and, for an
/// optimum, its Z are judged.
Decision decideRun(const Problem& problem, const Tableau& last, const SolverEnd& end,
                   bool unitStart);

/// Whether `printed`, shown with two decimals, is the exact value `exact` rounded to two
/// decimals (either neighbour for a value halfway between).
bool printsAs(float printed, const Rational& exact);

}  // namespace dsimplex
