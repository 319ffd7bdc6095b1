/*
 * Runs written simplex solutions through readWork and then checkWork, which compares them with the
 * exact problem, and tests the findings, status, next pivot and verdict that come back. Much of it
 * starts from one right solution, kT0 to kT4: replaced() puts a mistake into that text and
 * checked() takes the result through both steps. Tests with a problem of their own pass it as
 * problem-file text. Tableaux and column indices count from 0, rows from 1, and the Z row's number
 * is one past the last constraint row.
 */
#include "work/work_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "exact/exact_budget.h"
#include "model/problem_file.h"
#include "report/output.h"
#include "support/cp1251.h"
#include "work/work_report.h"

namespace dsimplex {
namespace {

// examples/dual_then_primal.txt: two dual passes, then two primal ones.
constexpr const char* kProblem =
    "6\n3 2 4 0 0 0\n6 3\n-1 -1 -1 1 0 0 -3\n1 2 1 0 1 0 8\n2 1 3 0 0 1 12\n4 5 6\n";

// Its tableaux in fractions, from the file's basis to the optimum.
const std::string kT0 =
    "x4 0 -3 -1 -1 -1 1 0 0\nx5 0 8 1 2 1 0 1 0\nx6 0 12 2 1 3 0 0 1\nZ - 0 -3 -2 -4 0 0 0\n";
// From kT0 the row of x4 leaves for its Bi of -3, and x3 enters with the largest ratio, -4 / -1 =
// 4. No Bi is negative from here on, so the Z row picks each later pivot column.
const std::string kT1 =
    "x3 4 3 1 1 1 -1 0 0\nx5 0 5 0 1 0 1 1 0\nx6 0 3 -1 -2 0 3 0 1\nZ - 12 1 2 0 -4 0 0\n";
// x4 enters for its -4 in the Z row; x6 leaves, as 3/3 = 1 is less than 5/1 = 5.
const std::string kT2 =
    "x3 4 4 2/3 1/3 1 0 0 1/3\nx5 0 4 1/3 5/3 0 0 1 -1/3\nx4 0 1 -1/3 -2/3 0 1 0 1/3\n"
    "Z - 16 -1/3 -2/3 0 0 0 4/3\n";
// x2 enters for its -2/3; x5 leaves, as 4 / (5/3) = 12/5 is less than 4 / (1/3) = 12.
const std::string kT3 =
    "x3 4 16/5 3/5 0 1 0 -1/5 2/5\nx2 2 12/5 1/5 1 0 0 3/5 -1/5\nx4 0 13/5 -1/5 0 0 1 2/5 1/5\n"
    "Z - 88/5 -1/5 0 0 0 2/5 6/5\n";
// x1 enters for its -1/5; x3 leaves, as (16/5) / (3/5) = 16/3 is less than (12/5) / (1/5) = 12. No
// Z entry is negative any more, which ends the work at 56/3.
const std::string kT4 =
    "x1 3 16/3 1 0 5/3 0 -1/3 2/3\nx2 2 4/3 0 1 -1/3 0 2/3 -1/3\nx4 0 11/3 0 0 1/3 1 1/3 1/3\n"
    "Z - 56/3 0 0 1/3 0 1/3 4/3\n";
// Must stay below the five parts: strings of one source file are initialized in the order of their
// definitions, and this one reads the others.
const std::string kWhole = kT0 + kT1 + kT2 + kT3 + kT4 + "optimal\n";

Rational q(long long numerator, long long denominator = 1) { return {numerator, denominator}; }

// Changes the first occurrence only. A missing `from` fails the test, since the case would
// otherwise run on the unchanged work and test nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Each row without its Ci, the Z row without its placeholder.
std::string withoutCi(const std::string& text) {
  // The text has to end in a line break: without one `end` is npos, end + 1 wraps to 0 and the
  // loop starts over.
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    // Cuts from the first space up to the second, so "x4 0 -3 -1" becomes "x4 -3 -1" and "Z - 0
    // -3" becomes "Z 0 -3". Other lines, such as the verdict, stay whole.
    if (line.starts_with("x") || line.starts_with("Z")) line.erase(first, second - first);
    out += line + "\n";
    start = end + 1;
  }
  return out;
}

// The text must load and have an exact form: a failed load is only recorded, and the result of
// exactProblem is dereferenced in any case.
ExactProblem problemOf(const char* text) {
  Problem problem;
  EXPECT_EQ(loadProblemFromBytes(text, problem, nullptr).status, LoadStatus::Loaded);
  return *exactProblem(problem);
}

// The error is streamed only if the expectation fails, so std::get<WorkReadError> is not reached
// for a work that was read. For one that was not, the later std::get<WrittenWork> throws and ends
// the test.
WorkCheck checked(const std::string& work, const char* problem = kProblem) {
  const auto read = readWork(work, problemOf(problem).columnCount());
  EXPECT_TRUE(std::holds_alternative<WrittenWork>(read))
      << std::get<WorkReadError>(read).reason << " at line " << std::get<WorkReadError>(read).line;
  ExactBudget budget(10'000'000);
  return checkWork(problemOf(problem), std::get<WrittenWork>(read), budget);
}

// Takes the findings in the order checkWork lists them and passes over those that isSlip does not
// count, so a work with mere notes gives nullopt.
std::optional<WorkFinding> firstSlip(const WorkCheck& check) {
  for (const WorkFinding& f : check.findings) {
    if (isSlip(f.kind)) return f;
  }
  return std::nullopt;
}

TEST(WorkCheck, RightWorksPassInEveryForm) {
  const struct {
    const char* name;
    std::string work;
    WorkCheck::Status status;
  } cases[] = {
      {"fractions", kWhole, WorkCheck::Status::Right},
      {"without Ci", withoutCi(kWhole), WorkCheck::Status::Right},
      {"rows reordered",
       replaced(kWhole, "x5 0 4 1/3 5/3 0 0 1 -1/3\nx4 0 1 -1/3 -2/3 0 1 0 1/3\n",
                "x4 0 1 -1/3 -2/3 0 1 0 1/3\nx5 0 4 1/3 5/3 0 0 1 -1/3\n"),
       WorkCheck::Status::Right},
      // 0.33 for 1/3 is right; 1.67 computed on from the rounded row, too.
      {"rounded", replaced(kT0 + kT1 + kT2, "x5 0 4 1/3 5/3", "x5 0 4 0.33 1.67"),
       WorkCheck::Status::Unfinished},
      {"pivots marked", replaced(kWhole, "x6 0 3 -1 -2 0 3 0 1", "x6 0 3 -1 -2 0 3* 0 1"),
       WorkCheck::Status::Right},
      {"no verdict line", kT0 + kT1 + kT2 + kT3 + kT4, WorkCheck::Status::Right},
      {"stops short", kT0 + kT1 + kT2, WorkCheck::Status::Unfinished},
  };
  for (const auto& c : cases) {
    const WorkCheck check = checked(c.work);
    // firstSlip(check)-> in the message is evaluated only on failure, that is, when there is a
    // slip to dereference.
    EXPECT_EQ(firstSlip(check), std::nullopt) << c.name << ": " << firstSlip(check)->column;
    EXPECT_EQ(check.status, c.status) << c.name;
  }
  // In kT2 the most negative Z entry is -2/3 under x2, and row 2 has the smallest ratio, 12/5. The
  // row is counted from 1 and the column from 0, so x2 is column 1.
  const WorkCheck unfinished = checked(kT0 + kT1 + kT2);
  ASSERT_TRUE(unfinished.next);
  EXPECT_EQ(unfinished.next->row, 2U);  // x5 leaves, x2 enters
  EXPECT_EQ(unfinished.next->column, 1U);
}

TEST(WorkCheck, TheFirstSlipIsNamedWhereItIs) {
  using enum WorkFindingKind;
  // `row` is empty where the slip belongs to no single row: an X or Z line after the tableau, a
  // verdict, a changed basis or a wrong shape. A wrong pivot is expected in the tableau it was
  // chosen in, not in the one it produced.
  const struct {
    const char* name;
    std::string work;
    WorkFindingKind kind;
    std::size_t tableau;
    std::optional<std::size_t> row;
    const char* column;
  } cases[] = {
      {"an entry", kT0 + kT1 + replaced(kT2, "x5 0 4 1/3 5/3", "x5 0 4 1/3 4/3"), Cell, 2, 2, "x2"},
      {"a sign", kT0 + replaced(kT1, "x6 0 3 -1 -2", "x6 0 3 1 -2"), Cell, 1, 3, "x1"},
      {"a Bi", kT0 + replaced(kT1, "x5 0 5", "x5 0 6"), Cell, 1, 2, "Bi"},
      {"a Ci", kT0 + replaced(kT1, "x3 4 3", "x3 3 3"), Cell, 1, 1, "Ci"},
      // The row x6 - 2 x row 1 in place of x6 - 3 x row 1.
      {"a factor", kT0 + replaced(kT1, "x6 0 3 -1 -2 0 3 0 1", "x6 0 6 0 -1 1 2 0 1"), Cell, 1, 3,
       "Bi"},
      {"a row not updated", kT0 + replaced(kT1, "x6 0 3 -1 -2 0 3 0 1", "x6 0 12 2 1 3 0 0 1"),
       Cell, 1, 3, "Bi"},
      {"the Z row not updated", kT0 + replaced(kT1, "Z - 12 1 2 0 -4 0 0", "Z - 0 -3 -2 -4 0 0 0"),
       Z, 1, 4, "Z"},
      {"Z", kT0 + replaced(kT1, "Z - 12", "Z - 13"), Z, 1, 4, "Z"},
      {"a start", replaced(kT0, "x5 0 8", "x5 0 9"), Start, 0, 2, "Bi"},
      // The report's lines after a tableau: X of its basis and Z.
      {"an X line", kT0 + kT1 + "X=(0.00, 0.00, 3.00, 0.00, 6.00, 3.00)\n", Cell, 1, std::nullopt,
       "X"},
      {"a Z line", kT0 + kT1 + "Z=13\n", Z, 1, std::nullopt, "Z"},
      {"a verdict too early", kT0 + kT1 + kT2 + "optimal\n", Verdict, 2, std::nullopt, ""},
      // x1 enters in place of the rule's x3 (the largest ratio is -4 / -1 = 4).
      {"the pivot column",
       kT0 + "x1 3 3 1 1 1 -1 0 0\nx5 0 5 0 1 0 1 1 0\nx6 0 6 0 -1 1 2 0 1\nZ - 9 0 1 -1 -3 0 0\n",
       Pivot, 0, 1, "x1"},
      {"a mark elsewhere", replaced(kT0, "x4 0 -3 -1 -1", "x4 0 -3 -1 -1*") + kT1, Pivot, 0, 1,
       "x2"},
      {"two names changed", kT0 + replaced(replaced(kT1, "x3 4 3", "x1 3 3"), "x5 0 5", "x2 2 5"),
       Basis, 1, std::nullopt, ""},
      {"a row dropped", kT0 + "x3 4 3 1 1 1 -1 0 0\nx5 0 5 0 1 0 1 1 0\nZ - 12 1 2 0 -4 0 0\n",
       Shape, 1, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const WorkCheck check = checked(c.work);
    EXPECT_EQ(check.status, WorkCheck::Status::Slip) << c.name;
    const std::optional<WorkFinding> slip = firstSlip(check);
    // Has to be an ASSERT, because the lines below dereference the slip.
    ASSERT_TRUE(slip) << c.name;
    EXPECT_EQ(slip->kind, c.kind) << c.name;
    EXPECT_EQ(slip->tableau, c.tableau) << c.name;
    EXPECT_EQ(slip->row, c.row) << c.name;
    EXPECT_EQ(slip->column, c.column) << c.name;
  }
}

TEST(WorkCheck, ASlipIsCarriedForwardAndFoundOnce) {
  // Bi of x5 in tableau 1 written 6, and tableau 2 worked on from it: one finding.
  const std::string slipped =
      kT0 + replaced(kT1, "x5 0 5", "x5 0 6") + replaced(kT2, "x5 0 4 1/3", "x5 0 5 1/3");
  // The pivot row gives x4 = 3/3 = 1, so the written 6 leads to 6 - 1 x 1 = 5 where kT2 has 4.
  // That 5 follows from the work's own numbers and must not count as a second slip.
  const WorkCheck check = checked(slipped);
  // Counts all slips, since firstSlip would hide a second one.
  EXPECT_EQ(std::count_if(check.findings.begin(), check.findings.end(),
                          [](const WorkFinding& f) { return isSlip(f.kind); }),
            1);
}

TEST(WorkCheck, AnExactTieIsANoteNamingTheProgramsChoice) {
  // Both rows give the ratio 2; the program takes row 1, the work row 2.
  const char* problem = "3\n1 0 0\n3 2\n1 1 0 2\n1 0 1 2\n2 3\n";
  // The second tableau pivots on row 2: x1 enters at 2/1 = 2 and row 1 becomes 2 - 2 = 0. Its Z
  // row has no negative entry, so the work is finished despite the other choice.
  const WorkCheck check = checked(
      "x2 0 2 1 1 0\nx3 0 2 1 0 1\nZ - 0 -1 0 0\nx2 0 0 0 1 -1\nx1 1 2 1 0 1\nZ - 2 0 0 1\n",
      problem);
  EXPECT_EQ(check.status, WorkCheck::Status::Right);
  ASSERT_EQ(check.findings.size(), 1U);
  EXPECT_EQ(check.findings[0].kind, WorkFindingKind::Tie);
  EXPECT_EQ(check.findings[0].rule->row, 1U);
}

// The Z row written c - z: entries of the opposite sign, the pivot by the most positive one.
std::string oppositeZ(std::string work) {
  // Only the entries change sign; the value of Z, first after the placeholder, keeps its own.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"Z - 0 -3 -2 -4 0 0 0", "Z - 0 3 2 4 0 0 0"},
           {"Z - 12 1 2 0 -4 0 0", "Z - 12 -1 -2 0 4 0 0"},
           {"Z - 16 -1/3 -2/3 0 0 0 4/3", "Z - 16 1/3 2/3 0 0 0 -4/3"},
           {"Z - 88/5 -1/5 0 0 0 2/5 6/5", "Z - 88/5 1/5 0 0 0 -2/5 -6/5"},
           {"Z - 56/3 0 0 1/3 0 1/3 4/3", "Z - 56/3 0 0 -1/3 0 -1/3 -4/3"}}) {
    // A row that is not there is skipped without a failure, unlike in replaced(), so that a part
    // such as kT0 alone can be passed.
    if (const std::size_t at = work.find(from); at != std::string::npos) {
      work.replace(at, from.size(), to);
    }
  }
  return work;
}

TEST(WorkCheck, TheZRowsSignIsDecidedOnceFromTableauZeroAndTheFirstPrimalPivot) {
  const WorkCheck cz = checked(oppositeZ(kWhole));
  EXPECT_EQ(cz.status, WorkCheck::Status::Right);
  ASSERT_EQ(cz.findings.size(), 1U);
  EXPECT_EQ(cz.findings[0].kind, WorkFindingKind::Convention);
  // Opposite in tableau 0 only: the later rows of the method's sign are slips.
  const WorkCheck mixed = checked(oppositeZ(kT0) + kT1 + kT2);
  ASSERT_TRUE(firstSlip(mixed));
  EXPECT_EQ(firstSlip(mixed)->kind, WorkFindingKind::Evaluation);
  EXPECT_EQ(firstSlip(mixed)->tableau, 1U);
  // An opposite row whose first primal pivot is its most negative entry: the sign is the slip.
  const char* problem = "4\n3 -2 0 0\n4 2\n1 1 1 0 4\n1 2 0 1 6\n3 4\n";
  // The costs 3 and -2 are written with their own sign, so by that sign x1 with 3 should enter.
  // The work brings in x2 for its -2 instead, as if the row had the method's sign.
  const WorkCheck slip = checked(
      "x3 0 4 1 1 1 0\nx4 0 6 1 2 0 1\nZ - 0 3 -2 0 0\n"
      "x3 0 1 1/2 0 1 -1/2\nx2 -2 3 1/2 1 0 1/2\nZ - -6 4 0 0 1\n",
      problem);
  ASSERT_TRUE(firstSlip(slip));
  EXPECT_EQ(firstSlip(slip)->kind, WorkFindingKind::Z);
  EXPECT_EQ(firstSlip(slip)->tableau, 0U);
  // Two constraint rows, so the Z row is row 3.
  EXPECT_EQ(firstSlip(slip)->row, 3U);
  // The odd pivot follows from the wrong sign and must not be reported as a mistake of its own.
  EXPECT_TRUE(std::none_of(slip.findings.begin(), slip.findings.end(),
                           [](const WorkFinding& f) { return f.kind == WorkFindingKind::Pivot; }));
}

TEST(WorkCheck, AnLpsAnswerIsCheckedByNameAfterAnOptimum) {
  // The LP's names and right values as --lp gives them; the work writes one of them wrong.
  const std::vector<std::pair<std::string, Rational>> values = {
      {"oats", q(16, 3)}, {"hay", q(4, 3)}, {"cost", q(56, 3)}};
  const auto read = readWork(kWhole + "oats = 5.33, hay = 1.5, cost = 56/3\n", 6);
  ASSERT_TRUE(std::holds_alternative<WrittenWork>(read));
  const WrittenWork& work = std::get<WrittenWork>(read);
  ExactBudget budget(10'000'000);
  WorkCheck check = checkWork(problemOf(kProblem), work, budget);
  // checkWork leaves the named values alone: the work is still Right here, though hay is wrong.
  // checkAnswer then adds its finding and turns the status to Slip.
  ASSERT_EQ(check.status, WorkCheck::Status::Right);
  checkAnswer(check, work, values);
  EXPECT_EQ(check.status, WorkCheck::Status::Slip);
  ASSERT_EQ(check.findings.size(), 1U);
  EXPECT_EQ(check.findings[0].column, "hay");
  // The finding carries the right value, not the 1.5 written; 5.33 passes as 16/3 rounded.
  EXPECT_EQ(check.findings[0].value, q(4, 3));
}

TEST(WorkCheck, RowsWrittenInAnotherOrderBreakTiesAsTheMethodDoes) {
  // x3 and x4 tie for the most negative Bi; the method takes x3, its first row, which this work
  // writes last.
  const char* problem = "5\n-2 3 0 0 0\n5 3\n-2 0 1 0 0 -1\n0 3 0 1 0 -1\n1 -1 0 0 1 5\n3 4 5\n";
  const WorkCheck check = checked(
      "x5 5 1 -1 0 0 1\nx4 -1 0 3 0 1 0\nx3 -1 -2* 0 1 0 0\nZ 0 2 -3 0 0 0\n"
      "x5 4.5 0 -1 0.5 0 1\nx4 -1 0 3 0 1 0\nx1 0.5 1 0 -0.5 0 0\nZ -1 0 -3 1 0 0\n",
      problem);
  EXPECT_TRUE(check.findings.empty());
  EXPECT_EQ(check.status, WorkCheck::Status::Right);
  // Reached without a verdict line: the row of x4 ends with Bi -1 and the entries 0 3 0 1 0, none
  // negative, so no column can enter.
  EXPECT_EQ(check.verdict, Verdict::RegionEmpty);
}

TEST(WorkCheck, TheReportNamesTheSlipAndItsRowOperation) {
  const std::string work = kT0 + kT1 + replaced(kT2, "x5 0 4 1/3 5/3", "x5 0 4 1/3 4/3");
  const auto read = readWork(work, 6);
  ExactBudget budget(10'000'000);
  // The expected operation comes from kT1: x5 has 1 under the entering x4, which is the factor,
  // and 1 under x2; the new row 3 has -2/3 under x2.
  const WorkCheck check = checkWork(problemOf(kProblem), std::get<WrittenWork>(read), budget);
  std::string text;
  Output out(text);
  printWorkCheck(check, std::get<WrittenWork>(read), out);
  out.flush();
  const std::string expected = testing_support::cp1251(
      "  Таблица [2], строка 2 (x5), столбец x2: написано 4/3, верно 5/3 = 1.67; строка 2 - (1) x "
      "строка 3: 1 - (1)*(-2/3) = 5/3.\n");
  // Looks for this one line, so the rest of the report may change freely.
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

}  // namespace
}  // namespace dsimplex
