// The straightforward way to print a report's cells, for comparison: CELLS numbers, each with
// printf("%6.2f%c|"), to standard output.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const long long cells = argc > 1 ? std::atoll(argv[1]) : 1000000;
  unsigned state = 12345;
  for (long long i = 0; i < cells; ++i) {
    state = state * 1103515245u + 12345u;
    const float value = static_cast<float>(state >> 8) / 16384.0f - 200.0f;
    std::printf("%6.2f%c|", static_cast<double>(value), i % 400 == 0 ? '*' : ' ');
    if (i % 400 == 399) std::putchar('\n');
  }
  return 0;
}
