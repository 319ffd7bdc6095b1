// The binary on a pseudo-terminal: UTF-8 in a UTF-8 locale, the Windows-1251 bytes unchanged in
// any other locale and through a pipe. The expected UTF-8 comes from iconv, not from the program.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/golden_files.h"

namespace dsimplex::testing_support {
namespace {

std::string windows1251ToUtf8(std::string text) {
  iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "(no iconv converter)";
  std::string utf8(text.size() * 3, '\0');
  char* in = text.data();
  std::size_t inLeft = text.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return "(iconv failed)";
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

struct TerminalCase {
  const char* name;
  StandardOutput target;
  std::vector<std::string> environment;
  bool utf8;
  friend void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }
};

class OnTerminal : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(OnTerminal, EveryReportTextShowsAsTheLocaleReadsIt) {
  const TerminalCase& c = GetParam();
  for (const char* problem : {"textbook", "textbook_compact", "empty_region", "unbounded"}) {
    const ChildRun run = runBinary({examplePath(std::string(problem) + ".txt")},
                                   {.target = c.target, .environment = c.environment});
    const std::string golden = readExpected(dataPath(std::string(problem) + ".expected"));
    EXPECT_EQ(run.out, c.utf8 ? windows1251ToUtf8(golden) : golden) << problem;
    EXPECT_EQ(run.status, 0) << problem;
    EXPECT_EQ(run.err, "") << problem;
  }
}

TEST_P(OnTerminal, PathInAMessageIsPrintedAsGiven) {
  const TerminalCase& c = GetParam();
  // "нет.txt" in Windows-1251, which is not UTF-8: converting it would change its bytes.
  const std::string path = "\xED\xE5\xF2.txt";
  const ChildRun run = runBinary({path}, {.target = c.target, .environment = c.environment});
  EXPECT_EQ(run.out, "Error open file " + path + ".\n");
  EXPECT_EQ(run.status, 255);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, OnTerminal,
    ::testing::Values(
        TerminalCase{"Utf8Terminal", StandardOutput::Terminal, {"LANG=C.UTF-8"}, true},
        TerminalCase{
            "Utf8CtypeTerminal", StandardOutput::Terminal, {"LANG=C", "LC_CTYPE=C.UTF-8"}, true},
        TerminalCase{"CTerminal", StandardOutput::Terminal, {"LANG=C.UTF-8", "LC_ALL=C"}, false},
        TerminalCase{"NoLocaleTerminal", StandardOutput::Terminal, {"PATH=/"}, false},
        TerminalCase{"Utf8Pipe", StandardOutput::Pipe, {"LANG=C.UTF-8"}, false}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) { return info.param.name; });

// `dsimplex problem.txt > report.txt` typed at a UTF-8 terminal: the report goes to the file in
// Windows-1251 while the warning shows on the terminal (its English text is the same bytes in
// UTF-8). The decision is each channel's own.
TEST(EachChannel, StandardErrorOnTheTerminalLeavesTheFileInWindows1251) {
  const ChildRun run =
      runBinary({"infinities.txt"}, {.target = StandardOutput::PipeBesideErrorTerminal,
                                     .environment = {"LANG=C.UTF-8"},
                                     .directory = DSIMPLEX_TEST_DATA});
  if (run.status == -2) GTEST_SKIP() << "no pseudo-terminal here";
  EXPECT_EQ(run.out, readExpected(dataPath("infinities.expected")));
  EXPECT_EQ(run.err, readExpected(dataPath("infinities.err")));
  EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace dsimplex::testing_support
