// Runs of the real binary: the failures before any problem is read, each golden case found in
// tests/golden and examples (exact standard output bytes, standard error and exit status), and
// what the command line and the output device change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/golden_files.h"

namespace dsimplex::testing_support {
namespace {

TEST(CommandLine, FailuresPrintOneLineSayWhyAndExitMinusOne) {
  const struct {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  } cases[] = {
      {{}, "Missing argument\n", "dsimplex: usage: dsimplex PROBLEM-FILE\n"},
      {{"nofile.txt"},
       "Error open file nofile.txt.\n",
       "dsimplex: cannot open nofile.txt: No such file or directory\n"},
      {{""}, "Error open file .\n", "dsimplex: cannot open : No such file or directory\n"},
      {{DSIMPLEX_TEST_DATA},
       "Error open file " + std::string(DSIMPLEX_TEST_DATA) + ".\n",
       // Windows refuses to open a directory at all.
       "dsimplex: cannot open " + std::string(DSIMPLEX_TEST_DATA) +
           (onWindows() ? ": Permission denied\n" : ": Is a directory\n")},
  };
  for (const auto& c : cases) {
    const std::string shown = c.args.empty() ? "(no argument)" : '"' + c.args[0] + '"';
    const ChildRun run = runBinary(c.args);
    EXPECT_EQ(run.out, c.out) << shown;
    EXPECT_EQ(run.err, c.err) << shown;
    EXPECT_EQ(run.status, 255) << shown;
  }
}

// A golden case is a problem NAME.txt, in tests/golden or a shipped example, run from its own
// folder by its bare name, so that a message that names it holds no path; tests/golden/README
// says which files beside it hold what it must print.
struct GoldenCase {
  std::string name;
  std::string folder;
  bool shipped = false;
  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.folder << '/' << c.name; }
};

std::vector<GoldenCase> casesIn(const std::string& folder, bool shipped) {
  std::vector<GoldenCase> cases;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") {
      cases.push_back({entry.path().stem().string(), folder, shipped});
    }
  }
  return cases;
}

std::vector<GoldenCase> goldenCases() {
  std::vector<GoldenCase> cases = casesIn(DSIMPLEX_EXAMPLES, true);
  const std::vector<GoldenCase> tests = casesIn(DSIMPLEX_TEST_DATA, false);
  cases.insert(cases.end(), tests.begin(), tests.end());
  std::sort(cases.begin(), cases.end(),
            [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
  return cases;
}

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, MatchesByteForByte) {
  const GoldenCase& c = GetParam();
  const ChildRun run = runBinary({c.name + ".txt"}, {.directory = c.folder});
  EXPECT_EQ(run.out, readExpected(dataPath(c.name + ".expected")));
  const std::string err = dataPath(c.name + ".err");
  const bool writesErr = std::filesystem::is_regular_file(err);
  EXPECT_FALSE(c.shipped && writesErr) << "a shipped example writes nothing to standard error";
  EXPECT_EQ(run.err, writesErr ? readFile(err) : "");
  const std::string status = dataPath(c.name + ".status");
  EXPECT_EQ(run.status, std::filesystem::is_regular_file(status) ? std::stoi(readFile(status)) : 0);
}

INSTANTIATE_TEST_SUITE_P(Problems, GoldenRun, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           return info.param.name;
                         });

// Every expected file is some case's, and no name is a case twice: a file that belongs to no
// problem would be checked by nothing.
TEST(GoldenFolder, EveryFileBelongsToOneCase) {
  std::set<std::string> names;
  for (const GoldenCase& c : goldenCases()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name << " is both a test file and an example";
  }
  for (const auto& entry : std::filesystem::directory_iterator(DSIMPLEX_TEST_DATA)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".txt" || entry.path().filename() == "README") continue;
    EXPECT_TRUE(extension == ".expected" || extension == ".err" || extension == ".status")
        << entry.path();
    EXPECT_TRUE(names.contains(entry.path().stem().string())) << entry.path() << " has no problem";
  }
}

TEST(CommandLine, ExtraArgumentsChangeNothing) {
  const ChildRun run = runBinary({examplePath("textbook.txt"), "--extra", "more"});
  EXPECT_EQ(run.out, readExpected(dataPath("textbook.expected")));
  EXPECT_EQ(run.status, 0);
}

TEST(CommandLine, UnwritableOutputIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const ChildRun solved =
      runBinary({examplePath("textbook.txt")}, {.target = StandardOutput::DevFull});
  EXPECT_EQ(solved.status, 255);
  EXPECT_EQ(solved.err, "dsimplex: cannot write to standard output\n");
  const ChildRun refused = runBinary({}, {.target = StandardOutput::DevFull});
  EXPECT_EQ(refused.status, 255);
  EXPECT_EQ(refused.err,
            "dsimplex: usage: dsimplex PROBLEM-FILE\ndsimplex: cannot write to standard output\n");
}

}  // namespace
}  // namespace dsimplex::testing_support
