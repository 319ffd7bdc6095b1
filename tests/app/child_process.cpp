#include "app/child_process.h"

#include <fstream>
#include <iterator>

namespace dsimplex::testing_support {

std::string dataPath(const std::string& name) {
  return std::string(DSIMPLEX_TEST_DATA) + "/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace dsimplex::testing_support
