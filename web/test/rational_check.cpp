// Exact arithmetic in the WebAssembly build: Boost.Multiprecision's cpp_rational compiles and
// links there (no exceptions, 128-bit division from the compiler's runtime) and computes right.
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdio>

int main() {
  using boost::multiprecision::cpp_rational;
  const cpp_rational third(1, 3);
  const cpp_rational sum = third * cpp_rational(22, 7) + cpp_rational(5, 2);
  cpp_rational power = 1;
  for (int i = 0; i < 100; ++i) power *= cpp_rational(3, 2);
  std::printf("%s %s\n", sum.str().c_str(), denominator(power).str().c_str());
  return 0;
}
