#include "report/lp_answer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/solver.h"
#include "lp/lp_models.h"
#include "model/problem_file.h"
#include "support/tableaux.h"

namespace dsimplex {
namespace {

// More than these small problems need.
constexpr long long kPasses = 100;

using lp::RowType;
using lp::Sense;
using testing_support::ModelOf;
using testing_support::RowText;
using testing_support::tableauOf;

// The program's Windows-1251 text as readable UTF-8 (ASCII and Cyrillic А..я only).
std::string readable(const std::string& cp1251) {
  std::string text;
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0xC0) {
      text += c;
      continue;
    }
    const unsigned codePoint = 0x410u + byte - 0xC0u;
    text += static_cast<char>(0xC0u | (codePoint >> 6));
    text += static_cast<char>(0x80u | (codePoint & 0x3Fu));
  }
  return text;
}

lp::LpTableau tableauFor(const lp::LpModel& model) {
  lp::LpTableauResult result = lp::buildTableau(model);
  EXPECT_TRUE(result.tableau) << result.error;
  return result.tableau ? *std::move(result.tableau) : lp::LpTableau{};
}

std::string columnMap(const lp::LpModel& model) {
  std::string text;
  Output out(text);
  lp::printColumnMap(model, tableauFor(model), out);
  EXPECT_TRUE(out.flush());
  return readable(text);
}

std::string answer(const lp::LpModel& model, const Tableau& last, std::optional<Verdict> verdict,
                   long long passes = 3) {
  std::string text;
  Output out(text);
  lp::printAnswer(model, tableauFor(model), last, verdict, passes, out);
  EXPECT_TRUE(out.flush());
  return readable(text);
}

using Fractions = std::vector<std::string>;

// An exact tableau whose entries are written as fractions ("5/3", "-2").
ExactTableau exactTableauOf(const std::vector<Fractions>& matrix, const Fractions& rhs,
                            std::vector<std::size_t> basis, const Fractions& delta,
                            const std::string& objectiveValue) {
  const auto values = [](const Fractions& texts) {
    std::vector<Rational> result;
    for (const std::string& text : texts) result.emplace_back(text);
    return result;
  };
  ExactTableau last;
  for (const Fractions& row : matrix) last.matrix.push_back(values(row));
  last.rhs = values(rhs);
  last.basis = std::move(basis);
  last.delta = values(delta);
  last.objectiveValue = Rational(objectiveValue);
  return last;
}

std::string exactAnswer(const lp::LpModel& model, const ExactTableau& last) {
  std::string text;
  Output out(text);
  lp::printExactAnswer(model, tableauFor(model), last, Verdict::PlanOptimal, 3, out);
  EXPECT_TRUE(out.flush());
  return readable(text);
}

// The answer after the program's own run on the LP's tableau.
std::string solvedAnswer(const lp::LpModel& model) {
  Problem problem;
  EXPECT_EQ(loadProblemFromBytes(tableauFor(model).problemFile, problem).status,
            LoadStatus::Loaded);
  Tableau last = startingTableau(problem);
  std::string reports;
  Output out(reports);
  const SolverEnd end = runSolver(problem, last, kPasses, out);
  return answer(model, last, end.lastChoice.verdict, end.passes);
}

TEST(LpAnswer, ColumnMapNamesEveryKindOfColumn) {
  const ModelOf model(
      Sense::Minimize, {{"x", "1"}, {"y", "2"}, {"w", "-1"}, {"v", "3"}},
      {{"c1", {{"x", "1"}, {"y", "1"}, {"w", "1"}}, RowType::LessEqual, "10"},
       {"c2", {{"x", "1"}, {"y", "-1"}}, RowType::GreaterEqual, "1"},
       {"e", {{"y", "1"}, {"z", "1"}}, RowType::Equal, "2"}},
      {{"y", "1.5", "4"}, {"z", "-inf", "5"}, {"w", "-inf", "inf"}, {"v", "3", "3"}});
  EXPECT_EQ(columnMap(model.model()),
            "Столбцы таблицы:\n"
            "x1 = x\n"
            "x2 = y - 1.5\n"
            "x3 = w+ (w = x3 - x5)\n"
            "x4 = 5 - z\n"
            "x5 = w- (w = x3 - x5)\n"
            "x6 = остаток строки c1\n"
            "x7 = избыток строки c2\n"
            "x8 = остаток строки e, записанной как <=\n"
            "x9 = избыток строки e, записанной как >=\n"
            "x10 = остаток верхней границы y\n"
            "v = 3 (постоянная, без столбца)\n"
            "Целевая функция: obj = -Z + 12\n"
            "\n");
  // A lower bound below 0 shifts up, by less than 1 too.
  for (const std::string bound : {"2.5", "0.5"}) {
    const ModelOf shiftedDown(Sense::Maximize, {{"x", "-1"}}, {}, {{"x", "-" + bound, "inf"}},
                              "profit");
    EXPECT_EQ(columnMap(shiftedDown.model()), "Столбцы таблицы:\nx1 = x + " + bound +
                                                  "\nЦелевая функция: profit = Z + " + bound +
                                                  "\n\n");
  }
}

// examples/minimise.lp: an = row, a >= row and a bounded variable.
ModelOf minimiseExample() {
  return {Sense::Minimize,
          {{"x", "2"}, {"y", "3"}, {"z", "4"}},
          {{"total", {{"x", "1"}, {"y", "1"}, {"z", "1"}}, RowType::Equal, "5"},
           {"quality", {{"x", "1"}, {"y", "2"}, {"z", "1"}}, RowType::GreaterEqual, "6"}},
          {{"x", "0", "3"}},
          "cost"};
}

// The shipped examples, solved by the program; glpsol --lp gives the same values, and its row
// marginals are the shadow prices.
TEST(LpAnswer, TheExamplesAnswerInTheirOwnTerms) {
  const ModelOf maximise(Sense::Maximize, {{"x", "3"}, {"y", "2"}},
                         {{"c1", {{"x", "1"}, {"y", "1"}}, RowType::LessEqual, "4"},
                          {"c2", {{"x", "2"}, {"y", "1"}}, RowType::LessEqual, "6"},
                          {"c3", {{"y", "1"}}, RowType::LessEqual, "3"}},
                         {}, "profit");
  EXPECT_EQ(solvedAnswer(maximise.model()),
            "\n"
            "Переменные задачи:\n"
            "  x = 2.00\n"
            "  y = 2.00\n"
            "Ограничения задачи:\n"
            "  c1: остаток 0.00, теневая цена 1.00\n"
            "  c2: остаток 0.00, теневая цена 1.00\n"
            "  c3: остаток 1.00, теневая цена 0.00\n"
            "Максимум: profit = 10.00\n");
  const ModelOf minimise = minimiseExample();
  EXPECT_EQ(solvedAnswer(minimise.model()),
            "\n"
            "Переменные задачи:\n"
            "  x = 3.00\n"
            "  y = 2.00\n"
            "  z = 0.00\n"
            "Ограничения задачи:\n"
            "  total: теневая цена 3.00\n"
            "  quality: избыток 1.00, теневая цена 0.00\n"
            "Минимум: cost = 12.00\n");
  const ModelOf bounds(Sense::Maximize, {{"a", "3"}, {"b", "2"}, {"c", "-1"}},
                       {{"r1", {{"a", "1"}, {"b", "1"}, {"c", "1"}}, RowType::LessEqual, "10"},
                        {"r2", {{"a", "1"}, {"c", "-1"}}, RowType::LessEqual, "4"}},
                       {{"a", "1", "5"}, {"b", "2"}, {"c", "-inf", "inf"}});
  EXPECT_EQ(solvedAnswer(bounds.model()),
            "\n"
            "Переменные задачи:\n"
            "  a = 1.00\n"
            "  b = 12.00\n"
            "  c = -3.00\n"
            "Ограничения задачи:\n"
            "  r1: остаток 0.00, теневая цена 2.00\n"
            "  r2: остаток 0.00, теневая цена 3.00\n"
            "Максимум: obj = 30.00\n");
  // Only an upper bound: x = 4 - x', so the least x is 4 less the largest x' the row allows.
  const ModelOf mirrored(Sense::Minimize, {{"x", "1"}},
                         {{"c", {{"x", "1"}}, RowType::GreaterEqual, "-3"}}, {{"x", "-inf", "4"}});
  EXPECT_EQ(solvedAnswer(mirrored.model()),
            "\n"
            "Переменные задачи:\n"
            "  x = -3.00\n"
            "Ограничения задачи:\n"
            "  c: избыток 0.00, теневая цена 1.00\n"
            "Минимум: obj = -3.00\n");
}

// Where the check did not decide the run, the answer takes the run's floats, but a bound's
// constant goes back in double: max 6x + 831y with 9.1x + y <= 100 and y >= 0.3 ends at
// y' = 99.7 (a float), so that y = 0.3 + y' and obj = 249.3 + 831 y'; in single precision the
// sum printed 83099.99.
TEST(LpAnswer, AnUndecidedRunAddsTheConstantsInDouble) {
  const ModelOf model(Sense::Maximize, {{"x", "6"}, {"y", "831"}},
                      {{"c0", {{"x", "9.1"}, {"y", "1"}}, RowType::LessEqual, "100"}},
                      {{"y", "0.3"}});
  EXPECT_EQ(solvedAnswer(model.model()),
            "\n"
            "Переменные задачи:\n"
            "  x = 0.00\n"
            "  y = 100.00\n"
            "Ограничения задачи:\n"
            "  c0: остаток 0.00, теневая цена 831.00\n"
            "Максимум: obj = 83100.00\n");
}

// The README's final tableau of examples/minimise.txt: the >= rows' prices have the sign a
// textbook gives them in a minimisation (one more unit required costs more), and the minimum is
// -Z.
TEST(LpAnswer, AMinimisationsGreaterEqualRowsHaveNonNegativePrices) {
  const ModelOf model(Sense::Minimize, {{"x1", "3"}, {"x2", "2"}},
                      {{"c1", {{"x1", "1"}, {"x2", "1"}}, RowType::GreaterEqual, "3"},
                       {"c2", {{"x1", "1"}, {"x2", "2"}}, RowType::GreaterEqual, "4"}});
  const Tableau last =
      tableauOf({{1, 0, -2, 1}, {1, 1, -1, 0}}, {2, 3}, {3, 1}, {1, 0, 2, 0}, -6.0f);
  EXPECT_EQ(answer(model.model(), last, Verdict::PlanOptimal),
            "\n"
            "Переменные задачи:\n"
            "  x1 = 0.00\n"
            "  x2 = 3.00\n"
            "Ограничения задачи:\n"
            "  c1: избыток 0.00, теневая цена 2.00\n"
            "  c2: избыток 2.00, теневая цена 0.00\n"
            "Минимум: obj = 6.00\n");
}

// One unit more on a binding row's right side: in a maximisation a <= row gains, a >= row loses;
// a minimisation turns both signs (glpsol's row marginals: 2 and -1, then -2 and 1).
TEST(LpAnswer, ShadowPricesHaveTheTextbooksSigns) {
  const std::vector<RowText> rows = {{"c1", {{"x", "1"}, {"y", "1"}}, RowType::LessEqual, "4"},
                                     {"c2", {{"x", "1"}}, RowType::GreaterEqual, "1"}};
  EXPECT_EQ(solvedAnswer(ModelOf(Sense::Maximize, {{"x", "1"}, {"y", "2"}}, rows).model()),
            "\n"
            "Переменные задачи:\n"
            "  x = 1.00\n"
            "  y = 3.00\n"
            "Ограничения задачи:\n"
            "  c1: остаток 0.00, теневая цена 2.00\n"
            "  c2: избыток 0.00, теневая цена -1.00\n"
            "Максимум: obj = 7.00\n");
  EXPECT_EQ(solvedAnswer(ModelOf(Sense::Minimize, {{"x", "-1"}, {"y", "-2"}}, rows).model()),
            "\n"
            "Переменные задачи:\n"
            "  x = 1.00\n"
            "  y = 3.00\n"
            "Ограничения задачи:\n"
            "  c1: остаток 0.00, теневая цена -2.00\n"
            "  c2: избыток 0.00, теневая цена 1.00\n"
            "Минимум: obj = -7.00\n");
}

// Final tableaux worked by hand from the LPs' tableaux (B^-1 of the optimal basis). The minimise
// example's is the float run's last one; its = row's price is the difference of its halves'.
// The second LP, x = 1 + x', moves 4 into the objective's constant; glpsol gives its values and
// row marginals as 1.33333, 1.66667, 0.666667 and 9.33333.
TEST(LpAnswer, AnExactRunAnswersInFractions) {
  const ModelOf minimise = minimiseExample();
  const ExactTableau minimiseLast = exactTableauOf({{"0", "0", "0", "1", "1", "0", "0"},
                                                    {"1", "0", "0", "0", "0", "0", "1"},
                                                    {"0", "1", "1", "0", "-1", "0", "-1"},
                                                    {"0", "0", "1", "0", "-2", "1", "-1"}},
                                                   {"0", "3", "2", "1"}, {3, 0, 1, 5},
                                                   {"0", "0", "1", "0", "3", "0", "1"}, "-12");
  EXPECT_EQ(exactAnswer(minimise.model(), minimiseLast),
            "\n"
            "Переменные задачи:\n"
            "  x = 3\n"
            "  y = 2\n"
            "  z = 0\n"
            "Ограничения задачи:\n"
            "  total: теневая цена 3\n"
            "  quality: избыток 1, теневая цена 0\n"
            "Минимум: cost = 12\n");
  const ModelOf thirds(Sense::Minimize, {{"x", "4"}, {"y", "3"}},
                       {{"c1", {{"x", "2"}, {"y", "1"}}, RowType::GreaterEqual, "4"},
                        {"c2", {{"x", "1"}, {"y", "2"}}, RowType::GreaterEqual, "4"}},
                       {{"x", "1"}});
  const ExactTableau thirdsLast =
      exactTableauOf({{"1", "0", "-2/3", "1/3"}, {"0", "1", "1/3", "-2/3"}}, {"1/3", "4/3"}, {0, 1},
                     {"0", "0", "5/3", "2/3"}, "-16/3");
  EXPECT_EQ(exactAnswer(thirds.model(), thirdsLast),
            "\n"
            "Переменные задачи:\n"
            "  x = 4/3\n"
            "  y = 4/3\n"
            "Ограничения задачи:\n"
            "  c1: избыток 0, теневая цена 5/3\n"
            "  c2: избыток 0, теневая цена 2/3\n"
            "Минимум: obj = 28/3\n");
}

TEST(LpAnswer, WithoutAnOptimumItSaysWhy) {
  const ModelOf max(Sense::Maximize, {{"x", "1"}}, {});
  const ModelOf min(Sense::Minimize, {{"x", "-1"}}, {});
  const Tableau last = tableauOf({}, {}, {}, {-1});
  EXPECT_EQ(answer(max.model(), last, Verdict::RegionUnbounded),
            "\nОптимума нет: целевая функция obj не ограничена сверху.\n");
  EXPECT_EQ(answer(min.model(), last, Verdict::RegionUnbounded),
            "\nОптимума нет: целевая функция obj не ограничена снизу.\n");
  EXPECT_EQ(answer(min.model(), last, Verdict::RegionEmpty),
            "\nОптимума нет: у задачи нет допустимых решений.\n");
  EXPECT_EQ(answer(max.model(), last, std::nullopt, 7),
            "\nОтвета нет: предел проходов (7) исчерпан до вердикта.\n");
}

}  // namespace
}  // namespace dsimplex
