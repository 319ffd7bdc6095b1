#include "exact/exact_problem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/problem_file.h"

namespace dsimplex {
namespace {

using boost::multiprecision::cpp_int;

// A failed load is reported but does not stop the test, since ASSERT cannot be used in a function
// that returns a value.
Problem loadText(const std::string& text) {
  Problem p;
  const LoadResult result = loadProblemFromBytes(text, p);
  EXPECT_EQ(result.status, LoadStatus::Loaded) << result.error;
  return p;
}

Rational fraction(const char* numerator, const char* denominator = "1") {
  return {cpp_int(numerator), cpp_int(denominator)};
}

TEST(ExactProblem, HoldsEveryNumberAsTheFileWritesIt) {
  // The third cost lies beyond the columns: never read, however large.
  const Problem p = loadText("3\n0.1 -2.5 1e99999\n2 2\n16777217 1e-400 0.2\n-3 -2.675 7\n1 2 0\n");
  const std::optional<ExactProblem> exact = exactProblem(p);
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->cost, (std::vector<Rational>{fraction("1", "10"), fraction("-5", "2")}));
  // Built from an integer power because 1e-400 is below the range of float and double alike.
  // Similarly, 16777217 is 2^24 + 1, which a float would round to 16777216.
  const Rational tiny = Rational(1) / Rational(pow(cpp_int(10), 400));
  EXPECT_EQ(exact->matrix, (std::vector<std::vector<Rational>>{{fraction("16777217"), tiny},
                                                               {-3, fraction("-107", "40")}}));
  EXPECT_EQ(exact->rhs, (std::vector<Rational>{fraction("1", "5"), 7}));
  // The file counts columns from 1, the basis from 0.
  EXPECT_EQ(exact->basis, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(exact->layout, Layout::Compact);
}

TEST(ExactProblem, AFloatWithoutTextIsItsOwnValue) {
  Problem p;
  p.cost = {0.1f, 0.5f};
  p.columnCount = 2;
  p.matrix = {{1e-45f, -3.0f}};
  p.rhs = {16777216.0f};
  p.basis = {0};
  const std::optional<ExactProblem> exact = exactProblem(p);
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->cost,
            (std::vector<Rational>{fraction("13421773", "134217728"), fraction("1", "2")}));
  // 1e-45f rounds to the smallest subnormal float, 2^-149, so that is the exact value expected,
  // not 10^-45.
  EXPECT_EQ(exact->matrix[0][0], Rational(1) / Rational(pow(cpp_int(2), 149)));
  EXPECT_EQ(exact->rhs[0], fraction("16777216"));
}

// Straight from the file's values into integers (a row of words, or of big integers where an
// entry needs more, or through fractions for a long decimal), each row a multiple of the row as
// written: every entry over its row's scale is the exact value, and so are the costs over theirs.
TEST(IntegerProblem, EveryRowIsAMultipleOfTheRowAsWritten) {
  const Problem p = loadText(
      "4\n0.1 -2.5 3 0.75\n4 3\n"
      "0.3 -1.25 1e-3 0 2.5e2\n"
      "923456789012345678 0.5 -7 1 0.1\n"
      "0.1234567890123456789 2 0 1 3\n"
      "1 2 3\n");
  const std::optional<ExactProblem> exact = exactProblem(p);
  const std::optional<IntegerProblem> integers = integerProblem(p);
  ASSERT_TRUE(exact && integers);
  ASSERT_EQ(integers->rowCount(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    const IntegerRow& row = integers->matrix[i];
    // The scale from the first entry, which is not 0 in any row.
    const Rational scale = Rational(row[0]) / exact->matrix[i][0];
    EXPECT_GT(scale, 0) << "row " << i;
    for (std::size_t j = 0; j < row.size(); ++j) {
      EXPECT_EQ(Rational(row[j]), exact->matrix[i][j] * scale) << "row " << i << " column " << j;
    }
    EXPECT_EQ(Rational(integers->rhs[i]), exact->rhs[i] * scale) << "row " << i;
  }
  // The second row's 923456789012345678 times 10 needs more than a word.
  EXPECT_TRUE(integers->matrix[0].inWords());
  EXPECT_FALSE(integers->matrix[1].inWords());
  for (std::size_t j = 0; j < exact->cost.size(); ++j) {
    EXPECT_EQ(Rational(integers->cost[j]), exact->cost[j] * Rational(integers->costScale))
        << "cost " << j;
  }
}

// The bound is on the fraction in lowest terms: 5^1500 / 10^1500 is 1 / 2^1500.
TEST(ExactProblem, NoneWhereANumberOutgrowsTheExactBits) {
  // 5^1500 has 1049 digits, so 451 zeros after the point make the text equal 5^1500 / 10^1500.
  // Unreduced, the denominator would need 4983 bits; reduced, it needs 1501.
  const std::string fives = cpp_int(pow(cpp_int(5), 1500)).str();
  const std::string half = "0." + std::string(1500 - fives.size(), '0') + fives;
  const struct {
    std::string number;
    bool fits;
  } cases[] = {
      {"1e1233", true},
      {"1e1234", false},
      {"-1e-1233", true},
      {"1e-1234", false},
      {std::string(1233, '1'), true},  // 4093 bits, one more digit 4097
      {std::string(1234, '1'), false},
      {half, true},
      {"1e99999", false},
      {"1e99999999", false},
      {"-1e-99999999", false},
      {"1e999999999999", false},
  };
  for (const auto& c : cases) {
    const std::string shown = c.number.substr(0, 30);
    const Problem p = loadText("1 " + c.number + " 1 1 1 1 1");
    // A complete record rules out the other reason for an empty result, leaving the size of the
    // number.
    ASSERT_TRUE(p.written.complete) << shown;
    EXPECT_EQ(exactProblem(p).has_value(), c.fits) << shown;
  }
  const std::optional<ExactProblem> exact = exactProblem(loadText("1 " + half + " 1 1 1 1 1"));
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->cost[0], Rational(1) / Rational(pow(cpp_int(2), 1500)));
}

TEST(ExactProblem, NoneForAnIncompleteRecordOrOneOfAnotherProblem) {
  const Problem p = loadText("2\n0.1 0.5\n2 1\n1 1 1\n1\n");
  // The unchanged problem converts, so each refusal of a copy below comes from its one altered
  // field.
  ASSERT_TRUE(exactProblem(p).has_value());
  Problem incomplete = p;
  incomplete.written.complete = false;
  EXPECT_FALSE(exactProblem(incomplete).has_value());
  Problem elsewhere = p;
  elsewhere.written.places = {5};  // past the problem's five numbers
  EXPECT_FALSE(exactProblem(elsewhere).has_value());
  const Problem tooLong =
      loadText("1 0." + std::string(kWrittenNumberDigitLimit + 1, '3') + " 1 1 1 1 1");
  EXPECT_FALSE(exactProblem(tooLong).has_value());
}

}  // namespace
}  // namespace dsimplex
