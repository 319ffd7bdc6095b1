// The report's texts on standard output in both languages: the Russian as Windows-1251 bytes (one
// byte a character, which the table layout counts on) with the readable text above it, the
// English in ASCII, each label as wide as its Russian. Messages are in messages/messages.h.
#pragma once

#include <string_view>

#include "common/limits.h"
#include "messages/language.h"

namespace dsimplex::texts {

// "*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***\n\n"
inline constexpr Wording kBanner = {
    "*** \xC4\xC2\xCE\xC9\xD1\xD2\xC2\xC5\xCD\xCD\xDB\xC9 "
    "\xD1\xC8\xCC\xCF\xCB\xC5\xCA\xD1-\xCC\xC5\xD2\xCE\xC4 ***\n\n",
    "*** DUAL SIMPLEX METHOD ***\n\n"};

// "Опорный план оптимальный"
inline constexpr Wording kPlanOptimal = {
    "\xCE\xEF\xEE\xF0\xED\xFB\xE9 \xEF\xEB\xE0\xED \xEE\xEF\xF2\xE8\xEC\xE0\xEB\xFC\xED\xFB\xE9",
    "The basic solution is optimal"};
// "Область допустимых решений разомкнутая"
inline constexpr Wording kRegionUnbounded = {
    "\xCE\xE1\xEB\xE0\xF1\xF2\xFC \xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xFB\xF5 "
    "\xF0\xE5\xF8\xE5\xED\xE8\xE9 \xF0\xE0\xE7\xEE\xEC\xEA\xED\xF3\xF2\xE0\xFF",
    "The feasible region is unbounded"};
// "Область допустимых решений пустая"
inline constexpr Wording kRegionEmpty = {
    "\xCE\xE1\xEB\xE0\xF1\xF2\xFC \xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xFB\xF5 "
    "\xF0\xE5\xF8\xE5\xED\xE8\xE9 \xEF\xF3\xF1\xF2\xE0\xFF",
    "The feasible region is empty"};

// Full table: "Баз.|       |       |"
inline constexpr Wording kCostLineHead = {"\xC1\xE0\xE7.|       |       |",
                                          "Bas.|       |       |"};
// Full table: "\nпер.|  Ci   |  Bi   |"
inline constexpr Wording kLabelLineHead = {"\n\xEF\xE5\xF0.|  Ci   |  Bi   |",
                                           "\nvar.|  Ci   |  Bi   |"};
inline constexpr std::string_view kNameLineHead = "    |       |       |";
inline constexpr std::string_view kObjectiveLineHead = " Z  |  ---  |";
// Compact table: "БvС>|"
inline constexpr Wording kCompactHeaderHead = {"\xC1v\xD1>|", "BvN>|"};
inline constexpr std::string_view kCompactHeaderTail = "  Bi   |\n";
inline constexpr std::string_view kCompactObjectiveHead = " Z  |";
// The exact tables' row labels alone, since their column widens with the basis's names:
// "Баз.", "пер." and "БvС>".
inline constexpr Wording kCostLineLabel = {"\xC1\xE0\xE7.", "Bas."};
inline constexpr Wording kLabelLineLabel = {"\xEF\xE5\xF0.", "var."};
inline constexpr Wording kCompactCornerLabel = {"\xC1v\xD1>", "BvN>"};

// "Разрешающий столбец:"
inline constexpr Wording kPivotColumnLabel = {
    "\xD0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE8\xE9 \xF1\xF2\xEE\xEB\xE1\xE5\xF6:", "Pivot column:"};
// "Разрешающая строка: "
inline constexpr Wording kPivotRowLabel = {
    "\xD0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0: ", "Pivot row:   "};

// The LP input's column map, printed before the banner.
// "Столбцы таблицы:\n"
inline constexpr Wording kColumnMapHead = {
    "\xD1\xF2\xEE\xEB\xE1\xF6\xFB \xF2\xE0\xE1\xEB\xE8\xF6\xFB:\n", "Tableau columns:\n"};
// "остаток строки "
inline constexpr Wording kSlackOfRow = {"\xEE\xF1\xF2\xE0\xF2\xEE\xEA \xF1\xF2\xF0\xEE\xEA\xE8 ",
                                        "slack of row "};
// "избыток строки "
inline constexpr Wording kSurplusOfRow = {"\xE8\xE7\xE1\xFB\xF2\xEE\xEA \xF1\xF2\xF0\xEE\xEA\xE8 ",
                                          "surplus of row "};
// ", записанной как <="
inline constexpr Wording kWrittenAsLessEqual = {
    ", \xE7\xE0\xEF\xE8\xF1\xE0\xED\xED\xEE\xE9 \xEA\xE0\xEA <=", ", written as <="};
// ", записанной как >="
inline constexpr Wording kWrittenAsGreaterEqual = {
    ", \xE7\xE0\xEF\xE8\xF1\xE0\xED\xED\xEE\xE9 \xEA\xE0\xEA >=", ", written as >="};
// "остаток верхней границы "
inline constexpr Wording kSlackOfUpperBound = {
    "\xEE\xF1\xF2\xE0\xF2\xEE\xEA \xE2\xE5\xF0\xF5\xED\xE5\xE9 \xE3\xF0\xE0\xED\xE8\xF6\xFB ",
    "slack of the upper bound of "};
// " (постоянная, без столбца)"
inline constexpr Wording kConstantNoColumn = {
    " (\xEF\xEE\xF1\xF2\xEE\xFF\xED\xED\xE0\xFF, \xE1\xE5\xE7 \xF1\xF2\xEE\xEB\xE1\xF6\xE0)",
    " (a constant, no column)"};
// "Целевая функция: "
inline constexpr Wording kObjectiveIs = {
    "\xD6\xE5\xEB\xE5\xE2\xE0\xFF \xF4\xF3\xED\xEA\xF6\xE8\xFF: ", "Objective: "};

// The LP input's answer, printed after the verdict.
// "Переменные задачи:\n"
inline constexpr Wording kVariablesHead = {
    "\xCF\xE5\xF0\xE5\xEC\xE5\xED\xED\xFB\xE5 \xE7\xE0\xE4\xE0\xF7\xE8:\n", "Variables:\n"};
// "Ограничения задачи:\n"
inline constexpr Wording kRowsHead = {
    "\xCE\xE3\xF0\xE0\xED\xE8\xF7\xE5\xED\xE8\xFF \xE7\xE0\xE4\xE0\xF7\xE8:\n", "Rows:\n"};
// ": остаток "
inline constexpr Wording kSlack = {": \xEE\xF1\xF2\xE0\xF2\xEE\xEA ", ": slack "};
// ": избыток "
inline constexpr Wording kSurplus = {": \xE8\xE7\xE1\xFB\xF2\xEE\xEA ", ": surplus "};
// ", теневая цена "
inline constexpr Wording kShadowPriceAfter = {", \xF2\xE5\xED\xE5\xE2\xE0\xFF \xF6\xE5\xED\xE0 ",
                                              ", shadow price "};
// ": теневая цена "
inline constexpr Wording kShadowPrice = {": \xF2\xE5\xED\xE5\xE2\xE0\xFF \xF6\xE5\xED\xE0 ",
                                         ": shadow price "};
// "Максимум: "
inline constexpr Wording kMaximum = {"\xCC\xE0\xEA\xF1\xE8\xEC\xF3\xEC: ", "Maximum: "};
// "Минимум: "
inline constexpr Wording kMinimum = {"\xCC\xE8\xED\xE8\xEC\xF3\xEC: ", "Minimum: "};
// "Оптимума нет: целевая функция "
inline constexpr Wording kNoOptimumObjective = {
    "\xCE\xEF\xF2\xE8\xEC\xF3\xEC\xE0 \xED\xE5\xF2: \xF6\xE5\xEB\xE5\xE2\xE0\xFF "
    "\xF4\xF3\xED\xEA\xF6\xE8\xFF ",
    "No optimum: the objective "};
// " не ограничена сверху.\n"
inline constexpr Wording kUnboundedAbove = {
    " \xED\xE5 \xEE\xE3\xF0\xE0\xED\xE8\xF7\xE5\xED\xE0 \xF1\xE2\xE5\xF0\xF5\xF3.\n",
    " is unbounded above.\n"};
// " не ограничена снизу.\n"
inline constexpr Wording kUnboundedBelow = {
    " \xED\xE5 \xEE\xE3\xF0\xE0\xED\xE8\xF7\xE5\xED\xE0 \xF1\xED\xE8\xE7\xF3.\n",
    " is unbounded below.\n"};
// "Оптимума нет: у задачи нет допустимых решений.\n"
inline constexpr Wording kNoFeasibleSolution = {
    "\xCE\xEF\xF2\xE8\xEC\xF3\xEC\xE0 \xED\xE5\xF2: \xF3 \xE7\xE0\xE4\xE0\xF7\xE8 \xED\xE5\xF2 "
    "\xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xFB\xF5 \xF0\xE5\xF8\xE5\xED\xE8\xE9.\n",
    "No optimum: the problem has no feasible solution.\n"};
// "Ответа нет: предел проходов ("
inline constexpr Wording kNoAnswerPassLimit = {
    "\xCE\xF2\xE2\xE5\xF2\xE0 \xED\xE5\xF2: \xEF\xF0\xE5\xE4\xE5\xEB "
    "\xEF\xF0\xEE\xF5\xEE\xE4\xEE\xE2 (",
    "No answer: the pass limit ("};
// ") исчерпан до вердикта.\n"
inline constexpr Wording kPassLimitRanOut = {
    ") \xE8\xF1\xF7\xE5\xF0\xEF\xE0\xED \xE4\xEE \xE2\xE5\xF0\xE4\xE8\xEA\xF2\xE0.\n",
    ") ran out before a verdict.\n"};

// A float run's LP answer where the check found its verdict wrong, or its optimum not the
// problem's: the line before the right answer, the likely cause between its head and its tail.
// "Проверка в точной арифметике: метод в одинарной точности закончил иначе ("
inline constexpr Wording kDecidedOtherwiseHead = {
    "\xCF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 \xE2 \xF2\xEE\xF7\xED\xEE\xE9 \xE0\xF0\xE8\xF4\xEC\xE5"
    "\xF2\xE8\xEA\xE5: \xEC\xE5\xF2\xEE\xE4 \xE2 \xEE\xE4\xE8\xED\xE0\xF0\xED\xEE\xE9 \xF2"
    "\xEE\xF7\xED\xEE\xF1\xF2\xE8 \xE7\xE0\xEA\xEE\xED\xF7\xE8\xEB \xE8\xED\xE0\xF7\xE5 (",
    "Check in exact arithmetic: the method in single precision ended otherwise ("};
// "Проверка в точной арифметике: метод в одинарной точности остановился не в оптимуме ("
inline constexpr Wording kNotOptimumHead = {
    "\xCF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 \xE2 \xF2\xEE\xF7\xED\xEE\xE9 \xE0\xF0\xE8\xF4\xEC\xE5"
    "\xF2\xE8\xEA\xE5: \xEC\xE5\xF2\xEE\xE4 \xE2 \xEE\xE4\xE8\xED\xE0\xF0\xED\xEE\xE9 \xF2"
    "\xEE\xF7\xED\xEE\xF1\xF2\xE8 \xEE\xF1\xF2\xE0\xED\xEE\xE2\xE8\xEB\xF1\xFF \xED\xE5 \xE2 "
    "\xEE\xEF\xF2\xE8\xEC\xF3\xEC\xE5 (",
    "Check in exact arithmetic: the method in single precision stopped short of the optimum ("};
// "); ответ задачи в числах, как они записаны:\n"
inline constexpr Wording kDecidedOtherwiseTail = {
    "); \xEE\xF2\xE2\xE5\xF2 \xE7\xE0\xE4\xE0\xF7\xE8 \xE2 \xF7\xE8\xF1\xEB\xE0\xF5, \xEA\xE0"
    "\xEA \xEE\xED\xE8 \xE7\xE0\xEF\xE8\xF1\xE0\xED\xFB:\n",
    "); the problem's answer in its numbers, as they are written:\n"};
// "начальный базис не единичный"
inline constexpr Wording kCauseStartNotUnit = {
    "\xED\xE0\xF7\xE0\xEB\xFC\xED\xFB\xE9 \xE1\xE0\xE7\xE8\xF1 \xED\xE5 \xE5\xE4\xE8\xED\xE8"
    "\xF7\xED\xFB\xE9",
    "the starting basis is not a unit basis"};
// "числа вышли за пределы одинарной точности"
inline constexpr Wording kCauseOverflow = {
    "\xF7\xE8\xF1\xEB\xE0 \xE2\xFB\xF8\xEB\xE8 \xE7\xE0 \xEF\xF0\xE5\xE4\xE5\xEB\xFB \xEE\xE4"
    "\xE8\xED\xE0\xF0\xED\xEE\xE9 \xF2\xEE\xF7\xED\xEE\xF1\xF2\xE8",
    "numbers went beyond single precision"};
// "тест отношений пропустил кандидатов за пределом 1000000"
inline constexpr Wording kCauseRatioLimit = {
    "\xF2\xE5\xF1\xF2 \xEE\xF2\xED\xEE\xF8\xE5\xED\xE8\xE9 \xEF\xF0\xEE\xEF\xF3\xF1\xF2\xE8"
    "\xEB \xEA\xE0\xED\xE4\xE8\xE4\xE0\xF2\xEE\xE2 \xE7\xE0 \xEF\xF0\xE5\xE4\xE5\xEB\xEE\xEC "
    "1000000",
    "the ratio test passed over candidates beyond 1000000"};
static_assert(kRatioLimit == 1000000.0f);
// "вердикт опирается на остаток округления"
inline constexpr Wording kCauseVerdictResidue = {
    "\xE2\xE5\xF0\xE4\xE8\xEA\xF2 \xEE\xEF\xE8\xF0\xE0\xE5\xF2\xF1\xFF \xED\xE0 \xEE\xF1\xF2"
    "\xE0\xF2\xEE\xEA \xEE\xEA\xF0\xF3\xE3\xEB\xE5\xED\xE8\xFF",
    "the verdict rests on a rounding residue"};
// "ведущий элемент печатается как 0.00"
inline constexpr Wording kCauseTinyPivot = {
    "\xE2\xE5\xE4\xF3\xF9\xE8\xE9 \xFD\xEB\xE5\xEC\xE5\xED\xF2 \xEF\xE5\xF7\xE0\xF2\xE0\xE5"
    "\xF2\xF1\xFF \xEA\xE0\xEA 0.00",
    "a pivot element prints as 0.00"};
// "накопились ошибки округления"
inline constexpr Wording kCauseRounding = {
    "\xED\xE0\xEA\xEE\xEF\xE8\xEB\xE8\xF1\xFC \xEE\xF8\xE8\xE1\xEA\xE8 \xEE\xEA\xF0\xF3\xE3"
    "\xEB\xE5\xED\xE8\xFF",
    "rounding errors accumulated"};

}  // namespace dsimplex::texts
