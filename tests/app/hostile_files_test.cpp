// Files that are hostile but look valid: each ends with a verdict, the pass limit or the
// one-line refusal. The big ones are made at test time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/child_process.h"
#include "app/golden_files.h"
#include "support/cp1251.h"

namespace dsimplex::testing_support {
namespace {

class HostileFile : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes `head`, then `repeat` `times` over, then `tail`.
  std::string write(const std::string& head, const std::string& repeat, std::size_t times,
                    const std::string& tail) {
    const std::string path = (dir_ / "problem.txt").string();
    std::ofstream file(path, std::ios::binary);
    file << head;
    std::string block;
    for (std::size_t i = 0; i < 4096 && i < times; ++i) block += repeat;
    for (std::size_t done = 0; done < times;) {
      const std::size_t now = std::min<std::size_t>(4096, times - done);
      file.write(block.data(), static_cast<std::streamsize>(now * repeat.size()));
      done += now;
    }
    file << tail;
    return path;
  }

  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("dsimplex-hostile-" + std::to_string(getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(HostileFile, HundredMegabytesOfBlanksAreAnEmptyProblem) {
  const ChildRun run = runBinary({write("", " \t\n", 35'000'000, "")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, readExpected(dataPath("empty.expected")));
}

TEST_F(HostileFile, MillionDigitCoefficientOverflowsToInfinity) {
  const ChildRun run = runBinary({write("1\n1", "0", 1'000'000, "\n1 1\n1 1\n1\n")});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with(cp1251("*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***\n\n")));
  EXPECT_NE(run.out.find(" x1 |   inf |  1.00 |  1.00 |\n"), std::string::npos) << run.out;
}

TEST_F(HostileFile, TenMillionNumbersOnOneLine) {
  const std::string path = write("10000000 ", "1 ", 10'000'000, "10000001 1");
  const ChildRun run = runBinary({path});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, "Error in file " + path +
                         ": number of columns is 10000001 at line 1, more than the 10000000 "
                         "objective coefficients.\n");
}

// Counts that claim billions of entries, in a child that may map no more than 1 GiB: an array
// sized by a count (gigabytes, which an unlimited process may reserve without ever touching them)
// fails to allocate, where one that grows with the file's few numbers does not.
TEST_F(HostileFile, CountsInTheBillionsAllocateOnlyWhatTheFileHolds) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"2000000000 1 2", "objective coefficient 3 is missing: the file ends at line 1"},
      {"1 1 1 2000000000 1 1", "coefficient 1 of row 2 is missing: the file ends at line 1"},
      {"1 1 0 2147483647", "right-hand side of row 1 is missing: the file ends at line 1"},
  };
  for (const auto& c : cases) {
    const std::string path = write(c.text, "", 0, "");
    const ChildRun run = runBinary({path}, {.addressSpace = std::size_t{1} << 30});
    EXPECT_EQ(run.status, 255) << c.text;
    EXPECT_EQ(run.out, "Error in file " + path + ": " + c.error + ".\n") << c.text;
  }
}

TEST_F(HostileFile, InfinitiesAndNansThroughEveryPass) {
  // Overflowing entries make infinities, and their products and differences not-a-numbers, in
  // the evaluation row and the pivots; every pass still prints its report.
  const ChildRun run = runBinary({write("4  1e39 -1 2 0\n4 3\n", "", 0,
                                        "-1e39 1 1 0 -5\n1 -1e39 0 1 3\n2 1 1e39 -1e39 1e39\n"
                                        "3 4 1\n")});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with(cp1251("*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***\n\n")));
  EXPECT_TRUE(run.out.ends_with(".\n") || run.out.ends_with("\n\n\n")) << run.out;
  EXPECT_NE(run.out.find("nan"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace dsimplex::testing_support
