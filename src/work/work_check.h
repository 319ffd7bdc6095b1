// The check of a student's work, step by step, in fractions: tableau 0 against the problem, then
// each step's basis change, its pivot against the method's rule and every cell against one
// Jordan-Gauss step from the reference (a slip carried forward, so that it is found once).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/pivot_choice.h"
#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"
#include "numbers/rational.h"
#include "work/work_reader.h"

namespace dsimplex {

enum class WorkFindingKind {
  Start,       ///< tableau 0 differs from the problem's starting tableau
  Pivot,       ///< the pivot is not the rule's, or marked elsewhere, or 0
  Basis,       ///< not one name out and one in
  Shape,       ///< a row or column dropped or added
  Cell,        ///< an entry, Bi or Ci
  Evaluation,  ///< an entry of the Z row
  Z,           ///< the Z row's Z
  Verdict,     ///< the verdict line
  Unfilled,    ///< a "?" left
  Tie,         ///< a note: the pivot ties with the rule's, which the program takes
  Convention,  ///< a note: the Z row is written c - z, or the problem as a minimisation
};

/// How a right value comes about, for the report to show.
struct Derivation {
  enum class Kind {
    None,
    Problem,      ///< the problem's own value
    Divide,       ///< the pivot row: a / pivot
    Subtract,     ///< another row: a - factor * b, b of the new pivot row
    CostOfBasic,  ///< Ci: the cost of the row's basic variable
    Solution,     ///< X or Z of the line after the tableau, from its basis
    Answer,       ///< a value of the LP's answer, from the last tableau
  } kind = Kind::None;
  Rational a;
  Rational factor;  ///< or the pivot
  Rational b;
  std::size_t row = 0;       ///< the row worked on, its place in the tableau before, from 1
  std::size_t pivotRow = 0;  ///< the pivot row's place in the new tableau, from 1
};

/// The method's choice at a tableau, for a pivot finding or the next pivot of unfinished work.
struct RuleChoice {
  bool dual = false;
  std::optional<Verdict> verdict;
  std::size_t row = 0;  ///< place in the tableau, from 1
  std::size_t column = 0;
  Rational key;    ///< Bi of the row (dual) or the evaluation entry (primal)
  Rational ratio;  ///< the ratio of the chosen column (dual) or row (primal)
};

struct WorkFinding {
  WorkFindingKind kind = WorkFindingKind::Cell;
  std::size_t step = 0;            ///< 0: tableau 0; k: tableau k-1 to tableau k
  std::size_t tableau = 0;         ///< the tableau it is in, from 0
  std::optional<std::size_t> row;  ///< its place as written, from 1, the Z row last
  std::string basic;               ///< the row's basic variable, "Z", or empty
  std::string column;              ///< "x4", "Bi", "Ci", "Z", or empty
  std::string written;
  std::optional<Rational> value;  ///< the right value
  Derivation how;
  std::optional<RuleChoice> rule;  ///< for a pivot or verdict finding and for a tie
  std::optional<Verdict> verdict;  ///< the method's verdict, for a verdict finding
  /// A tie note only because the numbers as written (rounded) lead the rule to this pivot.
  bool byWrittenNumbers = false;
  /// A convention note: Ci, Z and the entries all opposite, a minimisation written as such.
  bool minimisation = false;
};

bool isSlip(WorkFindingKind kind);

struct WorkCheck {
  enum class Status { Right = 0, Slip = 1, Unfinished = 2, OverBudget = 255 };
  Status status = Status::Right;
  std::size_t tableaux = 0;
  std::vector<WorkFinding> findings;  ///< in the order of the steps
  std::vector<bool> stepRight;        ///< per step, from step 0: no slip
  std::optional<Verdict> verdict;     ///< the method's at the last tableau
  std::optional<RuleChoice> next;     ///< the rule's choice at the last tableau checked
  std::size_t nextTableau = 0;        ///< that tableau
  std::size_t stepsChecked = 0;       ///< when the budget ran out: the steps done
  /// The last tableau as the check has it (rows in the method's order), for an LP's answer.
  std::optional<ExactTableau> last;
};

WorkCheck checkWork(const ExactProblem& problem, const WrittenWork& work, ExactBudget& budget);

/// An LP's answer as written (work.answer) against its right values by name, after a check
/// that reached an optimum: each value that does not match is a slip of the last step.
void checkAnswer(WorkCheck& check, const WrittenWork& work,
                 const std::vector<std::pair<std::string, Rational>>& values);

/// Whether a written number stands for `value`: the same integer or fraction, or a decimal of d
/// places within 10^-d of it.
bool matchesValue(const WrittenCell& cell, const Rational& value);

}  // namespace dsimplex
