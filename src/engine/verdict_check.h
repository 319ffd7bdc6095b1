// Checks of a run's result that the pivot rules do not make: verdicts that rest on the ratio
// limit or on a rounding residue, a starting basis that is not a unit basis, and a last basic
// solution that no longer solves the problem as loaded.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/pivot_choice.h"
#include "engine/tableau.h"
#include "model/problem.h"

namespace dsimplex {

/// Whether the reports print `value` as anything but 0.00 or -0.00: its magnitude is 0.005 or
/// more.
bool printsAsNonZero(float value);

/// For a verdict of RegionUnbounded or RegionEmpty: the candidates that the rule passed over
/// only because of the ratio limit and that print as non-zero (magnitude 0.005 or more), best
/// first by the rule's own order. Empty for any other choice, or when every such candidate
/// prints as 0.00.
std::vector<Candidate> candidatesBeyondRatioLimit(const PivotChoice& choice);

/// For RegionEmpty, the pivot row's right-hand side, and for RegionUnbounded the pivot column's
/// evaluation entry, when it lies below 0 by less than 0.005: the verdict then rests on a value
/// that prints as -0.00, most likely the rounding residue of an exact 0.
std::optional<float> verdictResidue(const Tableau& tableau, const PivotChoice& choice);

/// The first row whose basis entry repeats an earlier row's, or names a column that is not the
/// unit column of the row (exactly 1 in it, exactly 0 in every other row).
struct BasisFault {
  std::size_t row = 0;
  std::size_t column = 0;
  std::optional<std::size_t> earlierRow;  ///< the row that already names the column
  std::size_t faultRow = 0;  ///< for a column that is not a unit column: the row where it differs
  float value = 0.0f;        ///< what the column holds in faultRow
};
std::optional<BasisFault> firstBasisFault(const Problem& problem);

/// A row of the problem that the last basic solution X misses by more than single-precision
/// rounding explains, or the objective value Z missing c times X.
struct ResidualMiss {
  std::optional<std::size_t> row;  ///< the row; none for the objective
  double sum = 0.0;                ///< the row times X, or c times X for the objective
  double expected = 0.0;           ///< the right-hand side, or Z as the last report shows it
  int otherRows = 0;               ///< further rows that miss as well
};
std::optional<ResidualMiss> firstResidualMiss(const Problem& problem, const Tableau& tableau);

}  // namespace dsimplex
