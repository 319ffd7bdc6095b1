// Times the exact check of a run against the run itself, side by side in one process: loading,
// the passes with every report formatted into a sink that drops it, and then the check alone.
// Usage: check_cost FILE [ROUNDS]; prints the medians in microseconds and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/solver.h"
#include "check/verdict_decision.h"
#include "engine/tableau.h"
#include "engine/verdict_check.h"
#include "model/problem_file.h"
#include "report/output.h"

namespace {

using Clock = std::chrono::steady_clock;

// Formats everything, keeps nothing: the run's cost without the device's.
class DroppingSink final : public dsimplex::OutputSink {
 public:
  bool writeText(std::string_view) override { return true; }
  bool writeBytes(std::string_view) override { return true; }
  bool flush() override { return true; }
};

double micros(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: check_cost FILE [ROUNDS]\n", stderr);
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  std::ifstream file(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<double> runs;
  std::vector<double> checks;
  for (int round = 0; round < rounds; ++round) {
    const Clock::time_point start = Clock::now();
    dsimplex::Problem problem;
    const dsimplex::LoadResult loaded =
        dsimplex::loadProblemFromBytes(bytes, problem, dsimplex::decisionFits);
    if (loaded.status != dsimplex::LoadStatus::Loaded) {
      std::fprintf(stderr, "check_cost: %s is no problem file\n", argv[1]);
      return 2;
    }
    DroppingSink sink;
    dsimplex::Output out(sink);
    dsimplex::Tableau tableau = dsimplex::startingTableau(problem);
    const dsimplex::SolverEnd end = dsimplex::runSolver(
        problem, tableau, 2 * static_cast<long long>(problem.rowCount()) + 1, out);
    out.flush();
    const Clock::time_point ran = Clock::now();
    const dsimplex::Decision decision =
        dsimplex::decideRun(problem, tableau, end, !dsimplex::firstBasisFault(problem));
    const Clock::time_point checked = Clock::now();
    runs.push_back(micros(start, ran));
    checks.push_back(micros(ran, checked));
    if (round == 0) {
      std::printf("%zu x %zu: finding %d%s\n", problem.rowCount(), problem.columnCount,
                  static_cast<int>(decision.finding), decision.notChecked ? " (not checked)" : "");
    }
  }
  const double run = median(runs);
  const double check = median(checks);
  std::printf("run %.0f us, check %.0f us, check / run %.2f\n", run, check, check / run);
  return 0;
}
