// The texts of the check of a student's work on standard output in both languages, as the
// report's own texts are (report/texts.h): Windows-1251 Russian with the readable text above it,
// and English.
#pragma once

#include <string_view>

#include "messages/language.h"

namespace dsimplex::work_texts {

// "Проверка работы"
inline constexpr Wording kCheckHead = {"\xCF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 \xF0\xE0\xE1\xEE\xF2\xFB",
                                       "Check of the work"};
// "Шаг "
inline constexpr Wording kStep = {"\xD8\xE0\xE3 ", "Step "};
// "Шаг 0 (таблица [0] и задача): "
inline constexpr Wording kStartStep = {
    "\xD8\xE0\xE3 0 (\xF2\xE0\xE1\xEB\xE8\xF6\xE0 [0] \xE8 \xE7\xE0\xE4\xE0\xF7\xE0): ",
    "Step 0 (tableau [0] and the problem): "};
// "верно"
inline constexpr Wording kRight = {"\xE2\xE5\xF0\xED\xEE", "right"};
// "ошибка"
inline constexpr Wording kSlip = {"\xEE\xF8\xE8\xE1\xEA\xE0", "slip"};
// "Таблица "
inline constexpr Wording kTableau = {"\xD2\xE0\xE1\xEB\xE8\xF6\xE0 ", "Tableau "};
// ", строка "
inline constexpr Wording kRow = {", \xF1\xF2\xF0\xEE\xEA\xE0 ", ", row "};
// ", столбец "
inline constexpr Wording kColumn = {", \xF1\xF2\xEE\xEB\xE1\xE5\xF6 ", ", column "};
// ": написано "
inline constexpr Wording kWritten = {": \xED\xE0\xEF\xE8\xF1\xE0\xED\xEE ", ": written "};
// ", верно "
inline constexpr Wording kRightValue = {", \xE2\xE5\xF0\xED\xEE ", ", right "};
// ": не заполнено, верно "
inline constexpr Wording kNotFilled = {
    ": \xED\xE5 \xE7\xE0\xEF\xEE\xEB\xED\xE5\xED\xEE, \xE2\xE5\xF0\xED\xEE ",
    ": not filled in, right "};
// " (по задаче)"
inline constexpr Wording kFromProblem = {" (\xEF\xEE \xE7\xE0\xE4\xE0\xF7\xE5)",
                                         " (from the problem)"};
// " (цена базисной переменной)"
inline constexpr Wording kCostOfBasic = {
    " (\xF6\xE5\xED\xE0 \xE1\xE0\xE7\xE8\xF1\xED\xEE\xE9 \xEF\xE5\xF0\xE5\xEC\xE5\xED\xED\xEE\xE9)",
    " (the cost of the basic variable)"};
// "строка "
inline constexpr Wording kRowWord = {"\xF1\xF2\xF0\xEE\xEA\xE0 ", "row "};
// "строка Z"
inline constexpr Wording kZRowWord = {"\xF1\xF2\xF0\xEE\xEA\xE0 Z", "row Z"};
// "  Разрешающий элемент таблицы "
inline constexpr Wording kPivotHead = {
    "  \xD0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE8\xE9 \xFD\xEB\xE5\xEC\xE5\xED\xF2 "
    "\xF2\xE0\xE1\xEB\xE8\xF6\xFB ",
    "  Pivot element of tableau "};
// "  Отмечен разрешающим элемент таблицы "
inline constexpr Wording kMarkedHead = {
    "  \xCE\xF2\xEC\xE5\xF7\xE5\xED \xF0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE8\xEC "
    "\xFD\xEB\xE5\xEC\xE5\xED\xF2 \xF2\xE0\xE1\xEB\xE8\xF6\xFB ",
    "  Marked as the pivot: the element of tableau "};
// ", а базис меняется в другом месте"
inline constexpr Wording kMarkedTail = {
    ", \xE0 \xE1\xE0\xE7\xE8\xF1 \xEC\xE5\xED\xFF\xE5\xF2\xF1\xFF \xE2 \xE4\xF0\xF3\xE3\xEE\xEC "
    "\xEC\xE5\xF1\xF2\xE5",
    ", but the basis changes elsewhere"};
// ": он равен 0"
inline constexpr Wording kZeroPivot = {": \xEE\xED \xF0\xE0\xE2\xE5\xED 0", ": it is 0"};
// "; правило двойственного метода выбирает строку "
inline constexpr Wording kRuleDual = {
    "; \xEF\xF0\xE0\xE2\xE8\xEB\xEE \xE4\xE2\xEE\xE9\xF1\xF2\xE2\xE5\xED\xED\xEE\xE3\xEE "
    "\xEC\xE5\xF2\xEE\xE4\xE0 \xE2\xFB\xE1\xE8\xF0\xE0\xE5\xF2 \xF1\xF2\xF0\xEE\xEA\xF3 ",
    "; the dual method's rule takes row "};
// "; правило прямого метода выбирает столбец "
inline constexpr Wording kRulePrimal = {
    "; \xEF\xF0\xE0\xE2\xE8\xEB\xEE \xEF\xF0\xFF\xEC\xEE\xE3\xEE \xEC\xE5\xF2\xEE\xE4\xE0 "
    "\xE2\xFB\xE1\xE8\xF0\xE0\xE5\xF2 \xF1\xF2\xEE\xEB\xE1\xE5\xF6 ",
    "; the primal method's rule takes column "};
// " (наименьшее Bi = "
inline constexpr Wording kMostNegativeBi = {" (\xED\xE0\xE8\xEC\xE5\xED\xFC\xF8\xE5\xE5 Bi = ",
                                            " (the least Bi = "};
// " (наибольшее отношение "
inline constexpr Wording kLargestRatio = {
    " (\xED\xE0\xE8\xE1\xEE\xEB\xFC\xF8\xE5\xE5 \xEE\xF2\xED\xEE\xF8\xE5\xED\xE8\xE5 ",
    " (the largest ratio "};
// " (наименьшая оценка "
inline constexpr Wording kMostNegativeDelta = {
    " (\xED\xE0\xE8\xEC\xE5\xED\xFC\xF8\xE0\xFF \xEE\xF6\xE5\xED\xEA\xE0 ",
    " (the least evaluation "};
// " (наименьшее отношение "
inline constexpr Wording kSmallestRatio = {
    " (\xED\xE0\xE8\xEC\xE5\xED\xFC\xF8\xE5\xE5 \xEE\xF2\xED\xEE\xF8\xE5\xED\xE8\xE5 ",
    " (the least ratio "};
// " и столбец "
inline constexpr Wording kAndColumn = {" \xE8 \xF1\xF2\xEE\xEB\xE1\xE5\xF6 ", " and column "};
// " и строку "
inline constexpr Wording kAndRow = {" \xE8 \xF1\xF2\xF0\xEE\xEA\xF3 ", " and row "};
// "; метод здесь останавливается: "
inline constexpr Wording kMethodStops = {
    "; \xEC\xE5\xF2\xEE\xE4 \xE7\xE4\xE5\xF1\xFC "
    "\xEE\xF1\xF2\xE0\xED\xE0\xE2\xEB\xE8\xE2\xE0\xE5\xF2\xF1\xFF: ",
    "; the method stops here: "};
// "  Замечание: выбор равноценен правилу; программа берёт строку "
inline constexpr Wording kTieNote = {
    "  \xC7\xE0\xEC\xE5\xF7\xE0\xED\xE8\xE5: \xE2\xFB\xE1\xEE\xF0 "
    "\xF0\xE0\xE2\xED\xEE\xF6\xE5\xED\xE5\xED \xEF\xF0\xE0\xE2\xE8\xEB\xF3; "
    "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xE1\xE5\xF0\xB8\xF2 \xF1\xF2\xF0\xEE\xEA\xF3 ",
    "  Note: the choice ties with the rule; the program takes row "};
// ": базис не получается заменой одной переменной"
inline constexpr Wording kBasisSlip = {
    ": \xE1\xE0\xE7\xE8\xF1 \xED\xE5 \xEF\xEE\xEB\xF3\xF7\xE0\xE5\xF2\xF1\xFF "
    "\xE7\xE0\xEC\xE5\xED\xEE\xE9 \xEE\xE4\xED\xEE\xE9 \xEF\xE5\xF0\xE5\xEC\xE5\xED\xED\xEE\xE9",
    ": the basis does not come from replacing one variable"};
// ": не все базисные переменные названы"
inline constexpr Wording kUnnamedSlip = {
    ": \xED\xE5 \xE2\xF1\xE5 \xE1\xE0\xE7\xE8\xF1\xED\xFB\xE5 "
    "\xEF\xE5\xF0\xE5\xEC\xE5\xED\xED\xFB\xE5 \xED\xE0\xE7\xE2\xE0\xED\xFB",
    ": not every basic variable is named"};
// ": строк "
inline constexpr Wording kShapeRows = {": \xF1\xF2\xF0\xEE\xEA ", ": rows "};
// ", а должно быть "
inline constexpr Wording kShapeRowsTail = {", \xE0 \xE4\xEE\xEB\xE6\xED\xEE \xE1\xFB\xF2\xFC ",
                                           ", but there must be "};
// " не показан, а он не базисный"
inline constexpr Wording kShapeColumn = {
    " \xED\xE5 \xEF\xEE\xEA\xE0\xE7\xE0\xED, \xE0 \xEE\xED \xED\xE5 "
    "\xE1\xE0\xE7\xE8\xF1\xED\xFB\xE9",
    " is not shown, but it is not basic"};
// "  Вывод в работе неверен: "
inline constexpr Wording kVerdictSlip = {
    "  \xC2\xFB\xE2\xEE\xE4 \xE2 \xF0\xE0\xE1\xEE\xF2\xE5 \xED\xE5\xE2\xE5\xF0\xE5\xED: ",
    "  The work's conclusion is wrong: "};
// "метод продолжает"
inline constexpr Wording kVerdictGoesOn = {
    "\xEC\xE5\xF2\xEE\xE4 \xEF\xF0\xEE\xE4\xEE\xEB\xE6\xE0\xE5\xF2", "the method goes on"};
// "  ... и ещё "
inline constexpr Wording kMore = {"  ... \xE8 \xE5\xF9\xB8 ", "  ... and another "};
// "Итог: таблиц "
inline constexpr Wording kSummary = {"\xC8\xF2\xEE\xE3: \xF2\xE0\xE1\xEB\xE8\xF6 ",
                                     "Summary: tableaux "};
// ", шагов "
inline constexpr Wording kSteps = {", \xF8\xE0\xE3\xEE\xE2 ", ", steps "};
// "; верно "
inline constexpr Wording kRightCount = {"; \xE2\xE5\xF0\xED\xEE ", "; right "};
// ", с ошибкой "
inline constexpr Wording kSlipCount = {", \xF1 \xEE\xF8\xE8\xE1\xEA\xEE\xE9 ", ", wrong "};
// "Работа верна и закончена: "
inline constexpr Wording kFinished = {
    "\xD0\xE0\xE1\xEE\xF2\xE0 \xE2\xE5\xF0\xED\xE0 \xE8 \xE7\xE0\xEA\xEE\xED\xF7\xE5\xED\xE0: ",
    "The work is right and finished: "};
// "Работа верна, но не закончена; следующий разрешающий элемент: строка "
inline constexpr Wording kUnfinished = {
    "\xD0\xE0\xE1\xEE\xF2\xE0 \xE2\xE5\xF0\xED\xE0, \xED\xEE \xED\xE5 "
    "\xE7\xE0\xEA\xEE\xED\xF7\xE5\xED\xE0; \xF1\xEB\xE5\xE4\xF3\xFE\xF9\xE8\xE9 "
    "\xF0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE8\xE9 \xFD\xEB\xE5\xEC\xE5\xED\xF2: "
    "\xF1\xF2\xF0\xEE\xEA\xE0 ",
    "The work is right but not finished; the next pivot element: row "};
// "Проверка прервана: числа слишком велики; проверено шагов "
inline constexpr Wording kOverBudget = {
    "\xCF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0: \xF7\xE8\xF1\xEB\xE0 "
    "\xF1\xEB\xE8\xF8\xEA\xEE\xEC \xE2\xE5\xEB\xE8\xEA\xE8; \xEF\xF0\xEE\xE2\xE5\xF0\xE5\xED\xEE "
    "\xF8\xE0\xE3\xEE\xE2 ",
    "The check stopped: the numbers are too large; steps checked "};

// "  Замечание: этот элемент выбран по округлённым числам работы, а не по точным"
inline constexpr Wording kRoundedNote = {
    "  \xC7\xE0\xEC\xE5\xF7\xE0\xED\xE8\xE5: \xFD\xF2\xEE\xF2 \xFD\xEB\xE5\xEC\xE5\xED\xF2 "
    "\xE2\xFB\xE1\xF0\xE0\xED \xEF\xEE \xEE\xEA\xF0\xF3\xE3\xEB\xB8\xED\xED\xFB\xEC "
    "\xF7\xE8\xF1\xEB\xE0\xEC \xF0\xE0\xE1\xEE\xF2\xFB, \xE0 \xED\xE5 \xEF\xEE "
    "\xF2\xEE\xF7\xED\xFB\xEC",
    "  Note: this element was chosen by the work's rounded numbers, not by the exact ones"};

// "не заполнено"
inline constexpr Wording kUnfilledStep = {"\xED\xE5 \xE7\xE0\xEF\xEE\xEB\xED\xE5\xED\xEE",
                                          "not filled in"};

// " (по базису таблицы)"
inline constexpr Wording kFromBasis = {
    " (\xEF\xEE \xE1\xE0\xE7\xE8\xF1\xF3 \xF2\xE0\xE1\xEB\xE8\xF6\xFB)",
    " (from the tableau's basis)"};

// "  Замечание: строка Z записана как c - z (оценки с обратным знаком); проверка ведётся в этом
// виде"
inline constexpr Wording kOppositeNote = {
    "  \xC7\xE0\xEC\xE5\xF7\xE0\xED\xE8\xE5: \xF1\xF2\xF0\xEE\xEA\xE0 Z "
    "\xE7\xE0\xEF\xE8\xF1\xE0\xED\xE0 \xEA\xE0\xEA c - z (\xEE\xF6\xE5\xED\xEA\xE8 \xF1 "
    "\xEE\xE1\xF0\xE0\xF2\xED\xFB\xEC \xE7\xED\xE0\xEA\xEE\xEC); \xEF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 "
    "\xE2\xE5\xE4\xB8\xF2\xF1\xFF \xE2 \xFD\xF2\xEE\xEC \xE2\xE8\xE4\xE5",
    "  Note: row Z is written as c - z (the evaluations with the opposite sign); the check goes on "
    "in that form"};
// "  Замечание: задача записана как минимизация (Ci, Z и оценки с обратным знаком); проверка
// ведётся в этом виде"
inline constexpr Wording kMinimisationNote = {
    "  \xC7\xE0\xEC\xE5\xF7\xE0\xED\xE8\xE5: \xE7\xE0\xE4\xE0\xF7\xE0 "
    "\xE7\xE0\xEF\xE8\xF1\xE0\xED\xE0 \xEA\xE0\xEA \xEC\xE8\xED\xE8\xEC\xE8\xE7\xE0\xF6\xE8\xFF "
    "(Ci, Z \xE8 \xEE\xF6\xE5\xED\xEA\xE8 \xF1 \xEE\xE1\xF0\xE0\xF2\xED\xFB\xEC "
    "\xE7\xED\xE0\xEA\xEE\xEC); \xEF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 \xE2\xE5\xE4\xB8\xF2\xF1\xFF \xE2 "
    "\xFD\xF2\xEE\xEC \xE2\xE8\xE4\xE5",
    "  Note: the problem is written as a minimisation (Ci, Z and the evaluations with the opposite "
    "sign); the check goes on in that form"};
// ": строка Z с обратным знаком, а разрешающий столбец выбран по правилу для z - c"
inline constexpr Wording kOppositeSlip = {
    ": \xF1\xF2\xF0\xEE\xEA\xE0 Z \xF1 \xEE\xE1\xF0\xE0\xF2\xED\xFB\xEC \xE7\xED\xE0\xEA\xEE\xEC, "
    "\xE0 \xF0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE8\xE9 \xF1\xF2\xEE\xEB\xE1\xE5\xF6 "
    "\xE2\xFB\xE1\xF0\xE0\xED \xEF\xEE \xEF\xF0\xE0\xE2\xE8\xEB\xF3 \xE4\xEB\xFF z - c",
    ": row Z has the opposite sign, but the pivot column is chosen by the rule for z - c"};

// "  Ответ задачи, "
inline constexpr Wording kAnswerHead = {"  \xCE\xF2\xE2\xE5\xF2 \xE7\xE0\xE4\xE0\xF7\xE8, ",
                                        "  The problem's answer, "};

}  // namespace dsimplex::work_texts
