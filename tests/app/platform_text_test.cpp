// What differs between the platforms, checked on each: the line end that standard output
// writes, and a path outside ASCII, which must open and print in the message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/child_process.h"
#include "app/golden_files.h"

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

}  // namespace
}  // namespace dsimplex::testing_support
