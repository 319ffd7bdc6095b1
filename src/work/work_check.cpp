#include "work/work_check.h"

#include <algorithm>
#include <map>
#include <utility>

#include "exact/exact_tableau.h"

namespace dsimplex {

namespace {

std::string nameOf(std::size_t column) { return "x" + std::to_string(column + 1); }

boost::multiprecision::cpp_int powerOfTen(int exponent) {
  boost::multiprecision::cpp_int power = 1;
  for (int k = 0; k < exponent; ++k) power *= 10;
  return power;
}

class Checker {
 public:
  Checker(const ExactProblem& problem, const WrittenWork& work, ExactBudget& budget)
      : problem_(problem), work_(work), budget_(budget) {}

  WorkCheck run() {
    result_.tableaux = work_.tableaux.size();
    bool goesOn = startStep();
    if (goesOn) checkSolutionLines(0);
    for (std::size_t k = 1; goesOn && k < work_.tableaux.size(); ++k) {
      result_.stepsChecked = std::max(result_.stepsChecked, k);
      goesOn = step(k) && !budget_.spent();
      if (goesOn) checkSolutionLines(k);
    }
    if (goesOn) {
      result_.stepsChecked = work_.tableaux.size();
      finalVerdict();
      result_.last = reference_;
    }
    if (budget_.spent()) {
      result_.status = WorkCheck::Status::OverBudget;
      return std::move(result_);
    }
    return finish();
  }

 private:
  std::size_t columns() const { return problem_.columnCount(); }

  // Once the budget ran out, the check stops at the end of the row or step (budget_.spent()).
  void charge(const Rational& value) { budget_.charge(value); }

  void add(WorkFinding finding) {
    if (isSlip(finding.kind)) {
      result_.stepRight.resize(std::max(result_.stepRight.size(), finding.step + 1), true);
      result_.stepRight[finding.step] = false;
    }
    result_.findings.push_back(std::move(finding));
  }

  static WorkFinding at(WorkFindingKind kind, std::size_t step, std::size_t tableau) {
    WorkFinding f;
    f.kind = kind;
    f.step = step;
    f.tableau = tableau;
    return f;
  }

  // The row `place` (from 0) of a tableau, as a finding names it: its place from 1 and its name.
  static void name(WorkFinding& f, const WrittenTableau& t, std::size_t place) {
    f.row = place + 1;
    f.basic = place < t.rows.size() ? t.rows[place].name : "Z";
  }

  // Where each row of the method's order stands in a written tableau: the first row not yet
  // taken with that basic variable; none when one is missing.
  static std::optional<std::vector<std::size_t>> placesOf(const WrittenTableau& w,
                                                          const std::vector<std::size_t>& basis) {
    std::vector<std::size_t> places;
    std::vector<bool> taken(w.rows.size());
    for (const std::size_t column : basis) {
      std::size_t place = 0;
      while (place < w.rows.size() && (taken[place] || w.rows[place].basic != column)) ++place;
      if (place == w.rows.size()) return std::nullopt;
      taken[place] = true;
      places.push_back(place);
    }
    return places;
  }

  static std::vector<std::size_t> asWritten(const WrittenTableau& w) {
    std::vector<std::size_t> places(w.rows.size());
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
    return places;
  }

  // A written tableau's values in the method's order (row i from w.rows[places[i]]), each cell
  // not filled taken from `fallback`, the basis from its names.
  ExactTableau valuesOf(const WrittenTableau& w, const std::vector<std::size_t>& places,
                        const ExactTableau* fallback) const {
    ExactTableau t;
    const std::size_t m = places.size();
    t.matrix.assign(m, std::vector<Rational>(columns()));
    t.rhs.assign(m, Rational(0));
    t.delta.assign(columns(), Rational(0));
    for (std::size_t i = 0; i < m; ++i) {
      const WrittenRow& row = w.rows[places[i]];
      t.basis.push_back(row.basic.value_or(0));
      for (std::size_t j = 0; j < columns(); ++j) {
        if (!row.entries[j]) {
          // Not shown: a basic column's unit entry.
          t.matrix[i][j] = row.basic == j ? 1 : 0;
          continue;
        }
        take(row.entries[j], t.matrix[i][j],
             fallback != nullptr ? &fallback->matrix[i][j] : nullptr);
      }
      take(row.bi, t.rhs[i], fallback != nullptr ? &fallback->rhs[i] : nullptr);
    }
    for (std::size_t j = 0; j < columns(); ++j) {
      take(w.z.entries[j], t.delta[j], fallback != nullptr ? &fallback->delta[j] : nullptr);
    }
    take(w.z.bi, t.objectiveValue, fallback != nullptr ? &fallback->objectiveValue : nullptr);
    return t;
  }

  static void take(const std::optional<WrittenCell>& cell, Rational& out, const Rational* other) {
    if (cell && cell->filled) {
      out = cell->value;
    } else if (other != nullptr) {
      out = *other;
    }
  }
  static void take(const WrittenCell& cell, Rational& out, const Rational* other) {
    if (cell.filled) {
      out = cell.value;
    } else if (other != nullptr) {
      out = *other;
    }
  }

  // Compares one written cell with its right value and the other values a right step may give;
  // puts into `reference` the right value where it matched, else the student's.
  void judge(const WrittenCell& cell, const Rational& right, const std::vector<Rational>& also,
             WorkFinding where, Rational& reference) {
    reference = right;
    if (!cell.filled) {
      where.kind = WorkFindingKind::Unfilled;
      where.value = right;
      add(std::move(where));
      return;
    }
    if (matchesValue(cell, right)) return;
    for (const Rational& other : also) {
      if (matchesValue(cell, other)) return;
    }
    where.written = cell.text;
    where.value = right;
    add(std::move(where));
    reference = cell.value;
  }

  // Tableau 0 against the problem's starting tableau.
  bool startStep() {
    const WrittenTableau& w = work_.tableaux[0];
    ExactTableau start = exactStartingTableau(problem_);
    if (!computeExactEvaluationRow(problem_.cost, start, budget_)) return false;
    if (!sameShape(w, start, 0, 0)) return false;
    // Rows matched by their basic variable: each name once, the problem's basis.
    const std::optional<std::vector<std::size_t>> places = placesOf(w, start.basis);
    if (!places) {
      // The first row that matches none of the problem's.
      std::vector<bool> used(start.rowCount());
      std::size_t stray = 0;
      for (; stray < w.rows.size(); ++stray) {
        std::size_t i = 0;
        while (i < start.rowCount() && (used[i] || start.basis[i] != w.rows[stray].basic)) ++i;
        if (i == start.rowCount()) break;
        used[i] = true;
      }
      WorkFinding f = at(WorkFindingKind::Start, 0, 0);
      name(f, w, stray);
      add(std::move(f));
      restartFrom(w);
      return true;
    }
    places_ = *places;
    reference_ = start;
    const ExactTableau& expected = start;
    decideSigns(w, start);
    for (std::size_t i = 0; i < start.rowCount(); ++i) {
      const WrittenRow& row = w.rows[places_[i]];
      WorkFinding f = at(WorkFindingKind::Start, 0, 0);
      name(f, w, places_[i]);
      f.how.kind = Derivation::Kind::Problem;
      checkCi(row, f);
      WorkFinding bi = f;
      bi.column = "Bi";
      judge(row.bi, expected.rhs[i], {}, bi, reference_.rhs[i]);
      for (std::size_t j = 0; j < columns(); ++j) {
        if (!row.entries[j]) continue;
        WorkFinding cell = f;
        cell.column = nameOf(j);
        judge(*row.entries[j], expected.matrix[i][j], {}, cell, reference_.matrix[i][j]);
      }
    }
    WorkFinding z = at(WorkFindingKind::Start, 0, 0);
    name(z, w, w.rows.size());
    z.how.kind = Derivation::Kind::Problem;
    WorkFinding value = z;
    value.column = "Z";
    judgeZ(w.z.bi, expected.objectiveValue, {}, value, reference_.objectiveValue);
    for (std::size_t j = 0; j < columns(); ++j) {
      if (!w.z.entries[j]) continue;
      WorkFinding cell = z;
      cell.column = nameOf(j);
      judgeEvaluation(*w.z.entries[j], expected.delta[j], {}, cell, reference_.delta[j]);
    }
    return true;
  }

  // The Z row's sign, decided once from tableau 0: every entry written opposite to the method's
  // (c - z in place of z - c), and Ci too (a minimisation written as such). The first primal
  // pivot then tells the c - z convention from a slip.
  void decideSigns(const WrittenTableau& w, const ExactTableau& start) {
    const auto allOpposite = [](const auto& cells, const auto& values) {
      bool differs = false;
      for (std::size_t k = 0; k < values.size(); ++k) {
        const WrittenCell* cell = cells(k);
        if (cell == nullptr || !cell->filled) continue;
        if (!matchesValue(*cell, -values[k])) return false;
        differs = differs || !matchesValue(*cell, values[k]);
      }
      return differs;
    };
    opposite_ = allOpposite(
        [&](std::size_t j) { return w.z.entries[j] ? &*w.z.entries[j] : nullptr; }, start.delta);
    std::vector<Rational> costs;
    for (const std::size_t column : start.basis) costs.push_back(problem_.cost[column]);
    negatedCosts_ = opposite_ && allOpposite(
                                     [&](std::size_t i) {
                                       const WrittenRow& row = w.rows[places_[i]];
                                       return row.ci ? &*row.ci : nullptr;
                                     },
                                     costs);
  }

  Rational signed_(const Rational& value) const { return opposite_ ? Rational(-value) : value; }

  // An evaluation entry in the work's sign; the reference keeps the method's.
  void judgeEvaluation(const WrittenCell& cell, const Rational& right, std::vector<Rational> also,
                       WorkFinding where, Rational& reference) {
    for (Rational& other : also) other = signed_(other);
    judge(cell, signed_(right), also, std::move(where), reference);
    reference = signed_(reference);
  }

  // Z in either sign where the Z row is opposite: a c - z row keeps Z as it is, a minimisation
  // negates it.
  void judgeZ(const WrittenCell& cell, const Rational& right, std::vector<Rational> also,
              WorkFinding where, Rational& reference) {
    if (opposite_) also.push_back(-right);
    judge(cell, right, also, std::move(where), reference);
    if (opposite_ && cell.filled && reference == cell.value && !matchesValue(cell, right) &&
        matchesValue(cell, -right)) {
      reference = right;
    }
  }

  void checkCi(const WrittenRow& row, const WorkFinding& where) {
    if (!row.ci || !row.basic) return;
    // The same wrong Ci copied on is the same slip, found once.
    const auto copied = wrongCi_.find(*row.basic);
    if (copied != wrongCi_.end() && row.ci->filled && row.ci->value == copied->second) return;
    WorkFinding f = where;
    f.kind = f.kind == WorkFindingKind::Start ? WorkFindingKind::Start : WorkFindingKind::Cell;
    f.column = "Ci";
    f.how.kind = Derivation::Kind::CostOfBasic;
    const Rational cost =
        negatedCosts_ ? Rational(-problem_.cost[*row.basic]) : problem_.cost[*row.basic];
    Rational kept;
    judge(*row.ci, cost, {}, f, kept);
    if (kept != cost) wrongCi_[*row.basic] = kept;
  }

  // A row count or a column not shown outside the basis: the check cannot go on.
  bool sameShape(const WrittenTableau& w, const ExactTableau& before, std::size_t step,
                 std::size_t tableau) {
    WorkFinding f = at(WorkFindingKind::Shape, step, tableau);
    if (w.rows.size() != before.rowCount()) {
      f.written = std::to_string(w.rows.size());
      f.value = Rational(before.rowCount());
      add(std::move(f));
      result_.status = WorkCheck::Status::Slip;
      return false;
    }
    for (std::size_t i = 0; i <= w.rows.size(); ++i) {
      const WrittenRow& row = i < w.rows.size() ? w.rows[i] : w.z;
      for (std::size_t j = 0; j < columns(); ++j) {
        if (row.entries[j]) continue;
        const bool basic = std::any_of(w.rows.begin(), w.rows.end(),
                                       [&](const WrittenRow& r) { return r.basic == j; });
        if (basic) continue;
        name(f, w, i);
        f.column = nameOf(j);
        add(std::move(f));
        result_.status = WorkCheck::Status::Slip;
        return false;
      }
    }
    return true;
  }

  // The method's choice at the reference, in its phase: dual while a Bi is negative, then
  // primal for good.
  RuleChoice ruleAt(const ExactTableau& t) {
    RuleChoice rule;
    std::optional<PivotChoice> choice;
    if (!primal_) choice = chooseDualPivot(t);
    if (!choice) {
      primal_ = true;
      choice = choosePrimalPivot(t);
    }
    rule.dual = !primal_;
    rule.verdict = choice->verdict;
    if (choice->row) rule.row = *choice->row + 1;
    if (choice->column) rule.column = *choice->column;
    if (choice->row && choice->column) {
      const Rational& entry = t.matrix[*choice->row][*choice->column];
      rule.key = rule.dual ? t.rhs[*choice->row] : t.delta[*choice->column];
      rule.ratio = rule.dual ? Rational(t.delta[*choice->column] / entry)
                             : Rational(t.rhs[*choice->row] / entry);
    }
    return rule;
  }

  // Whether the rule could take (r, s) by breaking an exact tie the other way.
  static bool tiesWithRule(const ExactTableau& t, const RuleChoice& rule, std::size_t r,
                           std::size_t s) {
    const Rational& entry = t.matrix[r][s];
    if (rule.dual) {
      return entry < 0 && t.rhs[r] == rule.key && t.delta[s] / entry == bestDualRatio(t, r);
    }
    return entry > 0 && t.delta[s] == rule.key && t.rhs[r] / entry == bestPrimalRatio(t, s);
  }
  static Rational bestDualRatio(const ExactTableau& t, std::size_t r) {
    std::optional<Rational> best;
    for (std::size_t j = 0; j < t.columnCount(); ++j) {
      if (t.matrix[r][j] >= 0) continue;
      const Rational ratio = t.delta[j] / t.matrix[r][j];
      if (!best || ratio > *best) best = ratio;
    }
    return best.value_or(0);
  }
  static Rational bestPrimalRatio(const ExactTableau& t, std::size_t s) {
    std::optional<Rational> best;
    for (std::size_t i = 0; i < t.rowCount(); ++i) {
      if (t.matrix[i][s] <= 0) continue;
      const Rational ratio = t.rhs[i] / t.matrix[i][s];
      if (!best || ratio < *best) best = ratio;
    }
    return best.value_or(0);
  }

  bool step(std::size_t k) {
    const WrittenTableau& before = work_.tableaux[k - 1];
    const WrittenTableau& after = work_.tableaux[k];
    if (!sameShape(after, reference_, k, k)) return false;

    // One name out, one in.
    std::vector<std::size_t> leaving;
    std::vector<std::size_t> entering;
    bool repeated = false;
    bool unnamed = false;
    for (std::size_t i = 0; i < reference_.rowCount(); ++i) {
      const std::size_t column = reference_.basis[i];
      if (std::none_of(after.rows.begin(), after.rows.end(),
                       [&](const WrittenRow& r) { return r.basic == column; })) {
        leaving.push_back(i);
      }
    }
    for (std::size_t i = 0; i < after.rows.size(); ++i) {
      const std::optional<std::size_t> column = after.rows[i].basic;
      if (!column) {
        unnamed = true;
        continue;
      }
      if (std::count_if(after.rows.begin(), after.rows.end(),
                        [&](const WrittenRow& r) { return r.basic == column; }) > 1) {
        repeated = true;
      }
      if (std::find(reference_.basis.begin(), reference_.basis.end(), *column) ==
          reference_.basis.end()) {
        if (std::find(entering.begin(), entering.end(), *column) == entering.end()) {
          entering.push_back(*column);
        }
      }
    }
    if (unnamed) {
      // A tableau still to be filled in: the work is checked up to the one before it.
      add(at(WorkFindingKind::Unfilled, k, k));
      result_.next = asPlaced(ruleAt(reference_));
      result_.nextTableau = k - 1;
      result_.stepsChecked = k + 1;
      return false;
    }
    if (repeated || leaving.size() != 1 || entering.size() != 1) {
      add(at(WorkFindingKind::Basis, k, k));
      restartFrom(after);
      return true;
    }
    // In the method's order of rows: r the pivot row, s the pivot column.
    const std::size_t r = leaving[0];
    const std::size_t s = entering[0];
    const std::size_t pivotPlace = places_[r];

    // The student's mark, where there is one, must be on that pivot.
    for (std::size_t i = 0; i < before.rows.size(); ++i) {
      for (std::size_t j = 0; j < columns(); ++j) {
        const std::optional<WrittenCell>& cell = before.rows[i].entries[j];
        if (cell && cell->marked && (i != pivotPlace || j != s)) {
          WorkFinding f = at(WorkFindingKind::Pivot, k, k - 1);
          name(f, before, i);
          f.column = nameOf(j);
          f.written = cell->text;
          add(std::move(f));
        }
      }
    }
    if (reference_.matrix[r][s] == 0) {
      WorkFinding f = at(WorkFindingKind::Pivot, k, k - 1);
      name(f, before, pivotPlace);
      f.column = nameOf(s);
      f.value = Rational(0);
      add(std::move(f));
      restartFrom(after);
      return true;
    }
    const bool primalBefore = primal_;
    const RuleChoice rule = ruleAt(reference_);
    bool signSlip = false;
    if (opposite_ && !signsDecided_ && !rule.dual) {
      signsDecided_ = true;
      signSlip = !rule.verdict && rule.column != s && columnOfMostNegative(before) == s;
      if (signSlip) {
        // The method's rule on an opposite row: the row's sign is the slip, in tableau 0, and
        // the pivot it led to no second one.
        WorkFinding f = at(WorkFindingKind::Z, 0, 0);
        name(f, work_.tableaux[0], work_.tableaux[0].rows.size());
        add(std::move(f));
      } else {
        noteConvention();
      }
    }
    if (!signSlip && (rule.verdict || rule.row != r + 1 || rule.column != s)) {
      const bool tie = !rule.verdict && tiesWithRule(reference_, rule, r, s);
      // Rounded numbers may lead the rule elsewhere than exact ones (-0.01 for a 0): a pivot
      // that the rule takes on the numbers as written is no slip.
      bool asWrittenRule = false;
      if (!tie) {
        ExactTableau shown = valuesOf(before, places_, &reference_);
        for (Rational& entry : shown.delta) entry = signed_(entry);
        const bool primalAfter = primal_;
        primal_ = primalBefore;
        const RuleChoice onShown = ruleAt(shown);
        primal_ = primalAfter;
        asWrittenRule = !onShown.verdict && ((onShown.row == r + 1 && onShown.column == s) ||
                                             tiesWithRule(shown, onShown, r, s));
      }
      WorkFinding f =
          at(tie || asWrittenRule ? WorkFindingKind::Tie : WorkFindingKind::Pivot, k, k - 1);
      name(f, before, pivotPlace);
      f.column = nameOf(s);
      f.rule = asPlaced(rule);
      f.byWrittenNumbers = asWrittenRule;
      add(std::move(f));
    }

    // The step from the reference, and the same step from the numbers as written.
    ExactTableau right = reference_;
    if (!applyExactPivot(right, r, s, budget_) ||
        !computeExactEvaluationRow(problem_.cost, right, budget_)) {
      return false;
    }
    ExactTableau fromWritten = valuesOf(before, places_, &reference_);
    const Rational writtenPivot = fromWritten.matrix[r][s];
    const Rational writtenDeltaS = fromWritten.delta[s];
    if (writtenPivot != 0) {
      if (!applyExactPivot(fromWritten, r, s, budget_)) return false;
      for (std::size_t j = 0; j < columns(); ++j) {
        fromWritten.delta[j] -= writtenDeltaS * fromWritten.matrix[r][j];
        charge(fromWritten.delta[j]);
      }
      fromWritten.objectiveValue -= writtenDeltaS * fromWritten.rhs[r];
    } else {
      fromWritten = right;
    }

    // One name out and one in: every row of the method's order stands once in tableau k.
    const std::vector<std::size_t> placesAfter = *placesOf(after, right.basis);
    const std::size_t newPivotPlace = placesAfter[r];
    // A cell not filled in stands at its right value in the sums over tableau k, so that no
    // other way of doing the step is built on a 0 the work never wrote.
    const ExactTableau written = valuesOf(after, placesAfter, &right);
    ExactTableau next = right;
    for (std::size_t e = 0; e < right.rowCount(); ++e) {
      if (budget_.spent()) return false;
      const std::size_t a = placesAfter[e];
      const WrittenRow& row = after.rows[a];
      WorkFinding f = at(WorkFindingKind::Cell, k, k);
      name(f, after, a);
      checkCi(row, f);
      const auto cellAt = [&](std::size_t j, bool bi) {
        const Rational& rightValue = bi ? right.rhs[e] : right.matrix[e][j];
        std::vector<Rational> also = {bi ? fromWritten.rhs[e] : fromWritten.matrix[e][j]};
        WorkFinding cell = f;
        cell.column = bi ? "Bi" : nameOf(j);
        const Rational& a0 = bi ? reference_.rhs[e] : reference_.matrix[e][j];
        if (e == r) {
          cell.how = {Derivation::Kind::Divide, a0, reference_.matrix[r][s], 0, places_[e] + 1,
                      newPivotPlace + 1};
        } else {
          const Rational& b = bi ? right.rhs[r] : right.matrix[r][j];
          cell.how = {Derivation::Kind::Subtract, a0, reference_.matrix[e][s], b, places_[e] + 1,
                      newPivotPlace + 1};
          // From the student's own new pivot row.
          const Rational own = bi ? written.rhs[r] : written.matrix[r][j];
          also.push_back(a0 - reference_.matrix[e][s] * own);
          charge(also.back());
        }
        Rational& out = bi ? next.rhs[e] : next.matrix[e][j];
        judge(bi ? row.bi : *row.entries[j], rightValue, also, cell, out);
      };
      // In the order of the full layout: Bi, then the entries; a column not shown is the basic
      // column's unit entry, as in the step's own.
      cellAt(0, true);
      for (std::size_t j = 0; j < columns(); ++j) {
        if (row.entries[j]) cellAt(j, false);
      }
    }

    // The Z row: the step's value, or the sums over tableau k as written.
    WorkFinding z = at(WorkFindingKind::Evaluation, k, k);
    name(z, after, after.rows.size());
    Rational sum = 0;
    for (std::size_t e = 0; e < right.rowCount(); ++e) {
      sum += problem_.cost[right.basis[e]] * written.rhs[e];
      charge(sum);
    }
    WorkFinding value = z;
    value.kind = WorkFindingKind::Z;
    value.column = "Z";
    value.how = {Derivation::Kind::Subtract, reference_.objectiveValue,
                 reference_.delta[s],        right.rhs[r],
                 after.rows.size() + 1,      newPivotPlace + 1};
    judgeZ(after.z.bi, right.objectiveValue,
           {fromWritten.objectiveValue, negatedCosts_ ? Rational(-sum) : sum}, value,
           next.objectiveValue);
    for (std::size_t j = 0; j < columns(); ++j) {
      if (!after.z.entries[j]) continue;
      Rational entrySum = -problem_.cost[j];
      for (std::size_t e = 0; e < right.rowCount(); ++e) {
        entrySum += problem_.cost[right.basis[e]] * written.matrix[e][j];
        charge(entrySum);
      }
      WorkFinding cell = z;
      cell.column = nameOf(j);
      cell.how = {Derivation::Kind::Subtract, reference_.delta[j],   reference_.delta[s],
                  right.matrix[r][j],         after.rows.size() + 1, newPivotPlace + 1};
      // The step from the numbers as written is in the work's sign already.
      judgeEvaluation(
          *after.z.entries[j], right.delta[j],
          {signed_(fromWritten.delta[j]), negatedCosts_ ? Rational(-entrySum) : entrySum}, cell,
          next.delta[j]);
    }
    reference_ = std::move(next);
    places_ = placesAfter;
    return true;
  }

  // The X and Z lines after tableau k against its basic solution as the check has it.
  void checkSolutionLines(std::size_t k) {
    const WrittenTableau& w = work_.tableaux[k];
    const std::vector<Rational> x = basicSolution(reference_);
    Rational unused;
    for (std::size_t j = 0; j < w.x.size() && j < x.size(); ++j) {
      WorkFinding f = at(WorkFindingKind::Cell, k, k);
      f.column = "X";
      f.basic = nameOf(j);
      f.how.kind = Derivation::Kind::Solution;
      judge(w.x[j], x[j], {}, f, unused);
    }
    if (w.zLine) {
      WorkFinding f = at(WorkFindingKind::Z, k, k);
      f.column = "Z";
      f.how.kind = Derivation::Kind::Solution;
      judge(*w.zLine, reference_.objectiveValue, {}, f, unused);
    }
  }

  // The column of the most negative evaluation entry as written, the first of equals.
  static std::optional<std::size_t> columnOfMostNegative(const WrittenTableau& w) {
    std::optional<std::size_t> found;
    for (std::size_t j = 0; j < w.z.entries.size(); ++j) {
      const std::optional<WrittenCell>& cell = w.z.entries[j];
      if (!cell || !cell->filled || cell->value >= 0) continue;
      if (!found || cell->value < w.z.entries[*found]->value) found = j;
    }
    return found;
  }

  void noteConvention() {
    WorkFinding f = at(WorkFindingKind::Convention, 0, 0);
    f.minimisation = negatedCosts_;
    add(std::move(f));
  }

  // A rule's choice with its row as the place where it stands in the tableau written.
  RuleChoice asPlaced(RuleChoice rule) const {
    if (rule.row > 0) rule.row = places_[rule.row - 1] + 1;
    return rule;
  }

  // After a step the check cannot follow: the next step starts from the tableau as written, its
  // rows in the order written.
  void restartFrom(const WrittenTableau& w) {
    places_ = asWritten(w);
    reference_ = valuesOf(w, places_, nullptr);
  }

  void finalVerdict() {
    if (opposite_ && !signsDecided_) {
      signsDecided_ = true;
      noteConvention();
    }
    const RuleChoice rule = ruleAt(reference_);
    const std::size_t last = work_.tableaux.size() - 1;
    if (rule.verdict) {
      result_.verdict = rule.verdict;
    } else {
      result_.next = asPlaced(rule);
      result_.nextTableau = last;
    }
    if (work_.verdict && work_.verdict != rule.verdict) {
      WorkFinding f = at(WorkFindingKind::Verdict, last, last);
      f.rule = asPlaced(rule);
      f.verdict = rule.verdict;
      add(std::move(f));
    }
  }

  WorkCheck finish() {
    const bool slip = std::any_of(result_.findings.begin(), result_.findings.end(),
                                  [](const WorkFinding& f) { return isSlip(f.kind); });
    const bool unfilled =
        std::any_of(result_.findings.begin(), result_.findings.end(),
                    [](const WorkFinding& f) { return f.kind == WorkFindingKind::Unfilled; });
    result_.stepRight.resize(std::max(result_.stepRight.size(), result_.stepsChecked), true);
    if (slip) {
      result_.status = WorkCheck::Status::Slip;
    } else if (unfilled || (result_.next && !result_.next->verdict)) {
      result_.status = WorkCheck::Status::Unfinished;
    }
    return std::move(result_);
  }

  const ExactProblem& problem_;
  const WrittenWork& work_;
  ExactBudget& budget_;
  ExactTableau reference_;           ///< the tableau before the step, rows in the method's order
  std::vector<std::size_t> places_;  ///< where each of its rows stands in the tableau written
  std::map<std::size_t, Rational> wrongCi_;  ///< a wrong Ci found, by its basic variable
  bool opposite_ = false;                    ///< the Z row written c - z (or a minimisation)
  bool negatedCosts_ = false;                ///< Ci written as the negated costs: a minimisation
  bool signsDecided_ = false;                ///< the first primal pivot has told the convention
  bool primal_ = false;
  WorkCheck result_;
};

}  // namespace

bool isSlip(WorkFindingKind kind) {
  return kind != WorkFindingKind::Tie && kind != WorkFindingKind::Unfilled &&
         kind != WorkFindingKind::Convention;
}

bool matchesValue(const WrittenCell& cell, const Rational& value) {
  if (!cell.filled) return false;
  if (cell.decimals < 0) return cell.value == value;
  const Rational difference = cell.value - value;
  return abs(difference) < Rational(1, powerOfTen(cell.decimals));
}

WorkCheck checkWork(const ExactProblem& problem, const WrittenWork& work, ExactBudget& budget) {
  return Checker(problem, work, budget).run();
}

void checkAnswer(WorkCheck& check, const WrittenWork& work,
                 const std::vector<std::pair<std::string, Rational>>& values) {
  if (check.verdict != Verdict::PlanOptimal) return;
  const std::size_t last = work.tableaux.size() - 1;
  for (const WrittenAnswer& answer : work.answer) {
    const auto right = std::find_if(values.begin(), values.end(),
                                    [&](const auto& value) { return value.first == answer.name; });
    if (right == values.end() || matchesValue(answer.value, right->second)) continue;
    WorkFinding f;
    f.kind = WorkFindingKind::Cell;
    f.step = last;
    f.tableau = last;
    f.column = answer.name;
    f.written = answer.value.text;
    f.value = right->second;
    f.how.kind = Derivation::Kind::Answer;
    check.findings.push_back(std::move(f));
    check.stepRight.resize(std::max(check.stepRight.size(), last + 1), true);
    check.stepRight[last] = false;
    check.status = WorkCheck::Status::Slip;
  }
}

}  // namespace dsimplex
