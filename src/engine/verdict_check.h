// Checks of a run's result that the pivot rules do not make: verdicts that rest on the ratio
// limit or on a rounding residue, a starting basis that is not a unit basis, and a last basic
// solution that no longer solves the problem as loaded.
#pragma once

#include <optional>
#include <vector>

#include "engine/pivot_choice.h"
#include "model/tableau.h"

namespace dsimplex {

/// An entry of the final pivot column (rows) or pivot row (columns) that the ratio test saw.
struct Candidate {
  int index = 0;       ///< row for an unbounded region, column for an empty one
  float entry = 0.0f;  ///< matrix entry in the pivot column or row
  double ratio = 0.0;  ///< the quotient as the rule formed it
};

/// For RegionUnbounded or RegionEmpty: the candidates that only the ratio limit kept out and
/// that print as non-zero (magnitude 0.005 or more), best first by the rule's own order.
/// Empty for any other outcome, or when every such candidate prints as 0.00.
std::vector<Candidate> candidatesBeyondRatioLimit(const Tableau& tableau, StepOutcome verdict);

/// For RegionEmpty, the pivot row's right-hand side, and for RegionUnbounded the pivot column's
/// evaluation entry, when it lies below 0 by less than 0.005: the verdict then rests on a value
/// that prints as -0.00, most likely the rounding residue of an exact 0.
std::optional<float> verdictResidue(const Tableau& tableau, StepOutcome verdict);

/// The first row whose basis entry repeats an earlier row's, or names a column that is not the
/// unit column of the row (exactly 1 in it, exactly 0 in every other row).
struct BasisFault {
  int row = 0;
  int column = 0;
  int earlierRow = -1;  ///< the row that already names the column, -1 when none does
  int faultRow = 0;     ///< for a column that is not a unit column: the row where it differs
  float value = 0.0f;   ///< what the column holds in faultRow
};
std::optional<BasisFault> firstBasisFault(const Tableau& tableau);

/// The constraints and costs of a problem as it was loaded, kept for checking the final result.
struct LoadedProblem {
  std::vector<float> cost;
  std::vector<std::vector<float>> matrix;
  std::vector<float> rhs;
};
LoadedProblem keepLoadedProblem(const Tableau& tableau);

/// A row of the loaded problem that the last basic solution X misses by more than
/// single-precision rounding explains, or the objective value Z missing c times X (row -1).
struct ResidualMiss {
  int row = 0;            ///< 0-based row, -1 for the objective
  double sum = 0.0;       ///< the row times X, or c times X for the objective
  double expected = 0.0;  ///< the right-hand side, or Z as the last report shows it
  int otherRows = 0;      ///< further rows that miss as well
};
std::optional<ResidualMiss> firstResidualMiss(const LoadedProblem& problem, const Tableau& tableau);

}  // namespace dsimplex
