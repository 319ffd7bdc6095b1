// Reads a file of expected output; a missing one fails the test that asked for it, so that a
// mistyped name never reads as an empty expected output.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/child_process.h"

namespace dsimplex::testing_support {

inline std::string readExpected(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) ADD_FAILURE() << "no expected-output file " << path;
  return readFile(path);
}

/// The path of a shipped example problem.
inline std::string examplePath(const std::string& name) {
  return std::string(DSIMPLEX_EXAMPLES) + "/" + name;
}

}  // namespace dsimplex::testing_support
