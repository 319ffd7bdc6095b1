// The golden files: problems in tests/golden and examples, and the output expected of each,
// read byte for byte. A missing expected file fails the test that asked for it, so that a
// mistyped name never reads as an empty expected output.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dsimplex::testing_support {

/// The path of a file in tests/golden.
inline std::string dataPath(const std::string& name) {
  return std::string(DSIMPLEX_TEST_DATA) + "/" + name;
}

/// The path of a shipped example problem.
inline std::string examplePath(const std::string& name) {
  return std::string(DSIMPLEX_EXAMPLES) + "/" + name;
}

/// The whole file, byte for byte.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readExpected(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) ADD_FAILURE() << "no expected-output file " << path;
  return readFile(path);
}

}  // namespace dsimplex::testing_support
