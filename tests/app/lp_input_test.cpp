// What `dsimplex --lp` adds to an ordinary run, through the real binary: a solved LP prints the
// map of its columns, then exactly what its --tableau file prints, then the answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/child_process.h"
#include "app/golden_files.h"

namespace dsimplex::testing_support {
namespace {

// The column map's first line and the answer's, in Windows-1251.
const std::string kColumnMapHead = "\xD1\xF2\xEE\xEB\xE1\xF6\xFB \xF2\xE0\xE1\xEB\xE8\xF6\xFB:\n";
const std::string kVariablesHead =
    "\xCF\xE5\xF0\xE5\xEC\xE5\xED\xED\xFB\xE5 \xE7\xE0\xE4\xE0\xF7\xE8:\n";

TEST(LpInput, SolvesAsItsTableauFileDoes) {
  for (const std::string name : {"maximise.lp", "minimise.lp", "bounds.lp"}) {
    const ChildRun tableau = runBinary({"--lp", "--tableau", examplePath(name)});
    ASSERT_EQ(tableau.status, 0) << name << tableau.err;
    EXPECT_EQ(tableau.err, "") << name;
    // A name of its own: the builds of one machine run this test at the same time.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("dsimplex-lp-tableau-" + std::to_string(std::random_device{}()) + "-" + name + ".txt");
    std::ofstream(file, std::ios::binary) << tableau.rawOut;
    const ChildRun asFile = runBinary({file.string()});
    std::filesystem::remove(file);
    const ChildRun asLp = runBinary({"--lp", examplePath(name)});

    EXPECT_EQ(asLp.status, asFile.status) << name;
    EXPECT_EQ(asLp.err, asFile.err) << name;
    const std::size_t middle = asLp.out.find(asFile.out);
    ASSERT_NE(middle, std::string::npos) << name << ":\n" << asLp.out;
    EXPECT_TRUE(asLp.out.starts_with(kColumnMapHead)) << name;
    EXPECT_TRUE(asLp.out.substr(0, middle).ends_with("\n\n")) << name;
    EXPECT_TRUE(asLp.out.substr(middle + asFile.out.size()).starts_with("\n" + kVariablesHead))
        << name;
  }
}

}  // namespace
}  // namespace dsimplex::testing_support
