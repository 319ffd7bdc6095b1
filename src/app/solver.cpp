#include "app/solver.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/evaluation_row.h"
#include "engine/pivot_transform.h"
#include "report/iteration_report.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

std::string_view verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::PlanOptimal:
      return texts::kPlanOptimal;
    case Verdict::RegionUnbounded:
      return texts::kRegionUnbounded;
    case Verdict::RegionEmpty:
      return texts::kRegionEmpty;
  }
  return {};
}

// The bases seen so far, by a hash of each, for the first basis that comes back. A run of more
// passes than this keeps looking only among the first ones.
class BasisHistory {
 public:
  std::optional<RepeatedBasis> see(const std::vector<std::size_t>& basis, long long report) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::size_t column : basis) {
      hash = (hash ^ static_cast<std::uint64_t>(column)) * 0x100000001b3u;
      hash ^= hash >> 29;
    }
    const auto found = seen_.find(hash);
    if (found != seen_.end()) return RepeatedBasis{.first = found->second, .second = report};
    if (seen_.size() < kKept) seen_.emplace(hash, report);
    return std::nullopt;
  }

 private:
  static constexpr std::size_t kKept = 1 << 20;
  std::unordered_map<std::uint64_t, long long> seen_;
};

void noteTinyPivot(const Tableau& t, const PivotChoice& choice, long long report, SolverEnd& end) {
  if (!choice.row || !choice.column) return;
  const float value = t.matrix[*choice.row][*choice.column];
  // Every float of magnitude 0.005 or more prints as 0.01 or more.
  if (std::fabs(static_cast<double>(value)) >= 0.005) return;
  ++end.tinyPivotCount;
  if (end.tinyPivots.size() < kTinyPivotsKept) {
    end.tinyPivots.push_back(
        {.report = report, .row = *choice.row, .column = *choice.column, .value = value});
  }
}

}  // namespace

void printVerdict(Verdict verdict, Output& out) {
  out.put('\n');
  out.write(verdictText(verdict));
  out.write(".\n");
}

SolverEnd runSolver(const Problem& problem, Tableau& t, long long passLimit, Output& out) {
  bool primalPhase = false;
  SolverEnd end;
  BasisHistory history;
  for (; end.passes < passLimit; ++end.passes) {
    PivotChoice& choice = end.lastChoice;
    if (end.passes > 0) applyPivot(t, *choice.row, *choice.column);
    computeEvaluationRow(problem.cost, t);
    std::optional<PivotChoice> dual;
    if (!primalPhase) dual = chooseDualPivot(t);
    primalPhase = !dual;
    choice = dual ? *std::move(dual) : choosePrimalPivot(t);
    printReport(problem, t, choice, end.passes, out);
    if (end.passes == 0) end.firstZ = t.objectiveValue;
    end.lastZ = t.objectiveValue;
    noteTinyPivot(t, choice, end.passes, end);
    if (!end.repeatedBasis) end.repeatedBasis = history.see(t.basis, end.passes);
    if (choice.verdict) {
      printVerdict(*choice.verdict, out);
      ++end.passes;
      return end;
    }
  }
  return end;
}

}  // namespace dsimplex
