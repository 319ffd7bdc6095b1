// What the binary adds on standard error beyond the golden runs, which hold one case for each
// warning: a result that misses its rows, the system's reason for a refusal, no repeat on a
// terminal.
#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>

#include "app/child_process.h"
#include "app/golden_files.h"
#include "report/texts.h"

namespace dsimplex::testing_support {
namespace {

// The third pivot is on the rounding residue of an exact 0 (it prints as -0.00), and from there
// X no longer solves row 1: report [3] keeps x1 = 18 and makes x3 nonbasic, and 9 * 18 + 0 is
// 162, not 60. The warning says so on standard error; standard output holds the reports alone.
TEST(Diagnostics, ResultThatMissesARowOfTheProblem) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsimplex-residual-" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << "5\n2 0 0 0 0\n5 3\n9 0 1 0 0 60\n-1 0 0 1 0 -18\n"
                                           "-7 -6 0 0 1 -29\n3 4 5\n";
  const ChildRun run = runBinary({path.string()});
  std::filesystem::remove(path);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "dsimplex: warning: report [3]: X does not solve row 1 of the problem: the row times X "
            "is 162, but its right-hand side is 60; rounding has taken over and the reports are "
            "not reliable\n");
  const std::size_t last = run.out.find("\n[3]\n");
  ASSERT_NE(last, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nX=(18.00, ", last), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(", 0.00, 0.00, ", last), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("dsimplex"), std::string::npos) << run.out;
  EXPECT_TRUE(run.out.ends_with(std::string(texts::kRegionUnbounded) + ".\n")) << run.out;
}

// Windows has no mode bits that keep a file's owner from reading it.
#ifndef _WIN32
TEST(Diagnostics, UnreadableFileGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsimplex-unreadable-" + std::to_string(getpid()));
  std::ofstream(path) << "0\n";
  chmod(path.c_str(), 0);
  const ChildRun run = runBinary({path.string()});
  std::filesystem::remove(path);
  EXPECT_EQ(run.out, "Error open file " + path.string() + ".\n");
  EXPECT_EQ(run.err, "dsimplex: cannot open " + path.string() + ": Permission denied\n");
}
#endif

TEST(Diagnostics, RefusalIsNotRepeatedOnTheTerminalThatShowsIt) {
  const std::string malformed = dataPath("malformed.txt");
  const ChildRun run = runBinary({malformed}, {.target = StandardOutput::Terminal});
  if (run.status == -2) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(run.out, "Error in file " + malformed +
                         ": basis entry of row 2 is 5 at line 6, outside 1..4.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 255);
}

}  // namespace
}  // namespace dsimplex::testing_support
