// Every message the program writes, each a whole template (see format.h): standard output's lines
// when nothing is solved, the lines on standard error, and the loader's refusals. The report's
// tables and verdicts are in report/texts.h.
#pragma once

#include <string>

#include "common/limits.h"
#include "messages/format.h"

namespace dsimplex::messages {

// Standard output, each followed by a line end, when there is no problem to solve.
inline constexpr Template<0> kMissingArgument = {"Missing argument", "Не задан аргумент"};
// The path is the one argument, and the full stop belongs to the template. kCannotOpen and
// kCannotOpenBecause word the same failure for standard error, where kPlainLine completes the
// line, so those two hold no full stop.
inline constexpr Template<1> kCannotOpenFile = {"Error open file {}.", "Ошибка открытия файла {}."};
/// The path, then one of the loader's refusals below.
inline constexpr Template<2> kFileRefused = {"Error in file {}: {}.", "Ошибка в файле {}: {}."};

// Standard output, for --help (followed by a line end) and --version (the version, then a line
// end). The help is the manual page's synopsis and options (dsimplex.1): keep the two alike.
inline constexpr Template<0> kHelp = {
    "usage: dsimplex [OPTION]... FILE\n"
    "Solves the linear program in FILE by the dual, then the primal simplex method, and\n"
    "prints every step. FILE is a problem file in simplex-tableau form, or with --lp a\n"
    "linear program in the CPLEX LP format.\n"
    "\n"
    "  --lp         read FILE as a linear program in the CPLEX LP format\n"
    "  --tableau    with --lp: print the problem file that the LP becomes, instead of\n"
    "               solving it\n"
    "  --exact      run the method in exact arithmetic on the numbers as written and\n"
    "               print every value as a fraction (10/3, -7/2)\n"
    "  --passes N   allow N passes (a whole number from 1) instead of 2 * rows + 1\n"
    "  --json       write the run as JSON Lines in UTF-8 instead of its text: a start\n"
    "               object, one object per report, an end object with the verdict,\n"
    "               the warnings and the check; a refusal as one error object\n"
    "  --check WORK\n"
    "               check the student's own tableaux in WORK against FILE, step by\n"
    "               step, in fractions; exit status 0 right and finished, 1 a slip,\n"
    "               2 right so far but unfinished\n"
    "  --template   print the starting tableau of FILE as a work to fill in for --check\n"
    "  --lang LANG  write everything in LANG, ru (Russian) or en (English); without it\n"
    "               the reports are Russian and the other messages English\n"
    "  --encoding ENCODING\n"
    "               write the text to a file or pipe in ENCODING, utf-8 or cp1251;\n"
    "               without it Windows-1251, or UTF-8 to a UTF-8 terminal\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the program's name and version and exit\n"
    "  --           end the options: the argument after it is FILE, even when it starts\n"
    "               with \"-\"\n"
    "\n"
    "After every run the program checks its verdict, X and Z against the problem as\n"
    "written, in exact arithmetic, and warns on standard error only when one is wrong,\n"
    "giving the right answer. With any option, a FILE or WORK of \"-\" is standard input\n"
    "(without options, dsimplex - opens a file named \"-\"). To page through a run:\n"
    "dsimplex --encoding utf-8 FILE | less",
    "вызов: dsimplex [ПАРАМЕТР]... ФАЙЛ\n"
    "Решает линейную задачу из ФАЙЛА двойственным, затем прямым симплекс-методом и\n"
    "печатает каждый шаг. ФАЙЛ — файл задачи в виде симплекс-таблицы или, с --lp,\n"
    "линейная задача в формате CPLEX LP.\n"
    "\n"
    "  --lp         читать ФАЙЛ как линейную задачу в формате CPLEX LP\n"
    "  --tableau    с --lp: напечатать файл задачи, в который превращается LP, вместо\n"
    "               её решения\n"
    "  --exact      вести метод в точной арифметике на числах, как они записаны, и\n"
    "               печатать каждое значение дробью (10/3, -7/2)\n"
    "  --passes N   разрешить N проходов (целое число от 1) вместо 2 * строки + 1\n"
    "  --json       писать ход решения как JSON Lines в UTF-8 вместо текста: начальный\n"
    "               объект, по объекту на отчёт, конечный объект с выводом,\n"
    "               предупреждениями и проверкой; отказ — одним объектом ошибки\n"
    "  --check РАБОТА\n"
    "               проверить собственные таблицы студента из РАБОТЫ по ФАЙЛУ, шаг за\n"
    "               шагом, в дробях; код выхода 0 — верно и закончено, 1 — ошибка,\n"
    "               2 — пока верно, но не закончено\n"
    "  --template   напечатать начальную таблицу ФАЙЛА как работу, которую заполняют\n"
    "               для --check\n"
    "  --lang ЯЗЫК  писать всё на ЯЗЫКЕ: ru (русский) или en (английский); без него\n"
    "               отчёты русские, а остальные сообщения английские\n"
    "  --encoding КОДИРОВКА\n"
    "               писать текст в файл или канал в КОДИРОВКЕ: utf-8 или cp1251; без\n"
    "               него Windows-1251, а терминалу в UTF-8 — UTF-8\n"
    "  -h, --help   напечатать эту справку и выйти\n"
    "  --version    напечатать имя и версию программы и выйти\n"
    "  --           конец параметров: аргумент после него — ФАЙЛ, даже если он\n"
    "               начинается с \"-\"\n"
    "\n"
    "После каждого решения программа проверяет свой вывод, X и Z по задаче, как она\n"
    "записана, в точной арифметике и предупреждает в стандартном потоке ошибок, только\n"
    "если что-то из них неверно, называя верный ответ. С любым параметром ФАЙЛ или\n"
    "РАБОТА \"-\" — это стандартный ввод (без параметров dsimplex - открывает файл\n"
    "с именем \"-\"). Чтобы листать вывод: dsimplex --encoding utf-8 ФАЙЛ | less"};
// The program's name reads the same in both languages.
inline constexpr Template<1> kVersion = {"dsimplex {}", "dsimplex {}"};

// The lines on standard error, whole.
inline constexpr Template<1> kPlainLine = {"dsimplex: {}\n", "dsimplex: {}\n"};
/// A result that may be wrong.
inline constexpr Template<1> kWarningLine = {"dsimplex: warning: {}\n",
                                             "dsimplex: предупреждение: {}\n"};
/// Information.
inline constexpr Template<1> kNoteLine = {"dsimplex: note: {}\n", "dsimplex: замечание: {}\n"};

// What goes into the bare line.
/// After kMissingArgument.
inline constexpr Template<0> kUsage = {"usage: dsimplex PROBLEM-FILE",
                                       "вызов: dsimplex ФАЙЛ-ЗАДАЧИ"};
// Goes into kPlainLine, which brings the "dsimplex: " in front and the line end behind; a line end
// written here as well would leave an empty line on standard error.
inline constexpr Template<0> kCannotWriteOutput = {"cannot write to standard output",
                                                   "не удаётся писать в стандартный вывод"};
// Takes the path alone. The number of places is part of the template's type, so passing the
// system's reason here too stops the build at format's static_assert; a message with a reason uses
// kCannotOpenBecause.
inline constexpr Template<1> kCannotOpen = {"cannot open {}", "не удаётся открыть {}"};
/// The path, then the system's reason.
inline constexpr Template<2> kCannotOpenBecause = {"cannot open {}: {}",
                                                   "не удаётся открыть {}: {}"};

// A command line that is refused: the reason, then kOptionsUsage and kTryHelp.
inline constexpr Template<0> kOptionsUsage = {"usage: dsimplex [OPTION]... FILE",
                                              "вызов: dsimplex [ПАРАМЕТР]... ФАЙЛ"};
// Template accepts the Latin "dsimplex --help" in the Russian text because Cyrillic words stand
// beside it; a Russian text of Latin words alone passes only when it equals the English.
inline constexpr Template<0> kTryHelp = {"try dsimplex --help for the options",
                                         "список параметров: dsimplex --help"};
// The option goes in as the user typed it. format does not look for places inside an argument, so
// an option typed as "--{}" is printed just so and takes no other argument's text.
inline constexpr Template<1> kUnknownOption = {"unknown option {}", "неизвестный параметр {}"};
// By kHelp the options with a value are --passes, --check, --lang and --encoding. The Russian
// sentence is built so that the option's name needs no ending of its own.
inline constexpr Template<1> kOptionNeedsValue = {"option {} needs a value",
                                                  "параметру {} нужно значение"};
// The counterpart of kOptionNeedsValue, for the options that kHelp lists without a value, such as
// --lp or --exact. An option that gains or loses its value moves from one message to the other,
// and its line in kHelp changes too.
inline constexpr Template<1> kOptionTakesNoValue = {"option {} takes no value",
                                                    "параметр {} не принимает значения"};
// The upper end is 2^63 - 1, the largest signed 64-bit integer, so by this wording 0, a negative
// number, 2.5 and 9223372036854775808 are all outside. The number is spelled out in both languages
// and must be changed in both.
inline constexpr Template<1> kBadPassCount = {
    "the number of passes must be a whole number from 1 to 9223372036854775807, not \"{}\"",
    "число проходов задаётся целым числом от 1 до 9223372036854775807, а не \"{}\""};
// The two codes are those that kHelp gives for --lang. A further language would take more than a
// new code here: Template holds exactly two texts, and Language has two values.
inline constexpr Template<1> kBadLanguage = {"the language must be ru or en, not \"{}\"",
                                             "язык задаётся как ru или en, а не \"{}\""};
// The names must stay as kHelp spells them for --encoding, since the user copies them from either
// place; "cp1251" is the option's word for what the help otherwise calls Windows-1251.
inline constexpr Template<1> kBadEncoding = {
    "the encoding must be utf-8 or cp1251, not \"{}\"",
    "кодировка задаётся как utf-8 или cp1251, а не \"{}\""};
// Names cp1251 alone as the clash: --encoding utf-8 beside --json asks for what --json does
// anyway, so this text has nothing to say against it.
inline constexpr Template<0> kJsonIsUtf8 = {
    "option --json writes UTF-8 and does not combine with --encoding cp1251",
    "параметр --json пишет UTF-8 и не сочетается с --encoding cp1251"};
// --tableau prints the problem file that an LP becomes. Without --lp the input is a problem file
// already, and there is no such step whose result could be printed.
inline constexpr Template<0> kTableauWithoutLp = {
    "option --tableau is valid only with --lp",
    "параметр --tableau действует только вместе с --lp"};
// The pair of --check and --template is named here and not in kTemplateAlone, while --json is
// named there and not here. A change in which options may stand together has to reach the right
// one of the two lists, and kHelp where it describes them.
inline constexpr Template<0> kCheckAlone = {
    "option --check does not combine with --tableau, --passes or --template",
    "параметр --check не сочетается с --tableau, --passes и --template"};
// Standard input is one stream that is read through once, so WORK and FILE cannot both come from
// it. The words WORK and FILE are the ones kHelp uses, in each language its own.
inline constexpr Template<0> kOneStandardInput = {
    "with --check, at most one of WORK and FILE can be \"-\", standard input",
    "с --check стандартным вводом, \"-\", может быть только одно из двух: РАБОТА или ФАЙЛ"};
// The evaluation row is not among the items of a problem file: it is computed from the costs and
// the rows. Its numbers can therefore outgrow the bound although every number in the file is
// within it.
inline constexpr Template<0> kTemplateOutgrowsBound = {
    "its starting evaluation row outgrows the bound of exact work",
    "начальная строка оценок задачи выходит за пределы точных вычислений"};
// See kCheckAlone for the pair with --check. --lp is not in this list: the starting tableau of an
// LP can be printed as a work too.
inline constexpr Template<0> kTemplateAlone = {
    "option --template does not combine with --tableau, --passes or --json",
    "параметр --template не сочетается с --tableau, --passes и --json"};

// Checks of the start and of the result. A check of the result names the report it is about.
inline constexpr Template<2> kAboutReport = {"report [{}]: {}", "отчёт [{}]: {}"};
// The places are the later row, the column and the earlier row. With the basis 3, 4, 3 the message
// says that row 3 names column x3, which row 1 names already. Such a basis cannot be a unit one,
// since one column would need its single 1 in two rows.
inline constexpr Template<3> kBasisColumnRepeated = {
    "the starting basis is not a unit basis: row {} names column x{}, which row {} names already; "
    "the reports are not basic solutions of the problem",
    "начальный базис не единичный: строка {} называет столбец x{}, который уже назван строкой {}; "
    "отчёты — не опорные планы задачи"};
// The last place is the row in which the wrong value stands, and it may differ from the first. If
// row 2 names x5 and x5 holds 3 in row 1, the arguments are 2, 5, 3, 1; if x5 holds 4 in its own
// row 2, they are 2, 5, 4, 2.
inline constexpr Template<4> kBasisColumnNotUnit = {
    "the starting basis is not a unit basis: row {} names column x{}, which holds {} in row {} (a "
    "unit column holds 1 in its own row and 0 in every other); the reports are not basic solutions "
    "of the problem",
    "начальный базис не единичный: строка {} называет столбец x{}, в котором стоит {} в строке {} "
    "(в единичном столбце 1 стоит в его строке и 0 во всех остальных); отчёты — не опорные планы "
    "задачи"};
/// The column, the first candidates (kRowCandidate), and kMoreCandidates when there are more.
inline constexpr Template<3> kUnboundedMayBeWrong = {
    "the verdict that the feasible region is unbounded may be wrong: column x{} has positive "
    "entries that the ratio test passed over only because their ratios are 1000000 or more ({}{}); "
    "scale the problem so that its ratios stay below 1000000",
    "вывод о том, что область допустимых решений разомкнута, может быть неверен: в столбце x{} "
    "есть положительные элементы, которые проверка отношений пропустила лишь потому, что их "
    "отношения не меньше 1000000 ({}{}); отмасштабируйте задачу, чтобы отношения оставались меньше "
    "1000000"};
/// The row, the first candidates (kColumnCandidate), and kMoreCandidates when there are more.
inline constexpr Template<3> kEmptyMayBeWrong = {
    "the verdict that the feasible region is empty may be wrong: row {} has negative entries that "
    "the ratio test passed over only because their ratios are -1000000 or less ({}{}); scale the "
    "problem so that its ratios stay below 1000000",
    "вывод о том, что область допустимых решений пуста, может быть неверен: в строке {} есть "
    "отрицательные элементы, которые проверка отношений пропустила лишь потому, что их отношения "
    "не больше -1000000 ({}{}); отмасштабируйте задачу, чтобы отношения оставались меньше 1000000 "
    "по модулю"};
// One item of the list in kUnboundedMayBeWrong, where the column is fixed and the rows vary. A
// right-hand side of 2000 over an entry of 0.001 gives the ratio 2000000, which is past the limit,
// so the row appears as "row 1: entry 0.001, ratio 2000000".
inline constexpr Template<3> kRowCandidate = {"row {}: entry {}, ratio {}",
                                              "строка {}: элемент {}, отношение {}"};
// One item of the list in kEmptyMayBeWrong, where the row is fixed and the columns vary. The signs
// are the reverse of kRowCandidate's: the entries here are negative and the ratios are -1000000 or
// less.
inline constexpr Template<3> kColumnCandidate = {"x{}: entry {}, ratio {}",
                                                 "x{}: элемент {}, отношение {}"};
// Joins the candidates of one list. It is a semicolon because each candidate has a comma of its
// own. The one-text constructor takes it because it holds no two letters in a row, so it needs no
// translation.
inline constexpr Template<0> kCandidateSeparator = "; ";
// Starts with its own "; " because kUnboundedMayBeWrong and kEmptyMayBeWrong put its place
// straight after the list, with no blank between. When the list is complete, that place takes an
// empty text and the bracket closes right after the last candidate.
inline constexpr Template<1> kMoreCandidates = {"; and {} more", "; и ещё {}"};
// The places are the row and its right-hand side. The sign is what counts: a value such as
// -0.0000003 prints as -0.00 and still is negative, so a row without negative entries seems to
// prove the region empty, while with a true 0 there it would prove nothing.
inline constexpr Template<2> kEmptyRestsOnResidue = {
    "the verdict that the feasible region is empty rests on the right-hand side of row {}, {}, "
    "which prints as -0.00 and is most likely the rounding residue of 0",
    "вывод о том, что область допустимых решений пуста, опирается на правую часть строки {}, {}, "
    "которая печатается как -0.00 и, скорее всего, есть остаток округления нуля"};
// The counterpart of kEmptyRestsOnResidue for the other verdict: a column is taken up because its
// evaluation entry is negative, and an entry that is really 0 would give no reason to take it. The
// places are the column and that entry.
inline constexpr Template<2> kUnboundedRestsOnResidue = {
    "the verdict that the feasible region is unbounded rests on the evaluation entry of column "
    "x{}, {}, which prints as -0.00 and is most likely the rounding residue of 0",
    "вывод о том, что область допустимых решений разомкнута, опирается на оценку столбца x{}, {}, "
    "которая печатается как -0.00 и, скорее всего, есть остаток округления нуля"};
/// The row, the sum, the right-hand side, and kMoreRowsMiss when other rows miss too.
inline constexpr Template<4> kRowMissed = {
    "X does not solve row {} of the problem: the row times X is {}, but its right-hand side is "
    "{}{}; rounding has taken over and the reports are not reliable",
    "X не удовлетворяет строке {} задачи: строка, умноженная на X, даёт {}, а её правая часть "
    "равна {}{}; округление взяло верх, и отчётам нельзя доверять"};
/// Z, the sum, and kMoreRowsMiss when rows miss too.
inline constexpr Template<2> kObjectiveMissed = {
    "Z is {}, but the costs times X give {}; rounding has taken over and the reports are not "
    "reliable",
    "Z равно {}, а коэффициенты целевой функции, умноженные на X, дают {}; округление взяло верх, "
    "и отчётам нельзя доверять"};
// Begins with a blank because the last place of kRowMissed follows the right-hand side directly;
// an empty text goes there when no other row misses. The Russian puts the number behind a colon,
// which spares the noun the different endings that Russian needs after 1, 2 and 5.
inline constexpr Template<1> kMoreRowsMiss = {" (and {} more rows miss)",
                                              " (и ещё строк с расхождением: {})"};
// The exact decision of a run's result (check/verdict_decision.h).
/// The problem's answer (kAnswer...) and the likely cause (kCause...).
inline constexpr Template<2> kVerdictWrong = {"the verdict is wrong: {}; likely cause: {}",
                                              "вывод неверен: {}; вероятная причина: {}"};
/// Z and X of the report's basis (a list of the non-zero x{} = value), and the likely cause.
/// The values that are off (kValueOff, kMoreValuesOff), Z and X of the basis, and the cause.
inline constexpr Template<4> kValuesOff = {
    "X and Z are off by more than their two decimals show: {}; in the problem as written the "
    "report's basis gives Z = {} at {}; likely cause: {}",
    "X и Z отличаются от верных больше, чем видно в двух знаках после точки: {}; в задаче, как она "
    "записана, базис отчёта даёт Z = {} при {}; вероятная причина: {}"};
/// The likely cause.
inline constexpr Template<1> kBasisSingular = {
    "the verdict is right, but X and Z stand for no point of the problem: in the problem as "
    "written the columns of the report's basis are linearly dependent; likely cause: {}",
    "вывод верен, но X и Z не отвечают никакой точке задачи: в задаче, как она записана, столбцы "
    "базиса отчёта линейно зависимы; вероятная причина: {}"};
/// x{} or Z, as printed, and its exact value.
inline constexpr Template<3> kValueOff = {"{} prints as {} but is {}",
                                          "{} печатается как {}, а равно {}"};
// Begins with its own comma and ends the list of kValueOff texts. kValuesOff has one place for the
// list and this tail together, so the two must be joined before format is called; kMoreCandidates,
// by contrast, has a place to itself.
inline constexpr Template<1> kMoreValuesOff = {", and {} more", ", и ещё {}"};
/// Z as printed, the optimum's Z and X, and the likely cause.
inline constexpr Template<4> kNotOptimum = {
    "Z = {} is not the optimum of the problem as written: Z = {} at {}; likely cause: {}",
    "Z = {} — не оптимум задачи, как она записана: Z = {} при {}; вероятная причина: {}"};
/// Z and X (a list of the non-zero x{} = value).
inline constexpr Template<2> kAnswerOptimum = {
    "the problem as written has an optimum, Z = {} at {}",
    "у задачи, как она записана, есть оптимум: Z = {} при {}"};
// The kAnswer... texts stand inside kVerdictWrong, kPassLimitCycles and kPassLimitMoving, after a
// colon or a semicolon. They must therefore stay clauses that begin in lower case and end without
// a full stop.
inline constexpr Template<0> kAnswerUnbounded = {
    "the feasible region of the problem as written is unbounded",
    "область допустимых решений задачи, как она записана, разомкнута"};
// An empty region has no X and an unbounded one no best Z, which is why these two answers have no
// places while kAnswerOptimum shows both Z and X.
inline constexpr Template<0> kAnswerEmpty = {
    "the feasible region of the problem as written is empty",
    "область допустимых решений задачи, как она записана, пуста"};
/// A fraction that is not a whole number, and its two decimals.
inline constexpr Template<2> kExactValue = "{} ({})";
/// The variable's number and its kExactValue.
inline constexpr Template<2> kVariableValue = "x{} = {}";
// A single letter is not a word to Template, so one text serves both languages. The place may take
// a bare number or the text of kColumnWithLpName: "5" gives "x5", and "5 (slack of row energy)"
// gives "x5 (slack of row energy)".
inline constexpr Template<1> kVariableName = "x{}";
/// With --lp, a column's number and the LP's own name of what it stands for, so that x{} reads
/// "x5 (slack of row energy)".
inline constexpr Template<2> kColumnWithLpName = "{} ({})";
// For a <= row, the amount by which the left side stays below the right: "x + y <= 4" at x + y = 3
// has slack 1. The text goes into the brackets of kColumnWithLpName and so is a phrase without a
// verb.
inline constexpr Template<1> kLpSlackOfRow = {"slack of row {}", "остаток строки {}"};
// For a >= row. The tableau holds it multiplied by -1, and the slack of the negated row is the
// amount by which the left side exceeds the right: "x + y >= 2" becomes -x - y + s = -2, and x + y
// = 5 gives s = 3.
inline constexpr Template<1> kLpSurplusOfRow = {"surplus of row {}", "избыток строки {}"};
// For a tableau row that comes from a bound and not from a row of the LP (TableauRow::fromBound).
// With 2 <= x <= 6 the tableau holds x' = x - 2 and the row x' <= 4, whose slack is 4 - x' = 6 -
// x: how far x is from its upper bound.
inline constexpr Template<1> kLpSlackOfUpperBound = {"slack of the upper bound of {}",
                                                     "остаток верхней границы {}"};
// Joins the kVariableValue texts of a point, as in "x1 = 3, x4 = 10/3 (3.33)", and the kShortRow
// texts of kShortRows.
inline constexpr Template<0> kValueSeparator = ", ";
// Closes a list that names the non-zero values, so that the reader does not take the variables
// left out for unknown ones. The comma belongs to it because it follows the last value directly.
inline constexpr Template<0> kEveryOtherZero = {", every other variable 0",
                                                ", остальные переменные равны 0"};
// Stands in place of the whole list when no variable is non-zero. Without it kAnswerOptimum would
// end in "Z = 0 at " with nothing after it.
inline constexpr Template<0> kEveryVariableZero = {"every variable 0", "все переменные равны 0"};
// The kCause... texts fill the place after "likely cause:", which in most of those messages is the
// last one, so they too are clauses without a capital or a full stop. The rows and columns at
// fault are named by kBasisColumnRepeated and kBasisColumnNotUnit, not here.
inline constexpr Template<0> kCauseStartNotUnit = {
    "the starting basis is not a unit basis, so the reports are not basic solutions of the problem",
    "начальный базис не единичный, поэтому отчёты — не опорные планы задачи"};
// In single precision 1e30 times 1e30 overflows to inf, and inf minus inf gives nan. Comparisons
// with < or > are false for nan, so later choices of a row or column that meet one no longer mean
// anything.
inline constexpr Template<0> kCauseOverflow = {
    "a value beyond the range of single precision (about 3.4e38), which it holds as inf or nan",
    "значение за пределами одинарной точности (около 3.4e38), которое хранится как inf или nan"};
// Says "in size" because it serves both verdicts: ratios of 1000000 or more in a column and of
// -1000000 or less in a row. The limit stands here as digits, so a changed kRatioLimit stops the
// build at the assertion below until the texts are rewritten.
inline constexpr Template<0> kCauseRatioLimit = {
    "the ratio test passed over entries whose ratios reach its limit of 1000000 in size (a guard "
    "against rounding residues); scale the problem so that its ratios stay below 1000000",
    "проверка отношений пропустила элементы, чьи отношения по модулю достигают её предела 1000000 "
    "(защиты от остатков округления); отмасштабируйте задачу, чтобы отношения оставались меньше "
    "1000000"};
// These texts and the ratio-limit warnings above spell the limit out.
static_assert(kRatioLimit == 1000000.0f);
/// What the verdict rests on: kResidueRightHandSide or kResidueEvaluation.
inline constexpr Template<1> kCauseVerdictResidue = {
    "the verdict rests on {}, which prints as -0.00: a rounding residue",
    "вывод опирается на {}, что печатается как -0.00: это остаток округления"};
// A phrase for the place in kCauseVerdictResidue. The Russian is in the accusative, as "опирается
// на" requires, so it cannot begin a sentence; the item kRightHandSide has the nominative for
// that.
inline constexpr Template<2> kResidueRightHandSide = {"the right-hand side of row {}, {}",
                                                      "правую часть строки {}, {}"};
// The Russian is in the accusative for the same reason as in kResidueRightHandSide. The second
// place takes the value itself, and kCauseVerdictResidue goes on right behind it with a comma and
// how the value prints.
inline constexpr Template<2> kResidueEvaluation = {"the evaluation entry of column x{}, {}",
                                                   "оценку столбца x{}, {}"};
/// The report and the pivot element.
inline constexpr Template<2> kCauseTinyPivot = {
    "report [{}] pivots on {}, which prints as 0.00 or -0.00 and may be a rounding residue",
    "в отчёте [{}] разрешающий элемент {} печатается как 0.00 или -0.00 и может быть остатком "
    "округления"};
// Names no row, report or value, unlike kCauseTinyPivot, because the error it describes is spread
// over the whole run: a number such as 0.1 has no exact single-precision form to begin with, and
// each pass rounds its results again.
inline constexpr Template<0> kCauseRounding = {
    "single-precision rounding of the numbers as written and of the passes",
    "округление записанных чисел и проходов в одинарной точности"};
/// Why the decision did not run (kNotChecked...).
inline constexpr Template<1> kNotChecked = {"the verdict was not checked in exact arithmetic: {}",
                                            "вывод не проверен в точной арифметике: {}"};
// Both limits must hold. With 200 rows the product allows 999 columns, as 200 x 1000 = 200000;
// with 300 rows it allows 665, as 300 x 666 = 199800 while 300 x 667 = 200100; 301 rows are too
// many whatever the columns.
inline constexpr Template<2> kNotCheckedSize = {
    "the problem has {} rows and {} columns, more than the check takes (at most 300 rows, and rows "
    "x (columns + 1) at most 200000)",
    "в задаче строк: {}, столбцов: {} — больше, чем берёт проверка (не более 300 строк, и строки x "
    "(столбцы + 1) не более 200000)"};
// Which of the two limits is met first depends on the shape. For 50 rows the first allows 79
// columns (50 x 50 x 80 = 200000) and the second many more. For 10 rows the second allows 1989 (10
// x 2000 = 20000) and the first 1999.
inline constexpr Template<2> kNotCheckedFallback = {
    "the solves with the report's basis do not decide it, and the problem has {} rows and {} "
    "columns, more than the check takes in fractions (rows x rows x (columns + 1) at most 200000, "
    "rows x (rows + columns + 1) at most 20000)",
    "решения с базисом отчёта его не решают, а в задаче строк: {}, столбцов: {} — больше, чем "
    "проверка берёт в дробях (строки x строки x (столбцы + 1) не более 200000, строки x (строки + "
    "столбцы + 1) не более 20000)"};
// Ties the digits in kNotCheckedSize to the constants: a changed limit does not compile until the
// English and the Russian text are brought into line and the numbers here with them.
static_assert(kDecisionRows == 300 && kDecisionCells == 200'000);
// The same tie for kNotCheckedFallback, where kFallbackSize is the limit of rows x rows x (columns
// + 1) and kFallbackCells that of rows x (rows + columns + 1).
static_assert(kFallbackSize == 200'000 && kFallbackCells == 20'000);
// This is about the numbers before any work is done with them. A short text can be enough: 1e2000
// is six characters, but as a whole number it takes 6644 bits.
inline constexpr Template<0> kNotCheckedTexts = {
    "its numbers as written are too long or too large for the check (more than 4096 bits in a "
    "numerator or a denominator)",
    "числа задачи, как они записаны, слишком длинны или велики для проверки (больше 4096 бит в "
    "числителе или знаменателе)"};
// Here the numbers as written did fit, and the work made them grow. Exact sums multiply
// denominators, as in 1/3 + 1/7 = 10/21, so many steps can turn short fractions into very long
// ones.
inline constexpr Template<0> kNotCheckedGrowth = {
    "its numbers grow past 4096 bits in a numerator or a denominator",
    "числа проверки вырастают больше 4096 бит в числителе или знаменателе"};
// A limit on work and not on size, so that a problem within the limits of kNotCheckedSize can
// still end here.
inline constexpr Template<0> kNotCheckedBudget = {
    "it needs more than the check's 100000 operations",
    "ей нужно больше 100000 операций, отведённых проверке"};
// Ties the 100000 in kNotCheckedBudget to its constant, as the assertions above do for the sizes.
static_assert(kDecisionUnits == 100'000);
// The texts of 4096 bits, here and for --exact below.
static_assert(kMaxExactBits == 4096);
/// The report, the row, the column, the value as printed and as stored.
inline constexpr Template<5> kTinyPivot = {
    "report [{}]: the pivot element in row {}, column x{} prints as {} but is {}",
    "отчёт [{}]: разрешающий элемент в строке {}, столбце x{} печатается как {}, а равен {}"};
// Counts the tiny pivots that have no kTinyPivot line of their own, so the number must leave out
// those already shown. The Russian has the number at the end, where no noun has to agree with it.
inline constexpr Template<1> kMoreTinyPivots = {
    "{} more pivot elements print as 0.00 or -0.00",
    "ещё разрешающих элементов, которые печатаются как 0.00 или -0.00: {}"};
/// The limit (kPasses or kOnePass), the two reports, and the exact answer (kAnswer...) or
/// kNotSolved.
inline constexpr Template<4> kPassLimitCycles = {
    "the pass limit of {} ran out without a verdict: reports [{}] and [{}] have the same basis, so "
    "the method cycles and more passes will not help; {}",
    "предел проходов ({}) исчерпан без вывода: у отчётов [{}] и [{}] один и тот же базис, значит, "
    "метод зацикливается, и больше проходов не помогут; {}"};
/// The limit (kPasses or kOnePass), kZWent or nothing, and the answer or kNotSolved.
inline constexpr Template<3> kPassLimitMoving = {
    "the pass limit of {} ran out without a verdict: no basis repeated, the method was still on "
    "its way{}; {}; --passes N sets a higher limit",
    "предел проходов ({}) исчерпан без вывода: базис не повторялся, метод был ещё в пути{}; {}; "
    "--passes N задаёт предел выше"};
/// Z of the first and of the last report, after more than one.
inline constexpr Template<2> kZWent = {" (Z went from {} to {})", " (Z изменилось с {} до {})"};
// The noun is in the English text only, because the Russian sentences that take this one bring
// "проходов" themselves: with 3 rows and the default limit of 2 * 3 + 1 they read "the pass limit
// of 7 passes" and "предел проходов (7)". A new Russian sentence around this place must name the
// passes too.
inline constexpr Template<1> kPasses = {"{} passes", "{}"};
// The singular that English needs, used for a count of exactly 1, as with --passes 1. The bare "1"
// passes Template's check of the Russian text because it holds no word.
inline constexpr Template<0> kOnePass = {"1 pass", "1"};
/// Why (kNotChecked...).
inline constexpr Template<1> kNotSolved = {"the problem as written was not solved exactly: {}",
                                           "задача, как она записана, не решена точно: {}"};
// --exact.
inline constexpr Template<0> kNoExactForm = {
    "its numbers are too large for exact arithmetic (more than 4096 bits in a numerator or a "
    "denominator)",
    "числа задачи слишком велики для точной арифметики (больше 4096 бит в числителе или "
    "знаменателе)"};
/// The rows and the columns.
inline constexpr Template<2> kTooLargeForExact = {
    "the problem has {} rows and {} columns, more than an exact run takes (rows x (columns + 1) at "
    "most 10000)",
    "в задаче строк: {}, столбцов: {} — больше, чем берёт точный расчёт (строки x (столбцы + 1) не "
    "более 10000)"};
/// The passes run (kPasses or kOnePass).
inline constexpr Template<1> kExactRunTooLarge = {
    "the exact run stopped after {}: it needs more than its 10000000 operations",
    "точный расчёт остановлен после проходов: {} — ему нужно больше 10000000 операций"};
// kExactRunUnits is the number of operations in kExactRunTooLarge, and kExactRunCells the product
// in kTooLargeForExact: 100 rows and 99 columns give 100 x 100 = 10000 and fit, 100 rows and 100
// columns give 10100 and do not.
static_assert(kExactRunUnits == 10'000'000 && kExactRunCells == 10'000);
// Differs from kNoExactForm in when it happens: there the numbers are too large at the start, here
// they fitted and grew during the passes. The place takes kPasses or kOnePass, so the noun is not
// repeated in the English.
inline constexpr Template<1> kExactRunGrew = {
    "the exact run stopped after {}: its numbers grow past 4096 bits in a numerator or a "
    "denominator",
    "точный расчёт остановлен после проходов: {} — его числа вырастают больше 4096 бит в числителе "
    "или знаменателе"};
/// The limit (kPasses or kOnePass) and the two reports.
inline constexpr Template<3> kExactPassLimitCycles = {
    "the pass limit of {} ran out without a verdict: reports [{}] and [{}] have the same basis, so "
    "the method cycles and more passes will not help",
    "предел проходов ({}) исчерпан без вывода: у отчётов [{}] и [{}] один и тот же базис, значит, "
    "метод зацикливается, и больше проходов не помогут"};
/// The limit (kPasses or kOnePass).
inline constexpr Template<1> kExactPassLimit = {
    "the pass limit of {} ran out without a verdict; --passes N sets a higher limit",
    "предел проходов ({}) исчерпан без вывода; --passes N задаёт предел выше"};
/// The file goes on after the problem (model/problem_file.h: Trailing). The line, what stands
/// there, the flag, its line, and kProblemCounts.
inline constexpr Template<5> kTrailingAfterFlag = {
    "line {} holds {} after the layout flag {} at line {}, where the problem ends by its counts "
    "({}); check the counts",
    "в строке файла {} стоит {} после признака вида таблицы {} в строке файла {}, а задача по "
    "своим количествам там уже кончилась ({}); проверьте количества"};
/// The line, what stands there, and kProblemCounts.
inline constexpr Template<3> kTrailingInFlagPlace = {
    "line {} holds {} where the problem ends by its counts ({}) and only the layout flag, a "
    "number, may stand; check the counts",
    "в строке файла {} стоит {} там, где задача по своим количествам кончается ({}) и может стоять "
    "только признак вида таблицы, число; проверьте количества"};
/// A refused problem file that reads as an LP text: the path, then the path as a shell word.
inline constexpr Template<2> kLooksLikeLp = {
    "{} looks like an LP text; to read it as one, run: dsimplex --lp {}",
    "файл {} похож на текст в формате LP; чтобы прочитать его так, запустите: dsimplex --lp {}"};
/// A refused problem file written one tableau row per line, some rows short: the numbers a row
/// needs, and the short rows (kShortRow, joined by kValueSeparator).
inline constexpr Template<2> kShortRows = {
    "a tableau row needs {} numbers, one for each column and one for the right-hand side, but "
    "{}; line breaks mean nothing in a problem file, so what follows was read out of place",
    "строке таблицы нужно чисел: {}, по одному на каждый столбец и одно на правую часть, а {}; "
    "переводы строк в файле задачи ничего не значат, поэтому дальнейшие числа прочитаны не на "
    "своих местах"};
/// The row, its line, and the numbers the line holds.
inline constexpr Template<3> kShortRow = {"row {} (line {}) holds {}",
                                          "в строке {} (строка {} файла) их {}"};
/// The objective coefficients, the columns and the rows, each counted below.
inline constexpr Template<3> kProblemCounts = "{}, {}, {}";
// Each count of kProblemCounts has a text for exactly 1 and one for any other number, because the
// English noun changes. The Russian puts the number after a colon and so reads alike in both.
inline constexpr Template<0> kOneCost = {"1 objective coefficient",
                                         "коэффициентов целевой функции: 1"};
// Also the text for 0, which English words as a plural: "0 objective coefficients".
inline constexpr Template<1> kCosts = {"{} objective coefficients",
                                       "коэффициентов целевой функции: {}"};
// No place here, the 1 is part of the text: format must be called without an argument, so the code
// that chooses between this and kColumns has to make two different calls.
inline constexpr Template<0> kOneColumn = {"1 column", "столбцов: 1"};
// Words a count for kProblemCounts, as in "3 objective coefficients, 5 columns, 2 rows".
// kColumnCount further down is something else: the name of the item in the file that holds this
// count.
inline constexpr Template<1> kColumns = {"{} columns", "столбцов: {}"};
inline constexpr Template<0> kOneRow = {"1 row", "строк: 1"};
// The last of the three counts in kProblemCounts, whose order is coefficients, columns, rows. The
// three arguments are all plain text, so the compiler does not notice if two of them change
// places.
inline constexpr Template<1> kRows = {"{} rows", "строк: {}"};

// What stands where something else belongs, in the loader's and the LP reader's refusals: a
// word in quotes, or a byte that is not printable (or the quote itself) as its code.
inline constexpr Template<1> kQuoted = "\"{}\"";
// Takes the two digits without "0x", which the template brings itself; byteCode below supplies
// them in that form.
inline constexpr Template<1> kByteCode = {"byte 0x{}", "байт 0x{}"};

/// kByteCode filled with the byte's two hexadecimal digits.
inline std::string byteCode(unsigned char byte) {
  // Indexed by a value from 0 to 15, so the digits must stay in ascending order and number
  // sixteen. The letters are upper case, and so 0xAF is written "AF".
  static constexpr char kHex[] = "0123456789ABCDEF";
  // The high half of the byte gives the first digit, the low half the second: 0xD1 is 13 and 1,
  // hence "D1", and 0x0A keeps its leading zero as "0A". The parameter is an unsigned char because
  // a negative char would shift to a negative index. The braces build a string of exactly these
  // two characters, which lives until format has returned its own string.
  return format(kByteCode, std::string{kHex[byte >> 4], kHex[byte & 15]});
}

// The loader's refusals: the item of the file, then what is wrong with it and on which line.
inline constexpr Template<2> kOutsideIntRange = {
    "{} at line {} is outside the 32-bit integer range",
    "{} в строке файла {} — вне диапазона 32-битных целых"};
// The item comes first and begins the sentence, so every text in the list of items has to work as
// a subject, in Russian in the nominative. The line is the one on which the file ends, since a
// missing item has no line of its own.
inline constexpr Template<2> kFileEnds = {"{} is missing: the file ends at line {}",
                                          "{} отсутствует: файл кончается на строке {}"};
/// The item, the line, what stands there (kQuoted, kQuotedWordGoesOn or kByteCode), and
/// kDecimalComma after a comma.
inline constexpr Template<4> kNotANumber = {"{} is not a number: line {} holds {}{}",
                                            "{} — не число: в строке файла {} стоит {}{}"};
// Fills the last place of kNotANumber when a comma is what stopped the number, as in "2,5"; in
// other cases that place is empty. It starts with its own "; " because nothing separates it from
// the quoted text.
inline constexpr Template<0> kDecimalComma = {"; the decimal separator is \".\"",
                                              "; дробная часть отделяется точкой, \".\""};
/// The start of a word that goes on: past the length quoted, or with a byte not printable.
inline constexpr Template<1> kQuotedWordGoesOn = "\"{}\"...";
inline constexpr Template<2> kNotWhole = {"{} at line {} is not a whole number",
                                          "{} в строке файла {} — не целое число"};
// The places are the item, its value and the line. The Russian sets the item off with a colon, so
// that the sentence does not depend on the item's gender. A count of 0 is not what this text
// refuses.
inline constexpr Template<3> kNegativeCount = {
    "{} is {} at line {}, but a count cannot be negative",
    "{}: {} в строке файла {}, а количество не может быть отрицательным"};
// The last place is the number of objective coefficients read before: with 3 coefficients and 5
// columns the text ends in "more than the 3 objective coefficients". Fewer columns than
// coefficients are no reason for this message. For exactly one coefficient kMoreColumnsThanTheCost
// is used.
inline constexpr Template<4> kMoreColumnsThanCosts = {
    "{} is {} at line {}, more than the {} objective coefficients",
    "{}: {} в строке файла {} — больше, чем коэффициентов целевой функции ({})"};
// Takes the same four arguments in the same order as kMoreColumnsThanCosts, including the last,
// which is then 1. The two templates have one type, so the choice between them can be made in a
// single expression.
inline constexpr Template<4> kMoreColumnsThanTheCost = {
    "{} is {} at line {}, more than the {} objective coefficient",
    "{}: {} в строке файла {} — больше, чем коэффициентов целевой функции ({})"};
inline constexpr Template<4> kBasisEntryOutside = {"{} is {} at line {}, outside 1..{}",
                                                   "{}: {} в строке файла {} — вне 1..{}"};
// The items.
inline constexpr Template<0> kCostCount = {"number of objective coefficients",
                                           "количество коэффициентов целевой функции"};
// An item's text is filled first and then goes into a refusal as its first argument: "objective
// coefficient 2" in kNotANumber gives "objective coefficient 2 is not a number: ...".
inline constexpr Template<1> kCost = {"objective coefficient {}", "коэффициент целевой функции {}"};
// The name of the item that holds the count, and not the count in words, which is kColumns.
inline constexpr Template<0> kColumnCount = {"number of columns", "количество столбцов"};
inline constexpr Template<0> kRowCount = {"number of rows", "количество строк"};
// The position in the row comes before the row, in both languages. The arguments are taken in one
// order for both texts, so a translation may not turn the two places round even where it would
// read more naturally.
inline constexpr Template<2> kCoefficient = {"coefficient {} of row {}",
                                             "коэффициент {} строки {}"};
// The subject of a refusal, with the Russian in the nominative; within kCauseVerdictResidue the
// accusative kResidueRightHandSide is needed instead.
inline constexpr Template<1> kRightHandSide = {"right-hand side of row {}",
                                               "правая часть строки {}"};
// The one place is the tableau row, not the column that the entry names; the wrong column number
// goes into the second place of kBasisEntryOutside.
inline constexpr Template<1> kBasisEntry = {"basis entry of row {}", "базисный столбец строки {}"};
// The last item of a problem file. What stands after it draws kTrailingAfterFlag, and what stands
// in its place without being a number draws kTrailingInFlagPlace.
inline constexpr Template<0> kLayoutFlag = {"layout flag", "признак вида таблицы"};

// A student's work (--check, --template): the reader's refusals, each placed by kLpAt, and the
// head of the work that --template prints.
inline constexpr Template<0> kWorkNumberTooLong = {"a number of more than 1000 characters",
                                                   "число длиннее 1000 символов"};
// The quotation marks are part of the template, so the argument is the bare word; a text that has
// been through kQuoted already would come out with double quotes.
inline constexpr Template<1> kWorkNotANumber = {"\"{}\" is not a number", "\"{}\" — не число"};
// For an entry such as 3/0, which has no value and so cannot become a Rational; it has to be
// stopped while the work is read, before any comparison with the exact tableau.
inline constexpr Template<0> kWorkZeroDenominator = {"a fraction with the denominator 0",
                                                     "дробь со знаменателем 0"};
// A work ends in one verdict. With two there would be no telling which one to compare with the
// problem's answer, even if both said the same.
inline constexpr Template<0> kWorkSecondVerdict = {"a second verdict line",
                                                   "вторая строка с выводом"};
// "Here" is the position that kLpAt puts in front, so that position must be the first line of the
// tableau and not the place where the missing Z row was noticed.
inline constexpr Template<0> kWorkNoZRow = {"the tableau that begins here has no Z row",
                                            "у таблицы, которая начинается здесь, нет строки Z"};
// An empty work ends here too: without a tableau there is no step to compare, and the work cannot
// count as right so far.
inline constexpr Template<0> kWorkNoTableau = {"the work holds no tableau",
                                               "в работе нет ни одной таблицы"};
// An X or Z line states the solution of the tableau above it, so one that comes before the first
// tableau has nothing to belong to.
inline constexpr Template<0> kWorkSolutionOutOfPlace = {
    "an X or Z line belongs after a tableau", "строка X или Z должна стоять после таблицы"};
/// The values written, and the problem's columns.
inline constexpr Template<2> kWorkXLineLength = {
    "an X line holds {} values; the problem has {} columns",
    "в строке X значений: {}, а столбцов в задаче: {}"};
// Needs no numbers, unlike kWorkXLineLength, because the length of a Z line does not depend on the
// problem.
inline constexpr Template<0> kWorkZLineLength = {"a Z line holds one value",
                                                 "в строке Z одно значение"};
// The answer speaks of the end of the whole work, in the LP's own names, while X and Z lines may
// follow a tableau in the middle.
inline constexpr Template<0> kWorkAnswerOutOfPlace = {
    "an answer belongs after the last tableau", "ответ должен стоять после последней таблицы"};
// The left side of each "=" is a variable of the LP or its objective, as kWorkAnswerNotInLp says,
// and the pairs are separated by commas.
inline constexpr Template<0> kWorkAnswerForm = {
    "an answer is written name = value, name = value, ...",
    "ответ пишется так: имя = значение, имя = значение, ..."};
// The header decides which entry of a row belongs to which column. With x2 named twice, two
// entries would claim the same column and another column would have none.
inline constexpr Template<1> kWorkHeaderTwice = {"{} twice in the header", "{} дважды в заголовке"};
/// The name, and the problem's columns.
inline constexpr Template<2> kWorkUnknownColumn = {
    "\"{}\" is not a column of the problem, whose columns are x1 to x{}",
    "\"{}\" — не столбец задачи, её столбцы — от x1 до x{}"};
// The place takes the first word of the line. The names Ci and Bi are spelled alike in both
// languages because they are what the student types in the work, whatever --lang says.
inline constexpr Template<1> kWorkNoRowBegins = {
    "\"{}\" begins no row of a tableau: a row begins with its basic variable (x3) or Z, a header "
    "with Ci, Bi or the columns' names",
    "\"{}\" не начинает ни одной строки таблицы: строка начинается со своей базисной переменной "
    "(x3) или с Z, заголовок — с Ci, Bi или имён столбцов"};
/// The numbers written, and the entries of a row.
inline constexpr Template<2> kWorkRowLength = {
    "the row holds {} numbers; a row here holds Bi and {} entries, Ci before them if you write it",
    "в строке чисел: {}, а строка здесь содержит Bi и элементов: {}, перед ними Ci, если вы его "
    "пишете"};
/// The name of an answer.
inline constexpr Template<1> kWorkAnswerNotInLp = {
    "\"{}\" is neither a variable of the LP nor its objective",
    "\"{}\" — не переменная LP и не её целевая функция"};
// Without --lp the problem has columns x1, x2 and so on but no names of its own, so there is
// nothing that the name in such an answer could be looked up in.
inline constexpr Template<0> kWorkAnswerNeedsLp = {
    "an answer in the LP's terms (name = value) is checked only with --lp",
    "ответ в терминах LP (имя = значение) проверяется только с --lp"};
// The head of what --template prints. The starting tableau below it is filled in already, which is
// why the student begins with [1]. The text holds no line end, and its WORK and FILE follow the
// words of kHelp in each language.
inline constexpr Template<0> kWorkTemplateHead = {
    "# dsimplex --check WORK FILE checks this work; fill in [1] and on.",
    "# dsimplex --check РАБОТА ФАЙЛ проверит эту работу; заполните [1] и дальше."};

// The LP tableau's refusals.
/// The tableau's rows, its columns, and the cell limit.
inline constexpr Template<3> kTableauTooLarge = {
    "its tableau would have {} rows and {} columns, more than the {} cells a tableau may have",
    "таблица задачи имела бы строк: {}, столбцов: {} — больше {} клеток, допустимых для таблицы"};

// The LP reader's refusals.
// kLpAt places each at its line and column; what stands there is kQuoted, kLpQuotedCut,
// kLpEndOfText or kByteCode, and the part of the LP is kLpObjective or kLpRow.
inline constexpr Template<3> kLpAt = {"line {}, column {}: {}", "строка {}, позиция {}: {}"};
/// The first characters of a longer word.
inline constexpr Template<1> kLpQuotedCut = "\"{}...\"";
// Goes into the "found {}" places without quotation marks, so that it cannot be mistaken for words
// that stand in the LP text.
inline constexpr Template<0> kLpEndOfText = {"the end of the text", "конец текста"};
// The Russian is in the genitive, because the sentences that take this text put a noun in front of
// it: "слагаемые {}", "в записи {}", "правая часть {}". A new Russian template with this place,
// which kLpRow shares, needs such a noun as well.
inline constexpr Template<0> kLpObjective = {"the objective", "целевой функции"};
// Takes the row's name. It shares its places with kLpObjective, so its Russian has the genitive
// too, and one template speaks of the objective or of any row without a second wording.
inline constexpr Template<1> kLpRow = {"row {}", "строки {}"};
// Appended to a refusal that found the word of a keyword away from the start of its line.
inline constexpr Template<1> kLpIndentedKeyword = {"; {} is a keyword only at the start of a line",
                                                   "; {} — ключевое слово только в начале строки"};
// A tail for another refusal, hence its own "; " at the start. Among the rows, "x free" reads as a
// variable without a relation, and the refusal alone would not tell the user that the line is
// right but belongs in another section.
inline constexpr Template<0> kLpFreeUnderRows = {
    "; \"x free\" is a bound, written under \"bounds\"",
    "; \"x free\" — это граница, её пишут в разделе \"bounds\""};
// The words and numbers.
inline constexpr Template<2> kLpNameTooLong = {"the name {} is longer than {} characters",
                                               "имя {} длиннее {} символов"};
// The limit is an argument and not part of the text, so it may change without this message being
// touched and needs no static_assert beside it.
inline constexpr Template<2> kLpNumberTooLong = {"the number {} is longer than {} characters",
                                                 "число {} длиннее {} символов"};
// For a number such as "2e" or "2e+". The example in the text shows that an "e" behind digits is
// read as an exponent and not as the start of a variable's name; kLpExponentNotName deals with the
// reverse surprise.
inline constexpr Template<1> kLpNoExponentDigits = {
    "the number {} has no digits in its exponent; \"2e1\" is 20",
    "в показателе степени числа {} нет цифр; \"2e1\" — это 20"};
// The minus sign is part of the template, so the second argument is the size of the lower limit
// without its sign; the third is the upper limit.
inline constexpr Template<3> kLpExponentOutside = {
    "the exponent of the number {} is outside -{}..{}", "показатель степени числа {} вне -{}..{}"};
/// The first byte, the sign's name, and what to write for it.
inline constexpr Template<3> kLpUnicodeSign = {
    "{} begins the sign \"{}\" as one character, which an LP text does not know: write \"{}\"",
    "{} начинает знак \"{}\", записанный одним символом, которого текст LP не знает: пишите "
    "\"{}\""};
// The signs' names in kLpUnicodeSign.
inline constexpr Template<0> kLpSignLessEqual = {"less than or equal", "меньше или равно"};
// The names are needed because the byte in kLpUnicodeSign does not tell the signs apart: in UTF-8
// this sign, less than or equal, the minus sign and the en dash all begin with 0xE2.
inline constexpr Template<0> kLpSignGreaterEqual = {"greater than or equal", "больше или равно"};
// The typographic minus, U+2212, a character of its own beside the ASCII "-" that an LP text is
// written with.
inline constexpr Template<0> kLpSignMinus = {"minus", "минус"};
// Often put in by word processors for a typed "-", and hardly to be told from the minus sign on
// the screen, so the message has to name it.
inline constexpr Template<0> kLpSignEnDash = {"en dash", "короткое тире"};
inline constexpr Template<0> kLpSignTimes = {"times", "знак умножения"};
// U+00B7, in UTF-8 C2 B7. It looks much like the dot operator below but is a different character
// with a different first byte.
inline constexpr Template<0> kLpSignMiddleDot = {"middle dot", "точка по центру"};
// U+22C5, in UTF-8 E2 8B 85; it has a name of its own so that the sign in the message agrees with
// the byte that the message shows.
inline constexpr Template<0> kLpSignDotOperator = {"dot operator", "оператор-точка"};
// The place takes the byte's code, for the Cyrillic "х" 0xD1. The Russian example holds that real
// Cyrillic letter, while the English one has to make do with the Latin "x": Template refuses any
// byte from 0x80 up in an English text when it is compiled.
inline constexpr Template<1> kLpCyrillic = {
    "{} begins a Cyrillic letter: names are written in Latin letters, so type the Latin one (a "
    "Cyrillic \"x\" looks like the Latin x but is another letter)",
    "{} начинает кириллическую букву: имена пишутся латиницей, наберите латинскую (кириллическая "
    "\"х\" выглядит как латинская x, но это другая буква)"};
// The general case beside kLpUnicodeSign and kLpCyrillic, which give better advice for the
// characters they know. The place takes a byte's code, since the character itself may not be
// printable.
inline constexpr Template<1> kLpNotAscii = {
    "{} cannot stand in an LP text: names are written in Latin letters, digits and signs such as "
    "\"_\" and \".\"",
    "{} не может стоять в тексте LP: имена пишутся латинскими буквами, цифрами и знаками вроде "
    "\"_\" и \".\""};
// A sign that a student may take from a textbook's notation.
inline constexpr Template<0> kLpStar = {
    "\"*\" stands between a coefficient and its variable: write \"3 x\" or \"3x\"",
    "\"*\" не нужна между коэффициентом и переменной: пишите \"3 x\" или \"3x\""};
// Some fractions have no finite decimal form. For those, multiplying the whole row helps: "1/3 x +
// y <= 4" can be written exactly as "x + 3 y <= 12".
inline constexpr Template<0> kLpSlash = {
    "\"/\" cannot write a fraction: write the coefficient as a decimal, as in \"0.5 x\"",
    "\"/\" не записывает дробь: пишите коэффициент десятичной дробью, как в \"0.5 x\""};
// Speaks to someone who writes "x, y >= 0" as in a textbook. The remark in brackets matters there:
// variables are at least 0 by default, so such a line can simply be left out.
inline constexpr Template<0> kLpComma = {
    "\",\" lists nothing in an LP text: join terms with \"+\" or \"-\", and write one bound per "
    "variable under \"bounds\", as in \"x >= 0\" (every variable is at least 0 unless its bounds "
    "say otherwise)",
    "\",\" ничего не перечисляет в тексте LP: соединяйте слагаемые знаками \"+\" и \"-\", а "
    "границы пишите по одной на переменную в разделе \"bounds\", как \"x >= 0\" (каждая переменная "
    "не меньше 0, если её границы не говорят иного)"};
// For a comma directly behind a number, as in "2,5 x", where the likely meaning is a decimal and
// the advice of kLpComma about lists would mislead. The place takes the number in front of the
// comma.
inline constexpr Template<1> kLpDecimalComma = {
    "\",\" after {}: the decimal separator is \".\"",
    "\",\" после {}: дробная часть отделяется точкой, \".\""};
// The Russian has one word for a row of the LP and a line of text, so it says "строка текста"
// wherever a line of text is meant; other texts of the LP reader do the same.
inline constexpr Template<0> kLpSemicolon = {
    "\";\" ends nothing in an LP text: the objective and each row end where their line ends",
    "\";\" ничего не заканчивает в тексте LP: целевая функция и каждая строка кончаются там, где "
    "кончается их строка текста"};
// The place takes what stands at the start of the term. The whole text is refused, because
// dropping the term would solve a different problem.
inline constexpr Template<1> kLpQuadratic = {
    "{} starts a quadratic term: the simplex tableau solves linear programs only",
    "{} начинает квадратичное слагаемое: симплекс-таблица решает только линейные задачи"};
// The objective.
inline constexpr Template<1> kLpNoSense = {
    "expected \"maximize\" or \"minimize\" (or \"max\", \"min\") at the start of a line, found {}",
    "ожидалось \"maximize\" или \"minimize\" (или \"max\", \"min\") в начале строки, а здесь {}"};
// A colon belongs behind a name, and directly after "max" there is no name for it to end. The two
// examples show both ways out: leave the colon out or put a name before it.
inline constexpr Template<1> kLpColonAfterSense = {
    "\":\" after {}: write the objective right after it, as in \"max 3x + 2y\", or name it first, "
    "as in \"max profit: 3x + 2y\"",
    "\":\" после {}: пишите целевую функцию сразу за ним, как в \"max 3x + 2y\", или сначала дайте "
    "ей имя, как в \"max profit: 3x + 2y\""};
// The first place is kLpObjective or kLpRow, the second what stands there instead, which may be
// kLpEndOfText.
inline constexpr Template<2> kLpExpectedTerms = {"expected the terms of {}, found {}",
                                                 "ожидались слагаемые {}, а здесь {}"};
// Leaving the constant out does not move the optimal point, only its value: "max 3x + 5" with x at
// most 4 is solved as "max 3x", which gives 12, and 5 added by hand makes 17.
// LpTableau::objectiveConstant is a different number, which arises from moved variables.
inline constexpr Template<1> kLpObjectiveConstant = {
    "the objective holds the constant {}: the tableau has no place for a constant; leave it out "
    "and add it to the optimum by hand",
    "в целевой функции стоит постоянная {}: в таблице для постоянной нет места; уберите её и "
    "прибавьте к оптимуму вручную"};
/// The name as written, and the name with its blanks joined.
inline constexpr Template<2> kLpObjectiveNameWithSpace = {
    "the objective's name {} holds a space, but a name is one word: write it without spaces, as "
    "in {}",
    "в имени целевой функции {} есть пробел, а имя пишется одним словом: напишите его без "
    "пробелов, например {}"};
// After a complete term the objective can either go on or end, so the text names both ways. "At
// the start of a line" is part of the advice because keywords count only there, as
// kLpIndentedKeyword says.
inline constexpr Template<1> kLpExpectedSubjectTo = {
    "expected \"+\" or \"-\" and a further term of the objective, or \"subject to\" at the start "
    "of a line, found {}",
    "ожидался \"+\" или \"-\" и следующее слагаемое целевой функции либо \"subject to\" в начале "
    "строки, а здесь {}"};
// The place takes what follows the objective in place of the rows. An LP without rows is refused
// and not solved as one without constraints.
inline constexpr Template<1> kLpNoSubjectTo = {
    "\"subject to\" and its rows are missing before {}: an LP has at least one row",
    "перед {} нет \"subject to\" и строк: в LP есть хотя бы одна строка"};
// The terms of the objective and of the rows.
inline constexpr Template<3> kLpExpectedTermAfterSign = {
    "expected a term after {} in {}, found {}",
    "ожидалось слагаемое после {} в записи {}, а здесь {}"};
// The places are the coefficient, the part of the LP and what was found. A coefficient is read
// before its variable, so the error shows up only at the word behind it, and the message names
// both.
inline constexpr Template<3> kLpExpectedVariable = {
    "expected a variable after the coefficient {} in {}, found {}",
    "ожидалась переменная после коэффициента {} в записи {}, а здесь {}"};
// The terms are not added up silently: "x + y + x" is refused and has to be written "2 x + y". A
// repeated name is often a slip for another variable, which a silent sum would hide.
inline constexpr Template<2> kLpVariableTwice = {
    "{} holds the variable {} twice: write it once, with its coefficients added up",
    "в записи {} переменная {} стоит дважды: запишите её один раз, сложив коэффициенты"};
// The rows.
inline constexpr Template<1> kLpNoRows = {"expected the rows after \"subject to\", found {}",
                                          "ожидались строки после \"subject to\", а здесь {}"};
// The counterpart of kLpColonAfterSense, without a place because the words before the colon are
// known here. A colon is right only behind the name of a row.
inline constexpr Template<0> kLpColonAfterSubjectTo = {
    "\":\" after \"subject to\": leave it out and write the rows after the keyword",
    "\":\" после \"subject to\": уберите его и пишите строки после ключевого слова"};
/// The row, and the name that begins the next one on its line.
inline constexpr Template<2> kLpTwoRowsOnALine = {
    "{} ends after its right-hand side, but {} begins another row on the same line: start each row "
    "on a line of its own",
    "запись {} кончается её правой частью, но на той же строке текста {} начинает другую строку: "
    "начинайте каждую строку с новой строки текста"};
// The range in the example becomes the rows "x + y >= -1" and "x + y <= 4". The places are the row
// and the constant at its start.
inline constexpr Template<2> kLpRowStartsWithConstant = {
    "{} starts with the constant {}: a row is its terms, a relation and a constant right-hand "
    "side, as in \"x + y <= 4\"; write a range such as \"-1 <= x + y <= 4\" as two rows",
    "запись {} начинается с постоянной {}: строка — это слагаемые, отношение и постоянная правая "
    "часть, как в \"x + y <= 4\"; запишите диапазон вроде \"-1 <= x + y <= 4\" двумя строками"};
// Moving the constant changes its sign, as the example shows: 4 - 1 = 3. A constant that is
// subtracted on the left is added on the right, so "x + y - 2 <= 4" becomes "x + y <= 6".
inline constexpr Template<2> kLpConstantOnLeft = {
    "the constant {} stands among the terms of {}: move it to the right-hand side, as in \"x + y "
    "<= 3\" for \"x + y + 1 <= 4\"",
    "постоянная {} стоит среди слагаемых {}: перенесите её в правую часть, как \"x + y <= 3\" "
    "вместо \"x + y + 1 <= 4\""};
/// Appended to a constant whose exponent reads as a variable's name: the number as written, its
/// value, the digits before the "e", that name, and the term meant.
inline constexpr Template<5> kLpExponentNotName = {
    "; {} reads as the number {}: for {} times a variable named {}, write {}",
    "; {} читается как число {}: чтобы умножить {} на переменную {}, напишите {}"};
/// The name as written, and the name with its blanks joined.
inline constexpr Template<2> kLpRowNameWithSpace = {
    "the row name {} holds a space, but a name is one word: write it without spaces, as in {}",
    "в имени строки {} есть пробел, а имя пишется одним словом: напишите его без пробелов, "
    "например {}"};
// Reached when the terms of a row have ended and neither a further sign nor a relation follows, as
// in "x + y 4".
inline constexpr Template<2> kLpExpectedRelation = {
    "expected a relation (<=, >= or =) after the terms of {}, found {}",
    "ожидалось отношение (<=, >= или =) после слагаемых {}, а здесь {}"};
// The coefficient changes its sign on the way, while a constant beside it stays where it is: "x <=
// y + 3" becomes "x - y <= 3".
inline constexpr Template<2> kLpVariableOnRight = {
    "the right-hand side of {} holds the variable {}: move every variable to the left, as in \"x - "
    "y <= 0\" for \"x <= y\"",
    "в правой части {} стоит переменная {}: перенесите все переменные влево, как \"x - y <= 0\" "
    "вместо \"x <= y\""};
// Anything else than a number is meant here, the end of the text included; a variable in this
// place has its own message, kLpVariableOnRight, with advice on how to move it.
inline constexpr Template<2> kLpExpectedRightHandSide = {
    "expected a number as the right-hand side of {}, found {}",
    "ожидалось число — правая часть {}, а здесь {}"};
// Unlike kLpTwoRowsOnALine this makes no guess about the rest of the line and just shows where it
// begins.
inline constexpr Template<2> kLpAfterRightHandSide = {
    "{} ends with its right-hand side, but its line goes on with {}",
    "запись {} кончается правой частью, но её строка текста продолжается: {}"};
// Other messages point to a row by its name alone, as kLpRow and kLpSlackOfRow do, so two rows of
// one name could not be told apart there. The second place is the line of the first one.
inline constexpr Template<2> kLpRowNameTwice = {"a row named {} stands already on line {}",
                                                "строка с именем {} уже есть в строке текста {}"};
// Differs from kLpRowNameTwice in that the user did not write the name for this row, and so the
// message has to show it and say where it is taken. The way out is a written name, not a change of
// the other row.
inline constexpr Template<2> kLpDefaultNameTaken = {
    "this row has no name, and the name it would get, {}, is taken by the row on line {}: name "
    "this row",
    "у этой строки нет имени, а имя, которое она получила бы, {}, занято строкой в строке текста "
    "{}: дайте этой строке имя"};
// For a word that begins a line as a keyword would but is none that the reader knows. A known
// section at the wrong point gets kLpOutOfPlace instead.
inline constexpr Template<1> kLpUnknownSection = {
    "{} at the start of a line is no section of an LP text: the sections are the objective, "
    "\"subject to\", \"bounds\" and \"end\"",
    "{} в начале строки — не раздел текста LP: разделы — это целевая функция, \"subject to\", "
    "\"bounds\" и \"end\""};
// Stands for the point between two rows, where a further row, the bounds or the end may follow;
// after the bounds have begun, kLpExpectedBoundOrEnd takes over and a row is no longer possible.
inline constexpr Template<1> kLpExpectedRowOrSection = {
    "expected a row, \"bounds\" or \"end\", found {}",
    "ожидалась строка, \"bounds\" или \"end\", а здесь {}"};
// The bounds.
inline constexpr Template<1> kLpExpectedBoundVariable = {
    "expected a variable in a bound, found {}", "ожидалась переменная в границе, а здесь {}"};
// A number at the start of a bound is taken as a lower bound, so "4 >= x" ends here too, and the
// last part of the text shows how to write that one.
inline constexpr Template<2> kLpExpectedLessAfterLower = {
    "expected \"<=\" after the lower bound {}, found {}; an upper bound is written \"x <= 4\"",
    "ожидалось \"<=\" после нижней границы {}, а здесь {}; верхняя граница пишется \"x <= 4\""};
// "free" is among the choices because it takes no value, while the three relations need one; the
// messages for a missing value are kLpExpectedBoundValue and kLpExpectedFixedValue.
inline constexpr Template<2> kLpExpectedBoundRelation = {
    "expected \"<=\", \">=\", \"=\" or \"free\" after {} in a bound, found {}",
    "ожидалось \"<=\", \">=\", \"=\" или \"free\" после {} в границе, а здесь {}"};
// "inf" is allowed because a bound may be open, as in "-inf <= x <= -1". Its sign has to fit the
// side, see kLpInfiniteLower and kLpInfiniteUpper.
inline constexpr Template<2> kLpExpectedBoundValue = {
    "expected a number or \"inf\" after {} in a bound, found {}",
    "ожидалось число или \"inf\" после {} в границе, а здесь {}"};
// Does not offer "inf", unlike kLpExpectedBoundValue: "=" gives the variable one value, and an
// infinite one would be none.
inline constexpr Template<1> kLpExpectedFixedValue = {
    "expected a number after \"=\" in a bound, found {}",
    "ожидалось число после \"=\" в границе, а здесь {}"};
// After "2 <= x" the line can go on with an upper bound and nothing else. A second lower bound or
// an "=" there would contradict or repeat the first, so the relation is refused and named in the
// first place.
inline constexpr Template<2> kLpAfterLowerBound = {
    "{} cannot follow a lower bound of {}: write \"2 <= x <= 4\", or each bound on its own",
    "{} не может идти за нижней границей {}: пишите \"2 <= x <= 4\" или каждую границу отдельно"};
// The places are the variable and the infinite value. A lower bound of plus infinity would leave
// no number for the variable, while minus infinity is the usual way to say that there is no lower
// bound.
inline constexpr Template<2> kLpInfiniteLower = {"the lower bound of {} cannot be {}",
                                                 "нижняя граница {} не может быть {}"};
// The mirror image of kLpInfiniteLower: minus infinity as an upper bound leaves no value, and plus
// infinity means no upper bound.
inline constexpr Template<2> kLpInfiniteUpper = {"the upper bound of {} cannot be {}",
                                                 "верхняя граница {} не может быть {}"};
// The two sides count separately: "x >= 1" on one line and "x <= 5" on another do not clash, but
// two lower bounds do, even if they agree. The second place is the line of the first one.
inline constexpr Template<2> kLpLowerBoundTwice = {
    "the lower bound of {} is set already on line {}; set each bound once",
    "нижняя граница {} уже задана в строке текста {}; задавайте каждую границу один раз"};
inline constexpr Template<2> kLpUpperBoundTwice = {
    "the upper bound of {} is set already on line {}; set each bound once",
    "верхняя граница {} уже задана в строке текста {}; задавайте каждую границу один раз"};
// Applies when the lower bound is strictly above the upper one. Equal bounds leave exactly one
// value, and the tableau can then do without a column for the variable (VariableForm::Fixed).
inline constexpr Template<3> kLpNoValue = {
    "the bounds of {} leave it no value: its lower bound {} is above its upper bound {}",
    "границы {} не оставляют ей значений: нижняя граница {} выше верхней {}"};
// A case of its own because the user wrote only one bound, "x <= -1", and would not find the lower
// bound that kLpNoValue speaks of. Written as advised, the variable has an upper bound alone and
// becomes x = -1 - x' with x' >= 0 (VariableForm::Mirrored).
inline constexpr Template<2> kLpNoValueBelowZero = {
    "the bounds of {} leave it no value: its upper bound {} is below 0, its lower bound unless one "
    "is given; for a negative variable write \"-inf <= x <= -1\"",
    "границы {} не оставляют ей значений: её верхняя граница {} меньше 0, а 0 — её нижняя граница, "
    "если другая не задана; для отрицательной переменной пишите \"-inf <= x <= -1\""};
// Once the bounds have begun, a further bound or the end is all that may follow. The place takes
// what was found, which may be kLpEndOfText.
inline constexpr Template<1> kLpExpectedBoundOrEnd = {"expected a bound or \"end\", found {}",
                                                      "ожидалась граница или \"end\", а здесь {}"};
// The sections after the bounds and the size of the whole.
inline constexpr Template<1> kLpIntegerSection = {
    "{} starts a section of integer variables, which this program does not read: the simplex "
    "tableau solves the LP relaxation only; leave the section out to solve that",
    "{} начинает раздел целочисленных переменных, который эта программа не читает: "
    "симплекс-таблица решает только ослабленную задачу без целочисленности; уберите раздел, чтобы "
    "решить её"};
// For a section that the reader knows but meets at the wrong point, such as a second "bounds" or
// rows after the bounds. The order in the text is the whole order of an LP file, and the bounds
// may be missing from it.
inline constexpr Template<1> kLpOutOfPlace = {
    "{} is out of place: an LP text holds the objective, then \"subject to\" and the rows, then "
    "\"bounds\", then \"end\"",
    "{} не на своём месте: текст LP содержит целевую функцию, затем \"subject to\" и строки, затем "
    "\"bounds\", затем \"end\""};
// Text after "end" is refused and not ignored, so that rows written below it by mistake do not
// silently drop out of the problem.
inline constexpr Template<1> kLpAfterEnd = {
    "{} follows \"end\", after which only comments may stand",
    "{} стоит после \"end\", а после него могут стоять только комментарии"};
// The limit is passed in, here and in the two messages below, so these texts follow the constant
// by themselves and need no static_assert, unlike those that spell their numbers out.
inline constexpr Template<1> kLpTooManyVariables = {
    "the LP has more than {} variables, the most this program reads",
    "в LP больше {} переменных — больше, чем читает эта программа"};
// Counts the rows of the LP as written. The tableau may have more, because an upper bound can add
// a row, and kTableauTooLarge judges that larger size later.
inline constexpr Template<1> kLpTooManyRows = {
    "the LP has more than {} rows, the most this program reads",
    "в LP больше {} строк — больше, чем читает эта программа"};
// A limit besides those on variables and rows, because the number of terms can approach the
// product of the two: 100 rows over 50 variables may hold up to 5000.
inline constexpr Template<1> kLpTooManyTerms = {
    "the LP has more than {} terms, the most this program reads",
    "в LP больше {} слагаемых — больше, чем читает эта программа"};

}  // namespace dsimplex::messages
