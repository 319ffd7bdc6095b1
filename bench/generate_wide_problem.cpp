// Writes a benchmark problem of ROWS rows over COLUMNS columns and ROWS slack columns that
// runs to the optimum through dual and then primal pivots, with numbers that grow beyond six
// characters as it goes: random one-decimal entries from -9.9 to 9.9, costs from -9.9 to -0.1,
// right-hand sides from -20 to 100, the slacks as the starting basis. The same arguments always
// give the same file.
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: generate_wide_problem ROWS COLUMNS [SEED]\n", stderr);
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const int columns = std::atoi(argv[2]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261222u;
  if (rows < 1 || columns < 1) {
    std::fputs("generate_wide_problem: need ROWS >= 1 and COLUMNS >= 1\n", stderr);
    return 2;
  }
  // A fixed engine and plain integer draws, so that the file does not depend on the
  // library's distributions.
  std::mt19937 engine(seed);
  const auto tenths = [&engine](int low, int high) {
    const int n = low + static_cast<int>(engine() % static_cast<unsigned>(high - low + 1));
    std::printf("%s%d.%d ", n < 0 ? "-" : "", std::abs(n) / 10, std::abs(n) % 10);
  };

  std::printf("%d\n", columns + rows);
  for (int j = 0; j < columns; ++j) tenths(-99, -1);
  for (int j = 0; j < rows; ++j) std::fputs("0 ", stdout);
  std::printf("\n%d %d\n", columns + rows, rows);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) tenths(-99, 99);
    for (int j = 0; j < rows; ++j) std::printf("%d ", i == j ? 1 : 0);
    std::printf("%d\n", -20 + static_cast<int>(engine() % 121u));
  }
  for (int i = 0; i < rows; ++i) std::printf("%d ", columns + i + 1);
  std::printf("\n");
  return 0;
}
