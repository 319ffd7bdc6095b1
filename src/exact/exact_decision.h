// Decides the problem as written exactly: the tableau of a given basis and whether it proves a
// verdict (an optimal basis, a ray, a row with no way to its right-hand side), and a solve from
// scratch by two phases with Bland's rule, which always ends.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/limits.h"
#include "engine/pivot_choice.h"
#include "exact/basis_solve.h"
#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"
#include "numbers/rational.h"

namespace dsimplex {

/// B^-1 [A | b] for the basis B of the columns `basis` names, row i's unit column basis[i], with
/// its evaluation row. None when the columns are no basis (one repeats, or they are linearly
/// dependent) or when the budget ran out (then budget.spent()).
std::optional<ExactTableau> basisTableau(const ExactProblem& problem,
                                         const std::vector<std::size_t>& basis,
                                         ExactBudget& budget);

/// Whether `tableau` proves `verdict`: PlanOptimal, every right-hand side and evaluation entry 0
/// or more; RegionUnbounded, the right-hand sides 0 or more and `column` a ray (evaluation entry
/// below 0, no entry above 0); RegionEmpty, `row` with a right-hand side below 0 and no entry
/// below 0.
bool provesVerdict(const ExactTableau& tableau, Verdict verdict, std::optional<std::size_t> row,
                   std::optional<std::size_t> column);

/// What a basis is in the problem as written: its X (one value per column) and Z, whether its
/// right-hand sides are all 0 or more, and whether it proves the verdict asked about.
struct BasisValues {
  enum class Kind { Values, Singular, Unknown };
  Kind kind = Kind::Unknown;  ///< Unknown: the budget or the word arithmetic ran out
  std::vector<Rational> x;
  Rational z;
  bool feasible = false;
  bool proves = false;
};

/// The same decision as basisTableau and provesVerdict, without the tableau: two or three solves
/// with the basis (exact/basis_solve.h). None when they cannot run; `verdict` none: only X, Z and
/// whether they are feasible.
std::optional<BasisValues> solveBasis(const IntegerProblem& scaled,
                                      const std::vector<std::size_t>& basis,
                                      std::optional<Verdict> verdict,
                                      std::optional<std::size_t> row,
                                      std::optional<std::size_t> column);
/// The same by the tableau of the basis in fractions, `problem` being the one `scaled` scales:
/// Singular for no basis, Unknown when the budget ran out.
BasisValues tableauBasis(const IntegerProblem& scaled, const ExactProblem& problem,
                         const std::vector<std::size_t>& basis, std::optional<Verdict> verdict,
                         std::optional<std::size_t> row, std::optional<std::size_t> column,
                         ExactBudget& budget);

struct ExactAnswer {
  Verdict verdict = Verdict::PlanOptimal;
  std::vector<Rational> x;  ///< for an optimum: an optimal vertex, one value per column
  Rational z;               ///< for an optimum: the largest c.x
  /// For an optimum: the basis at that vertex, each row's basic column, when one was found
  /// (empty otherwise), so that its tableau can give the rest of the answer.
  std::vector<std::size_t> basis;
};

/// maximise c.x subject to A.x = b, x >= 0, in the problem's numbers, from no basis at all. None
/// when the budget ran out.
std::optional<ExactAnswer> solveFromScratch(const ExactProblem& problem, ExactBudget& budget);
/// The same from the tableau of a basis whose right-hand sides are all 0 or more (phase two
/// alone), such as a float run's last basis taken exactly: far fewer pivots than from scratch.
std::optional<ExactAnswer> solveFromBasis(const ExactProblem& problem, ExactTableau start,
                                          ExactBudget& budget);

}  // namespace dsimplex
