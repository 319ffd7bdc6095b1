// The two pivot rules, once for every number type: the dual rule (most negative right-hand side,
// then the dual ratio test) and the primal rule (most negative evaluation entry, then the
// minimum-ratio test). Floats form each ratio in double and stop at kRatioLimit; fractions need
// no limit.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "common/limits.h"
#include "engine/tableau.h"

namespace dsimplex {

enum class Verdict { PlanOptimal, RegionUnbounded, RegionEmpty };

/// An entry that a ratio test passed over only because its ratio reached kRatioLimit.
struct Candidate {
  std::size_t index = 0;  ///< its row in a pivot column, its column in a pivot row
  float entry = 0.0f;
  double ratio = 0.0;  ///< the quotient as the rule formed it
};

/// What a rule decided: a pivot element (row and column, no verdict) or a verdict, with the row
/// or column that led to it where there was one.
struct PivotChoice {
  std::optional<Verdict> verdict;
  std::optional<std::size_t> row;
  std::optional<std::size_t> column;
  std::vector<Candidate> beyondRatioLimit;  ///< in the order the rule met them (floats only)
};

/// How the rules form a ratio in a number type. Exact numbers: the ratio itself, no limit.
template <class Number>
struct RatioArithmetic {
  static constexpr bool kLimited = false;
  using Kept = Number;
  static Number quotient(const Number& dividend, const Number& divisor) {
    return dividend / divisor;
  }
  static Number kept(Number&& quotient) { return std::move(quotient); }
  static Kept bound(float /*limit*/) { return {}; }
  static bool isNan(const Number& /*value*/) { return false; }
};

/// Floats: the quotient in double, kept as the float it rounds to, which a later quotient is
/// compared with; a ratio at kRatioLimit or beyond is passed over.
template <>
struct RatioArithmetic<float> {
  static constexpr bool kLimited = true;
  using Kept = float;
  static double quotient(float dividend, float divisor) {
    return static_cast<double>(dividend) / divisor;
  }
  static float kept(double quotient) { return static_cast<float>(quotient); }
  static float bound(float limit) { return limit; }
  static bool isNan(double value) { return std::isnan(value); }
};

/// The lowest index among the entries of the smallest value below 0. Zeros of either sign and
/// values that are not a number never qualify.
template <class Number>
std::optional<std::size_t> firstMostNegative(const std::vector<Number>& values) {
  Number lowest{};
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < lowest) {
      lowest = values[i];
      found = i;
    }
  }
  return found;
}

/// None when no right-hand side is negative: the dual passes are over. Otherwise the pivot, or
/// RegionEmpty with the row that has no usable entry. Of equal ratios the first column wins.
template <class Number>
std::optional<PivotChoice> chooseDualPivot(const BasicTableau<Number>& t) {
  using Ratio = RatioArithmetic<Number>;
  PivotChoice choice;
  choice.row = firstMostNegative(t.rhs);
  if (!choice.row) return std::nullopt;

  const std::vector<Number>& row = t.matrix[*choice.row];
  typename Ratio::Kept best = Ratio::bound(-kRatioLimit);
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    const Number& entry = row[j];
    if (!(entry < 0)) continue;
    auto quotient = Ratio::quotient(t.delta[j], entry);
    if constexpr (Ratio::kLimited) {
      if (quotient <= -kRatioLimit) choice.beyondRatioLimit.push_back({j, entry, quotient});
    }
    // Without a limit the first ratio is the best so far; with one, it must lie above the limit.
    if ((!Ratio::kLimited && !choice.column) || quotient > best) {
      best = Ratio::kept(std::move(quotient));
      choice.column = j;
    }
  }
  if (!choice.column) choice.verdict = Verdict::RegionEmpty;
  return choice;
}

/// How the smallest-ratio test settles a tie: for the first row, as the method does, or for the
/// row whose basic column comes first, as Bland's rule does.
enum class PrimalTies { ToTheFirstRow, ToTheFirstBasicColumn };

/// The primal rule's row for the entering `column`: the smallest ratio over its positive entries;
/// RegionUnbounded without one, PlanOptimal without a column.
template <class Number>
PivotChoice choosePrimalRow(const BasicTableau<Number>& t, std::optional<std::size_t> column,
                            PrimalTies ties) {
  using Ratio = RatioArithmetic<Number>;
  PivotChoice choice;
  choice.column = column;
  if (!column) {
    choice.verdict = Verdict::PlanOptimal;
    return choice;
  }

  typename Ratio::Kept best = Ratio::bound(kRatioLimit);
  for (std::size_t i = 0; i < t.rowCount(); ++i) {
    const Number& entry = t.matrix[i][*column];
    if (!(entry > 0)) continue;
    auto quotient = Ratio::quotient(t.rhs[i], entry);
    if constexpr (Ratio::kLimited) {
      if (quotient >= kRatioLimit) choice.beyondRatioLimit.push_back({i, entry, quotient});
    }
    // Without a limit the first ratio is the best so far. A quotient that is not a number takes
    // over, and so does any quotient after it.
    const bool tieToThisRow = ties == PrimalTies::ToTheFirstBasicColumn && choice.row &&
                              quotient == best && t.basis[i] < t.basis[*choice.row];
    if ((!Ratio::kLimited && !choice.row) || quotient < best || Ratio::isNan(quotient) ||
        Ratio::isNan(best) || tieToThisRow) {
      best = Ratio::kept(std::move(quotient));
      choice.row = i;
    }
  }
  if (!choice.row) choice.verdict = Verdict::RegionUnbounded;
  return choice;
}

/// The pivot, PlanOptimal, or RegionUnbounded with the column that has no usable entry.
template <class Number>
PivotChoice choosePrimalPivot(const BasicTableau<Number>& t) {
  return choosePrimalRow(t, firstMostNegative(t.delta), PrimalTies::ToTheFirstRow);
}

// The float rules are compiled once, in pivot_choice.cpp.
extern template std::optional<PivotChoice> chooseDualPivot(const Tableau&);
extern template PivotChoice choosePrimalPivot(const Tableau&);

}  // namespace dsimplex
