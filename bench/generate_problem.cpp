// Writes a benchmark problem of ROWS rows over COLUMNS columns that runs to its pass limit.
// Its first three rows and seven columns hold Beale's example, on which the primal rule
// cycles; the other rows are dense, with random two-decimal entries in the other columns and a
// slack column each, and nothing in them is ever chosen, so every pass prints the full table.
// The same arguments always give the same file.
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kCycleRows = 3;
constexpr int kCycleColumns = 7;
constexpr const char* kCycleCosts = "0 0 0 0.75 -150 0.02 -6";
constexpr const char* kCycleRowTexts[kCycleRows] = {"1 0 0 0.25 -60 -0.04 9",
                                                    "0 1 0 0.5 -90 -0.02 3", "0 0 1 0 0 1 0"};
constexpr int kCycleRhs[kCycleRows] = {0, 0, 1};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: generate_problem ROWS COLUMNS [SEED]\n", stderr);
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const int columns = std::atoi(argv[2]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261222u;
  const int fillerRows = rows - kCycleRows;
  const int fillerColumns = columns - kCycleColumns - fillerRows;
  if (fillerRows < 0 || fillerColumns < 1) {
    std::fputs("generate_problem: need ROWS >= 3 and COLUMNS > ROWS + 4\n", stderr);
    return 2;
  }
  // A fixed engine and plain integer draws, so that the file does not depend on the
  // library's distributions.
  std::mt19937 engine(seed);
  const auto draw = [&engine](int low, int high) {
    return low + static_cast<int>(engine() % static_cast<unsigned>(high - low + 1));
  };
  const auto zeros = [](int count) {
    for (int j = 0; j < count; ++j) std::fputs("0 ", stdout);
  };

  std::printf("%d\n%s ", columns, kCycleCosts);
  // Costs of 0 or below keep the evaluation entries of the dense columns at 0 or above.
  for (int j = 0; j < fillerColumns; ++j) std::printf("%d ", -draw(0, 20));
  zeros(fillerRows);
  std::printf("\n%d %d\n", columns, rows);
  for (int i = 0; i < kCycleRows; ++i) {
    std::printf("%s ", kCycleRowTexts[i]);
    zeros(fillerColumns + fillerRows);
    std::printf("%d\n", kCycleRhs[i]);
  }
  for (int i = 0; i < fillerRows; ++i) {
    zeros(kCycleColumns);
    for (int j = 0; j < fillerColumns; ++j) std::printf("%d.%02d ", draw(-3, 9), draw(0, 99));
    for (int j = 0; j < fillerRows; ++j) std::printf("%d ", i == j ? 1 : 0);
    std::printf("%d\n", draw(1, 100));
  }
  for (int i = 0; i < kCycleRows; ++i) std::printf("%d ", i + 1);
  for (int i = 0; i < fillerRows; ++i) std::printf("%d ", kCycleColumns + fillerColumns + i + 1);
  std::printf("\n");
  return 0;
}
