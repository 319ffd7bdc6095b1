// A linear program as its LP text states it: the objective, the rows and the bounds over named
// variables, every number exactly as written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "numbers/rational.h"

namespace dsimplex::lp {

enum class Sense { Maximize, Minimize };
enum class RowType { LessEqual, GreaterEqual, Equal };

struct Term {
  std::size_t variable = 0;  ///< index into LpModel::variables
  Rational coefficient;
};

struct Row {
  /// As written, or "r.N" when it has none: N is the line it starts on, as GLPK names it.
  std::string name;
  std::vector<Term> terms;  ///< in the order written, each variable at most once
  RowType type = RowType::LessEqual;
  Rational rhs;
  std::size_t line = 0;  ///< where the row starts, from 1
};

/// A missing bound is infinite.
struct Bounds {
  std::optional<Rational> lower = Rational(0);
  std::optional<Rational> upper;
};

struct LpModel {
  Sense sense = Sense::Maximize;
  std::string objectiveName;    ///< as written, or "obj" when it has none
  std::vector<Term> objective;  ///< each variable at most once
  std::vector<Row> rows;
  std::vector<std::string> variables;  ///< in order of first appearance, bounds included
  std::vector<Bounds> bounds;          ///< one per variable
};

}  // namespace dsimplex::lp
