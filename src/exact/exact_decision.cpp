/*
 * Decides linear programs in exact numbers, by checking a given basis or by solving afresh. A
 * basis is checked either by pivoting its whole tableau in fractions and reading signs off it, or
 * by a few solves with the factored basis over scaled integers, which yield the same signs.
 * Solving goes through phase one, the removal of the artificial columns and then phase two, both
 * phases sharing one Bland loop. Pivots and evaluation rows draw on the caller's ExactBudget, and
 * once it runs out an empty result is passed up in place of a verdict.
 */
#include "exact/exact_decision.h"

#include <algorithm>
#include <utility>

namespace dsimplex {

namespace {

// Bland's rule: the first column with a negative evaluation entry enters, and of the rows that
// tie for the smallest ratio the one whose basic column comes first leaves. It never cycles.
PivotChoice chooseBlandPivot(const ExactTableau& t) {
  // Stays empty when no entry is negative, and choosePrimalRow is handed that empty column too.
  std::optional<std::size_t> column;
  for (std::size_t j = 0; j < t.columnCount() && !column; ++j) {
    if (t.delta[j] < 0) column = j;
  }
  return choosePrimalRow(t, column, PrimalTies::ToTheFirstBasicColumn);
}

// Pivots by Bland's rule to a verdict; none when the budget ran out.
std::optional<Verdict> runBland(const std::vector<Rational>& cost, ExactTableau& t,
                                ExactBudget& budget) {
  // The evaluation row is computed from `cost` before each choice, so the caller need not fill
  // `delta`, and the same loop serves phase one's costs and the problem's own. On a verdict `t` is
  // left at the last basis, where callers read its objective value and solution.
  while (computeExactEvaluationRow(cost, t, budget)) {
    const PivotChoice choice = chooseBlandPivot(t);
    if (choice.verdict) return choice.verdict;
    if (!applyExactPivot(t, *choice.row, *choice.column, budget)) return std::nullopt;
  }
  return std::nullopt;
}

// Phase one: each row, made to have a right-hand side of 0 or more, gets an artificial column,
// and the sum of the artificials is driven to 0 if it can be.
ExactTableau phaseOneTableau(const ExactProblem& problem) {
  const std::size_t rows = problem.rowCount();
  const std::size_t columns = problem.columnCount();
  ExactTableau t{.matrix = {},
                 .rhs = {},
                 .basis = {},
                 .delta = std::vector<Rational>(columns + rows),
                 .objectiveValue = 0};
  for (std::size_t i = 0; i < rows; ++i) {
    // The artificials start as the basis, so their values, the right-hand sides, must not be
    // negative. For example -x1 - x2 = -3 becomes x1 + x2 = 3, with its artificial at 3.
    const bool negate = problem.rhs[i] < 0;
    std::vector<Rational> row(columns + rows);
    for (std::size_t j = 0; j < columns; ++j) {
      row[j] = negate ? Rational(-problem.matrix[i][j]) : problem.matrix[i][j];
    }
    // Set to 1 after the negation, in negated rows too, so that the artificial columns form the
    // identity that `basis` claims.
    row[columns + i] = 1;
    t.matrix.push_back(std::move(row));
    t.rhs.push_back(negate ? Rational(-problem.rhs[i]) : problem.rhs[i]);
    t.basis.push_back(columns + i);
  }
  return t;
}

// After phase one: every artificial still basic (at 0) leaves for a column of the problem, or
// its row, which then depends on the others, goes; the artificial columns go too.
std::optional<ExactTableau> phaseTwoTableau(ExactTableau t, std::size_t columns,
                                            ExactBudget& budget) {
  ExactTableau kept{.matrix = {},
                    .rhs = {},
                    .basis = {},
                    .delta = std::vector<Rational>(columns),
                    .objectiveValue = 0};
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    if (t.basis[i] >= columns) {
      // Any nonzero entry will do as pivot, even a negative one: the row's right-hand side is 0,
      // so the pivot leaves the other right-hand sides as they are.
      std::size_t j = 0;
      while (j < columns && t.matrix[i][j] == 0) ++j;
      // The row reads 0 = 0 over the problem's columns. Later pivots cannot change that, since its
      // entry in each of their columns is 0.
      if (j == columns) continue;
      if (!applyExactPivot(t, i, j, budget)) return std::nullopt;
    }
  }
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    // Only the dependent rows skipped above still have an artificial basic column here.
    if (t.basis[i] >= columns) continue;
    // The artificial columns come last, so cutting the row at `columns` removes exactly those.
    t.matrix[i].resize(columns);
    kept.matrix.push_back(std::move(t.matrix[i]));
    kept.rhs.push_back(std::move(t.rhs[i]));
    kept.basis.push_back(t.basis[i]);
  }
  return kept;
}

}  // namespace

std::optional<ExactTableau> basisTableau(const ExactProblem& problem,
                                         const std::vector<std::size_t>& basis,
                                         ExactBudget& budget) {
  const std::size_t rows = problem.rowCount();
  if (basis.size() != rows) return std::nullopt;
  for (const std::size_t column : basis) {
    if (column >= problem.columnCount()) return std::nullopt;
  }
  ExactTableau t = exactStartingTableau(problem);
  t.basis = basis;
  std::vector<bool> done(rows);
  std::vector<std::size_t> rowOf(rows);
  for (std::size_t k = 0; k < rows; ++k) {
    const std::size_t column = basis[k];
    // Row k is tried first, then the first unused row with a nonzero entry. With rows (0 1) and (1
    // 0) and basis {0, 1}, column 0 takes row 1 and column 1 takes row 0, so rowOf is {1, 0}.
    std::size_t p = k;
    if (done[k] || t.matrix[k][column] == 0) {
      p = 0;
      while (p < rows && (done[p] || t.matrix[p][column] == 0)) ++p;
      // The column depends on those already pivoted in. A repeated column ends here too: its only
      // nonzero entry is in a row that is done.
      if (p == rows) return std::nullopt;
    }
    if (!applyExactPivot(t, p, column, budget)) return std::nullopt;
    done[p] = true;
    rowOf[k] = p;
  }
  // Pivots may have landed in any row order, so the rows are put back to make row k belong to
  // basis[k], as callers who name a row expect.
  ExactTableau ordered{.matrix = std::vector<std::vector<Rational>>(rows),
                       .rhs = std::vector<Rational>(rows),
                       .basis = basis,
                       .delta = std::move(t.delta),
                       .objectiveValue = 0};
  for (std::size_t k = 0; k < rows; ++k) {
    ordered.matrix[k] = std::move(t.matrix[rowOf[k]]);
    ordered.rhs[k] = std::move(t.rhs[rowOf[k]]);
  }
  if (!computeExactEvaluationRow(problem.cost, ordered, budget)) return std::nullopt;
  return ordered;
}

bool provesVerdict(const ExactTableau& t, Verdict verdict, std::optional<std::size_t> row,
                   std::optional<std::size_t> column) {
  const auto allAtLeastZero = [](const std::vector<Rational>& values) {
    return std::ranges::all_of(values, [](const Rational& v) { return v >= 0; });
  };
  switch (verdict) {
    case Verdict::PlanOptimal:
      return allAtLeastZero(t.rhs) && allAtLeastZero(t.delta);
    case Verdict::RegionUnbounded:
      if (!column || *column >= t.columnCount() || !allAtLeastZero(t.rhs)) return false;
      if (t.delta[*column] >= 0) return false;
      for (std::size_t i = 0; i < t.rowCount(); ++i) {
        if (t.matrix[i][*column] > 0) return false;
      }
      return true;
    case Verdict::RegionEmpty:
      // Such a row asks a sum of nonnegative terms to be negative, as x1 + 2 x2 = -1 does, which
      // no x >= 0 can meet.
      return row && *row < t.rowCount() && t.rhs[*row] < 0 && allAtLeastZero(t.matrix[*row]);
  }
  return false;
}

namespace {

using boost::multiprecision::cpp_int;

// X and Z from B^-1 b, row k's value that of column basis[k].
void setSolution(const IntegerProblem& scaled, const std::vector<std::size_t>& basis,
                 const std::vector<Rational>& rhs, BasisValues& values) {
  values.x.assign(scaled.columnCount(), Rational(0));
  values.z = 0;
  for (std::size_t k = 0; k < basis.size(); ++k) {
    values.x[basis[k]] = rhs[k];
    values.z += scaled.cost[basis[k]] * rhs[k];
  }
  // The costs are scaled, so Z is divided once at the end. Costs 1/2 and 1/3 are held as 3 and 2
  // with scale 6; at x = (2, 3) the sum is 12 and Z is 2.
  values.z /= scaled.costScale;
  values.feasible = std::ranges::all_of(rhs, [](const Rational& b) { return b >= 0; });
}

// The sign of y.a_j over the scaled rows: y times column j.
int columnSign(const IntegerProblem& scaled, const ScaledVector& y, std::size_t j,
               const cpp_int& minus) {
  // Works on y's numerators alone, so `minus` must come already multiplied by y's denominator, and
  // that denominator must be above 0 for the sign to hold. With y = 3/2, an entry 4 and a cost 5,
  // the sum is 3*4 - 2*5 = 2, positive like 6 - 5.
  cpp_int sum = -minus;
  for (std::size_t i = 0; i < y.numerators.size(); ++i) {
    const IntegerRow& row = scaled.matrix[i];
    if (y.numerators[i] == 0) continue;
    if (!row.inWords()) {
      sum += y.numerators[i] * row[j];
    } else if (row.word(j) != 0) {
      sum += y.numerators[i] * row.word(j);
    }
  }
  return sum.sign();
}

}  // namespace

std::optional<BasisValues> solveBasis(const IntegerProblem& scaled,
                                      const std::vector<std::size_t>& basis,
                                      std::optional<Verdict> verdict,
                                      std::optional<std::size_t> row,
                                      std::optional<std::size_t> column) {
  // No factor gives none, not Kind::Singular; tableauBasis is the one that tells a singular basis
  // from exhausted work.
  const std::optional<BasisSolver> solver = BasisSolver::factor(scaled, basis, kMaxBasisSolveWords);
  if (!solver) return std::nullopt;
  const std::optional<ScaledVector> rhs = solver->solve(scaled.rhs, false);
  if (!rhs) return std::nullopt;
  BasisValues values;
  values.kind = BasisValues::Kind::Values;
  std::vector<Rational> fractions;
  for (std::size_t k = 0; k < basis.size(); ++k) fractions.push_back(rhs->at(k));
  setSolution(scaled, basis, fractions, values);
  if (!verdict) return values;
  const std::size_t columns = scaled.columnCount();
  switch (*verdict) {
    case Verdict::PlanOptimal: {
      // A basis with a negative value cannot prove optimality, so the second solve is spared.
      if (!values.feasible) return values;
      // y B = c_B; the evaluation entry of column j has the sign of y a_j - c_j.
      std::vector<cpp_int> basicCost;
      for (const std::size_t k : basis) basicCost.push_back(scaled.cost[k]);
      const std::optional<ScaledVector> y = solver->solve(basicCost, true);
      if (!y) return std::nullopt;
      values.proves = true;
      for (std::size_t j = 0; j < columns && values.proves; ++j) {
        values.proves = columnSign(scaled, *y, j, y->denominator * scaled.cost[j]) >= 0;
      }
      return values;
    }
    case Verdict::RegionUnbounded: {
      if (!column || *column >= columns || !values.feasible) return values;
      std::vector<cpp_int> basicCost;
      for (const std::size_t k : basis) basicCost.push_back(scaled.cost[k]);
      const std::optional<ScaledVector> y = solver->solve(basicCost, true);
      if (!y) return std::nullopt;
      if (columnSign(scaled, *y, *column, y->denominator * scaled.cost[*column]) >= 0)
        return values;
      std::vector<cpp_int> entering;
      // The entering column in terms of the basis. If no entry is above 0, no basic value falls as
      // that column grows, so it can grow without end.
      for (std::size_t i = 0; i < basis.size(); ++i) entering.push_back(scaled.matrix[i][*column]);
      const std::optional<ScaledVector> ray = solver->solve(entering, false);
      if (!ray) return std::nullopt;
      values.proves = std::ranges::all_of(ray->numerators, [](const cpp_int& v) { return v <= 0; });
      return values;
    }
    case Verdict::RegionEmpty: {
      if (!row || *row >= basis.size() || fractions[*row] >= 0) return values;
      // Row r of B^-1 A is e_r B^-1 A: w B = e_r, then w times each column.
      std::vector<cpp_int> unit(basis.size());
      unit[*row] = 1;
      const std::optional<ScaledVector> w = solver->solve(unit, true);
      if (!w) return std::nullopt;
      values.proves = true;
      for (std::size_t j = 0; j < columns && values.proves; ++j) {
        // No cost enters here, hence the 0: only the sign of the row's own entry counts.
        values.proves = columnSign(scaled, *w, j, 0) >= 0;
      }
      return values;
    }
  }
  return values;
}

BasisValues tableauBasis(const IntegerProblem& scaled, const ExactProblem& problem,
                         const std::vector<std::size_t>& basis, std::optional<Verdict> verdict,
                         std::optional<std::size_t> row, std::optional<std::size_t> column,
                         ExactBudget& budget) {
  BasisValues values;
  const std::optional<ExactTableau> t = basisTableau(problem, basis, budget);
  if (!t) {
    // basisTableau gives none for both causes, and only the budget can tell them apart.
    values.kind = budget.spent() ? BasisValues::Kind::Unknown : BasisValues::Kind::Singular;
    return values;
  }
  values.kind = BasisValues::Kind::Values;
  setSolution(scaled, basis, t->rhs, values);
  values.proves = verdict && provesVerdict(*t, *verdict, row, column);
  return values;
}

std::optional<ExactAnswer> solveFromBasis(const ExactProblem& problem, ExactTableau start,
                                          ExactBudget& budget) {
  // `start` is this function's own copy and is pivoted in place, so the answer below is read from
  // its final state.
  const std::optional<Verdict> verdict = runBland(problem.cost, start, budget);
  if (!verdict) return std::nullopt;
  if (*verdict == Verdict::RegionUnbounded) {
    return ExactAnswer{.verdict = *verdict, .x = {}, .z = 0, .basis = {}};
  }
  return ExactAnswer{
      .verdict = *verdict,
      .x = basicSolution(start),
      .z = std::move(start.objectiveValue),
      .basis = *verdict == Verdict::PlanOptimal ? start.basis : std::vector<std::size_t>{}};
}

std::optional<ExactAnswer> solveFromScratch(const ExactProblem& problem, ExactBudget& budget) {
  const std::size_t columns = problem.columnCount();
  ExactTableau t = phaseOneTableau(problem);
  std::vector<Rational> phaseOneCost(columns + problem.rowCount());
  // Maximises minus the sum of the artificials. That is never above 0, so phase one cannot be
  // unbounded and its verdict need not be looked at, only whether there is one.
  for (std::size_t j = columns; j < phaseOneCost.size(); ++j) phaseOneCost[j] = -1;
  if (!runBland(phaseOneCost, t, budget)) return std::nullopt;
  // Some artificial cannot reach 0. For x1 + x2 = -1, negated to -x1 - x2 + a = 1, the best is a =
  // 1 with objective -1, so the region is empty.
  if (t.objectiveValue < 0) {
    return ExactAnswer{.verdict = Verdict::RegionEmpty, .x = {}, .z = 0, .basis = {}};
  }
  std::optional<ExactTableau> second = phaseTwoTableau(std::move(t), columns, budget);
  if (!second) return std::nullopt;
  // Phase two may have fewer rows than the problem, and an optimal answer's basis then has one
  // entry per row kept.
  return solveFromBasis(problem, *std::move(second), budget);
}

}  // namespace dsimplex
