// What differs between the platforms, checked on each: the line end that standard output
// writes, a path outside ASCII, which must open and print in the message, the encoding chosen for
// a pipe, and standard input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/golden_files.h"
#include "support/cp1251.h"

namespace dsimplex::testing_support {
namespace {

TEST(PlatformText, LinesEndAsThePlatformWritesThem) {
  const ChildRun run = runBinary({examplePath("textbook.txt")});
  std::string expected;
  for (const char c : readExpected(dataPath("textbook.expected"))) {
    if (c == '\n' && onWindows()) expected += '\r';
    expected += c;
  }
  EXPECT_EQ(run.rawOut, expected);
}

class CyrillicPath : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  const std::filesystem::path dir_ =
      std::filesystem::current_path() /
      (std::string("dsimplex-path-") +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// "задача" (problem) in UTF-8, the bytes the tests hand to runBinary.
constexpr const char* kUtf8Name = "\xD0\xB7\xD0\xB0\xD0\xB4\xD0\xB0\xD1\x87\xD0\xB0";
// The same word in Windows-1251, as a Windows message prints it.
constexpr const char* kWindows1251Name = "\xE7\xE0\xE4\xE0\xF7\xE0";

TEST_F(CyrillicPath, Opens) {
  const std::u8string name = reinterpret_cast<const char8_t*>(kUtf8Name);
  std::filesystem::copy_file(examplePath("textbook.txt"), dir_ / (name + u8".txt"));
  const ChildRun run = runBinary({dir_.string() + "/" + kUtf8Name + ".txt"});
  EXPECT_EQ(run.out, readExpected(dataPath("textbook.expected")));
  EXPECT_EQ(run.status, 0);
}

TEST_F(CyrillicPath, PrintsInTheMessageOfAFileThatIsMissing) {
  const ChildRun run = runBinary({std::string(kUtf8Name) + ".txt"});
  EXPECT_EQ(run.out, "Error open file " + std::string(onWindows() ? kWindows1251Name : kUtf8Name) +
                         ".txt.\n");
  EXPECT_EQ(run.status, 255);
}

std::vector<std::string> with(std::vector<std::string> options,
                              const std::vector<std::string>& args) {
  options.insert(options.end(), args.begin(), args.end());
  return options;
}

// Through a pipe the output is Windows-1251 unless --encoding says UTF-8: the same bytes as the
// default run's, converted, on both channels, a path in a message too.
TEST(OutputEncoding, ThroughAPipeIsTheOneChosen) {
  const std::vector<std::vector<std::string>> runs = {
      {"--exact", examplePath("textbook.txt")},
      {"--lp", examplePath("minimise.lp")},
      {"--check", examplePath("dual_then_primal.work"), examplePath("dual_then_primal.txt")},
      {"--lp", std::string(kUtf8Name) + ".lp"},
      {"--lang", "ru", "--lp", dataPath("cycling.lp")},
  };
  for (const std::vector<std::string>& args : runs) {
    const ChildRun plain = runBinary(args);
    const ChildRun utf8 = runBinary(with({"--encoding", "utf-8"}, args));
    const ChildRun cp1251 = runBinary(with({"--encoding=CP1251"}, args));
    EXPECT_EQ(utf8.out, utf8FromCp1251(plain.out)) << args.back();
    EXPECT_EQ(utf8.err, utf8FromCp1251(plain.err)) << args.back();
    EXPECT_EQ(cp1251.out, plain.out) << args.back();
    EXPECT_EQ(cp1251.err, plain.err) << args.back();
    EXPECT_EQ(utf8.status, plain.status) << args.back();
  }
  // What the conversion must not miss: a Cyrillic path, and the LP's names in Russian.
  EXPECT_NE(runBinary(runs[3]).out.find(kWindows1251Name), std::string::npos);
  EXPECT_NE(runBinary(runs[4]).err.find(cp1251("x5 (остаток строки c1)")), std::string::npos);
}

// With any option a lone "-" is standard input, for FILE or WORK; the bare call opens a file
// named "-".
TEST(StandardInput, ALoneDashReadsItWithAnyOption) {
  const std::string work = examplePath("dual_then_primal.work");
  const std::string problem = examplePath("dual_then_primal.txt");
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> sameAs;
  } cases[] = {
      {{"--lp", "-"}, examplePath("minimise.lp"), {"--lp", examplePath("minimise.lp")}},
      {{"--exact", "-"}, examplePath("textbook.txt"), {"--exact", examplePath("textbook.txt")}},
      {{"--lang", "en", "-"},
       examplePath("textbook.txt"),
       {"--lang", "en", examplePath("textbook.txt")}},
      {{"--check", "-", problem}, work, {"--check", work, problem}},
      {{"--check", work, "-"}, problem, {"--check", work, problem}},
  };
  for (const auto& c : cases) {
    const ChildRun run = runBinary(c.args, {.input = c.input});
    const ChildRun expected = runBinary(c.sameAs);
    EXPECT_EQ(run.out, expected.out) << c.args.front();
    EXPECT_EQ(run.status, expected.status) << c.args.front();
  }
  const ChildRun bare = runBinary({"-"}, {.input = examplePath("textbook.txt")});
  EXPECT_EQ(bare.out, "Error open file -.\n");
  EXPECT_EQ(bare.status, 255);
}

}  // namespace
}  // namespace dsimplex::testing_support
