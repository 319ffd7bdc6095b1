// Every message the program writes, each a whole template (see format.h): standard output's lines
// when nothing is solved, the lines on standard error, and the loader's refusals. The report's
// tables and verdicts are in report/texts.h.
#pragma once

#include <string>

#include "common/limits.h"
#include "messages/format.h"

namespace dsimplex::messages {

// Standard output, each followed by a line end, when there is no problem to solve.
inline constexpr Template<0> kMissingArgument = "Missing argument";
inline constexpr Template<1> kCannotOpenFile = "Error open file {}.";
/// The path, then one of the loader's refusals below.
inline constexpr Template<2> kFileRefused = "Error in file {}: {}.";

// Standard output, for --help (followed by a line end) and --version (the version, then a line
// end). The help is the manual page's synopsis and options (dsimplex.1): keep the two alike.
inline constexpr Template<0> kHelp =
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
    "  -h, --help   print this help and exit\n"
    "  --version    print the program's name and version and exit\n"
    "  --           end the options: the argument after it is FILE, even when it starts\n"
    "               with \"-\"\n"
    "\n"
    "After every run the program checks its verdict, X and Z against the problem as\n"
    "written, in exact arithmetic, and warns on standard error only when one is wrong,\n"
    "giving the right answer.";
inline constexpr Template<1> kVersion = "dsimplex {}";

// The lines on standard error, whole.
inline constexpr Template<1> kPlainLine = "dsimplex: {}\n";
/// A result that may be wrong.
inline constexpr Template<1> kWarningLine = "dsimplex: warning: {}\n";
/// Information.
inline constexpr Template<1> kNoteLine = "dsimplex: note: {}\n";

// What goes into the bare line.
/// After kMissingArgument.
inline constexpr Template<0> kUsage = "usage: dsimplex PROBLEM-FILE";
inline constexpr Template<0> kCannotWriteOutput = "cannot write to standard output";
inline constexpr Template<1> kCannotOpen = "cannot open {}";
/// The path, then the system's reason.
inline constexpr Template<2> kCannotOpenBecause = "cannot open {}: {}";

// A command line that is refused: the reason, then kOptionsUsage and kTryHelp.
inline constexpr Template<0> kOptionsUsage = "usage: dsimplex [OPTION]... FILE";
inline constexpr Template<0> kTryHelp = "try dsimplex --help for the options";
inline constexpr Template<1> kUnknownOption = "unknown option {}";
inline constexpr Template<1> kOptionNeedsValue = "option {} needs a value";
inline constexpr Template<1> kOptionTakesNoValue = "option {} takes no value";
inline constexpr Template<1> kBadPassCount =
    "the number of passes must be a whole number from 1 to 9223372036854775807, not \"{}\"";
inline constexpr Template<1> kBadLanguage = {"the language must be ru or en, not \"{}\"",
                                             "язык задаётся как ru или en, а не \"{}\""};
inline constexpr Template<1> kBadEncoding = {
    "the encoding must be utf-8 or cp1251, not \"{}\"",
    "кодировка задаётся как utf-8 или cp1251, а не \"{}\""};
inline constexpr Template<0> kJsonIsUtf8 = {
    "option --json writes UTF-8 and does not combine with --encoding cp1251",
    "параметр --json пишет UTF-8 и не сочетается с --encoding cp1251"};
inline constexpr Template<0> kTableauWithoutLp = "option --tableau is valid only with --lp";
inline constexpr Template<0> kCheckAlone =
    "option --check does not combine with --tableau, --passes or --template";
inline constexpr Template<0> kOneStandardInput =
    "with --check, at most one of WORK and FILE can be \"-\", standard input";
inline constexpr Template<0> kTemplateOutgrowsBound =
    "its starting evaluation row outgrows the bound of exact work";
inline constexpr Template<0> kTemplateAlone =
    "option --template does not combine with --tableau, --passes or --json";

// Checks of the start and of the result. A check of the result names the report it is about.
inline constexpr Template<2> kAboutReport = "report [{}]: {}";
inline constexpr Template<3> kBasisColumnRepeated =
    "the starting basis is not a unit basis: row {} names column x{}, which row {} names "
    "already; the reports are not basic solutions of the problem";
inline constexpr Template<4> kBasisColumnNotUnit =
    "the starting basis is not a unit basis: row {} names column x{}, which holds {} in row {} "
    "(a unit column holds 1 in its own row and 0 in every other); the reports are not basic "
    "solutions of the problem";
/// The column, the first candidates (kRowCandidate), and kMoreCandidates when there are more.
inline constexpr Template<3> kUnboundedMayBeWrong =
    "the verdict that the feasible region is unbounded may be wrong: column x{} has positive "
    "entries that the ratio test passed over only because their ratios are 1000000 or more "
    "({}{}); scale the problem so that its ratios stay below 1000000";
/// The row, the first candidates (kColumnCandidate), and kMoreCandidates when there are more.
inline constexpr Template<3> kEmptyMayBeWrong =
    "the verdict that the feasible region is empty may be wrong: row {} has negative entries "
    "that the ratio test passed over only because their ratios are -1000000 or less ({}{}); "
    "scale the problem so that its ratios stay below 1000000";
inline constexpr Template<3> kRowCandidate = "row {}: entry {}, ratio {}";
inline constexpr Template<3> kColumnCandidate = "x{}: entry {}, ratio {}";
inline constexpr Template<0> kCandidateSeparator = "; ";
inline constexpr Template<1> kMoreCandidates = "; and {} more";
inline constexpr Template<2> kEmptyRestsOnResidue =
    "the verdict that the feasible region is empty rests on the right-hand side of row {}, {}, "
    "which prints as -0.00 and is most likely the rounding residue of 0";
inline constexpr Template<2> kUnboundedRestsOnResidue =
    "the verdict that the feasible region is unbounded rests on the evaluation entry of column "
    "x{}, {}, which prints as -0.00 and is most likely the rounding residue of 0";
/// The row, the sum, the right-hand side, and kMoreRowsMiss when other rows miss too.
inline constexpr Template<4> kRowMissed =
    "X does not solve row {} of the problem: the row times X is {}, but its right-hand side is "
    "{}{}; rounding has taken over and the reports are not reliable";
/// Z, the sum, and kMoreRowsMiss when rows miss too.
inline constexpr Template<2> kObjectiveMissed =
    "Z is {}, but the costs times X give {}; rounding has taken over and the reports are not "
    "reliable";
inline constexpr Template<1> kMoreRowsMiss = " (and {} more rows miss)";
// The exact decision of a run's result (check/verdict_decision.h).
/// The problem's answer (kAnswer...) and the likely cause (kCause...).
inline constexpr Template<2> kVerdictWrong = "the verdict is wrong: {}; likely cause: {}";
/// Z and X of the report's basis (a list of the non-zero x{} = value), and the likely cause.
/// The values that are off (kValueOff, kMoreValuesOff), Z and X of the basis, and the cause.
inline constexpr Template<4> kValuesOff =
    "X and Z are off by more than their two decimals show: {}; in the problem as written the "
    "report's basis gives Z = {} at {}; likely cause: {}";
/// The likely cause.
inline constexpr Template<1> kBasisSingular =
    "the verdict is right, but X and Z stand for no point of the problem: in the problem as "
    "written the columns of the report's basis are linearly dependent; likely cause: {}";
/// x{} or Z, as printed, and its exact value.
inline constexpr Template<3> kValueOff = "{} prints as {} but is {}";
inline constexpr Template<1> kMoreValuesOff = ", and {} more";
/// Z as printed, the optimum's Z and X, and the likely cause.
inline constexpr Template<4> kNotOptimum =
    "Z = {} is not the optimum of the problem as written: Z = {} at {}; likely cause: {}";
/// Z and X (a list of the non-zero x{} = value).
inline constexpr Template<2> kAnswerOptimum = "the problem as written has an optimum, Z = {} at {}";
inline constexpr Template<0> kAnswerUnbounded =
    "the feasible region of the problem as written is unbounded";
inline constexpr Template<0> kAnswerEmpty =
    "the feasible region of the problem as written is empty";
/// A fraction that is not a whole number, and its two decimals.
inline constexpr Template<2> kExactValue = "{} ({})";
/// The variable's number and its kExactValue.
inline constexpr Template<2> kVariableValue = "x{} = {}";
inline constexpr Template<1> kVariableName = "x{}";
/// With --lp, a column's number and the LP's own name of what it stands for, so that x{} reads
/// "x5 (slack of row energy)".
inline constexpr Template<2> kColumnWithLpName = "{} ({})";
inline constexpr Template<1> kLpSlackOfRow = {"slack of row {}", "остаток строки {}"};
inline constexpr Template<1> kLpSurplusOfRow = {"surplus of row {}", "избыток строки {}"};
inline constexpr Template<1> kLpSlackOfUpperBound = {"slack of the upper bound of {}",
                                                     "остаток верхней границы {}"};
inline constexpr Template<0> kValueSeparator = ", ";
inline constexpr Template<0> kEveryOtherZero = ", every other variable 0";
inline constexpr Template<0> kEveryVariableZero = "every variable 0";
inline constexpr Template<0> kCauseStartNotUnit =
    "the starting basis is not a unit basis, so the reports are not basic solutions of the "
    "problem";
inline constexpr Template<0> kCauseOverflow =
    "a value beyond the range of single precision (about 3.4e38), which it holds as inf or nan";
inline constexpr Template<0> kCauseRatioLimit =
    "the ratio test passed over entries whose ratios reach its limit of 1000000 in size (a guard "
    "against rounding residues); scale the problem so that its ratios stay below 1000000";
// These texts and the ratio-limit warnings above spell the limit out.
static_assert(kRatioLimit == 1000000.0f);
/// What the verdict rests on: kResidueRightHandSide or kResidueEvaluation.
inline constexpr Template<1> kCauseVerdictResidue =
    "the verdict rests on {}, which prints as -0.00: a rounding residue";
inline constexpr Template<2> kResidueRightHandSide = "the right-hand side of row {}, {}";
inline constexpr Template<2> kResidueEvaluation = "the evaluation entry of column x{}, {}";
/// The report and the pivot element.
inline constexpr Template<2> kCauseTinyPivot =
    "report [{}] pivots on {}, which prints as 0.00 or -0.00 and may be a rounding residue";
inline constexpr Template<0> kCauseRounding =
    "single-precision rounding of the numbers as written and of the passes";
/// Why the decision did not run (kNotChecked...).
inline constexpr Template<1> kNotChecked = "the verdict was not checked in exact arithmetic: {}";
inline constexpr Template<2> kNotCheckedSize =
    "the problem has {} rows and {} columns, more than the check takes (at most 300 rows, and rows "
    "x (columns + 1) at most 200000)";
inline constexpr Template<2> kNotCheckedFallback =
    "the solves with the report's basis do not decide it, and the problem has {} rows and {} "
    "columns, more than the check takes in fractions (rows x rows x (columns + 1) at most 200000, "
    "rows x (rows + columns + 1) at most 20000)";
static_assert(kDecisionRows == 300 && kDecisionCells == 200'000);
static_assert(kFallbackSize == 200'000 && kFallbackCells == 20'000);
inline constexpr Template<0> kNotCheckedTexts =
    "its numbers as written are too long or too large for the check (more than 4096 bits in a "
    "numerator or a denominator)";
inline constexpr Template<0> kNotCheckedGrowth =
    "its numbers grow past 4096 bits in a numerator or a denominator";
inline constexpr Template<0> kNotCheckedBudget = "it needs more than the check's 100000 operations";
static_assert(kDecisionUnits == 100'000);
// The texts of 4096 bits, here and for --exact below.
static_assert(kMaxExactBits == 4096);
/// The report, the row, the column, the value as printed and as stored.
inline constexpr Template<5> kTinyPivot =
    "report [{}]: the pivot element in row {}, column x{} prints as {} but is {}";
inline constexpr Template<1> kMoreTinyPivots = "{} more pivot elements print as 0.00 or -0.00";
/// The limit (kPasses or kOnePass), the two reports, and the exact answer (kAnswer...) or
/// kNotSolved.
inline constexpr Template<4> kPassLimitCycles =
    "the pass limit of {} ran out without a verdict: reports [{}] and [{}] have the same "
    "basis, so the method cycles and more passes will not help; {}";
/// The limit (kPasses or kOnePass), kZWent or nothing, and the answer or kNotSolved.
inline constexpr Template<3> kPassLimitMoving =
    "the pass limit of {} ran out without a verdict: no basis repeated, the method was still on "
    "its way{}; {}; --passes N sets a higher limit";
/// Z of the first and of the last report, after more than one.
inline constexpr Template<2> kZWent = " (Z went from {} to {})";
inline constexpr Template<1> kPasses = "{} passes";
inline constexpr Template<0> kOnePass = "1 pass";
/// Why (kNotChecked...).
inline constexpr Template<1> kNotSolved = "the problem as written was not solved exactly: {}";
// --exact.
inline constexpr Template<0> kNoExactForm =
    "its numbers are too large for exact arithmetic (more than 4096 bits in a numerator or a "
    "denominator)";
/// The rows and the columns.
inline constexpr Template<2> kTooLargeForExact =
    "the problem has {} rows and {} columns, more than an exact run takes (rows x (columns + 1) "
    "at most 10000)";
/// The passes run (kPasses or kOnePass).
inline constexpr Template<1> kExactRunTooLarge =
    "the exact run stopped after {}: it needs more than its 10000000 operations";
static_assert(kExactRunUnits == 10'000'000 && kExactRunCells == 10'000);
inline constexpr Template<1> kExactRunGrew =
    "the exact run stopped after {}: its numbers grow past 4096 bits in a numerator or a "
    "denominator";
/// The limit (kPasses or kOnePass) and the two reports.
inline constexpr Template<3> kExactPassLimitCycles =
    "the pass limit of {} ran out without a verdict: reports [{}] and [{}] have the same basis, "
    "so the method cycles and more passes will not help";
/// The limit (kPasses or kOnePass).
inline constexpr Template<1> kExactPassLimit =
    "the pass limit of {} ran out without a verdict; --passes N sets a higher limit";
/// The file goes on after the problem (model/problem_file.h: Trailing). The line, what stands
/// there, the flag, its line, and kProblemCounts.
inline constexpr Template<5> kTrailingAfterFlag =
    "line {} holds {} after the layout flag {} at line {}, where the problem ends by its counts "
    "({}); check the counts";
/// The line, what stands there, and kProblemCounts.
inline constexpr Template<3> kTrailingInFlagPlace =
    "line {} holds {} where the problem ends by its counts ({}) and only the layout flag, a "
    "number, may stand; check the counts";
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
inline constexpr Template<0> kOneCost = "1 objective coefficient";
inline constexpr Template<1> kCosts = "{} objective coefficients";
inline constexpr Template<0> kOneColumn = "1 column";
inline constexpr Template<1> kColumns = "{} columns";
inline constexpr Template<0> kOneRow = "1 row";
inline constexpr Template<1> kRows = "{} rows";

// What stands where something else belongs, in the loader's and the LP reader's refusals: a
// word in quotes, or a byte that is not printable (or the quote itself) as its code.
inline constexpr Template<1> kQuoted = "\"{}\"";
inline constexpr Template<1> kByteCode = "byte 0x{}";

/// kByteCode filled with the byte's two hexadecimal digits.
inline std::string byteCode(unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return format(kByteCode, std::string{kHex[byte >> 4], kHex[byte & 15]});
}

// The loader's refusals: the item of the file, then what is wrong with it and on which line.
inline constexpr Template<2> kOutsideIntRange = "{} at line {} is outside the 32-bit integer range";
inline constexpr Template<2> kFileEnds = "{} is missing: the file ends at line {}";
/// The item, the line, what stands there (kQuoted, kQuotedWordGoesOn or kByteCode), and
/// kDecimalComma after a comma.
inline constexpr Template<4> kNotANumber = "{} is not a number: line {} holds {}{}";
inline constexpr Template<0> kDecimalComma = "; the decimal separator is \".\"";
/// The start of a word that goes on: past the length quoted, or with a byte not printable.
inline constexpr Template<1> kQuotedWordGoesOn = "\"{}\"...";
inline constexpr Template<2> kNotWhole = "{} at line {} is not a whole number";
inline constexpr Template<3> kNegativeCount = "{} is {} at line {}, but a count cannot be negative";
inline constexpr Template<4> kMoreColumnsThanCosts =
    "{} is {} at line {}, more than the {} objective coefficients";
inline constexpr Template<4> kMoreColumnsThanTheCost =
    "{} is {} at line {}, more than the {} objective coefficient";
inline constexpr Template<4> kBasisEntryOutside = "{} is {} at line {}, outside 1..{}";
// The items.
inline constexpr Template<0> kCostCount = "number of objective coefficients";
inline constexpr Template<1> kCost = "objective coefficient {}";
inline constexpr Template<0> kColumnCount = "number of columns";
inline constexpr Template<0> kRowCount = "number of rows";
inline constexpr Template<2> kCoefficient = "coefficient {} of row {}";
inline constexpr Template<1> kRightHandSide = "right-hand side of row {}";
inline constexpr Template<1> kBasisEntry = "basis entry of row {}";
inline constexpr Template<0> kLayoutFlag = "layout flag";

// The LP tableau's refusals.
/// The tableau's rows, its columns, and the cell limit.
inline constexpr Template<3> kTableauTooLarge =
    "its tableau would have {} rows and {} columns, more than the {} cells a tableau may have";

// The LP reader's refusals.
// kLpAt places each at its line and column; what stands there is kQuoted, kLpQuotedCut,
// kLpEndOfText or kByteCode, and the part of the LP is kLpObjective or kLpRow.
inline constexpr Template<3> kLpAt = "line {}, column {}: {}";
/// The first characters of a longer word.
inline constexpr Template<1> kLpQuotedCut = "\"{}...\"";
inline constexpr Template<0> kLpEndOfText = "the end of the text";
inline constexpr Template<0> kLpObjective = "the objective";
inline constexpr Template<1> kLpRow = "row {}";
// Appended to a refusal that found the word of a keyword away from the start of its line.
inline constexpr Template<1> kLpIndentedKeyword = "; {} is a keyword only at the start of a line";
inline constexpr Template<0> kLpFreeUnderRows = "; \"x free\" is a bound, written under \"bounds\"";
// The words and numbers.
inline constexpr Template<2> kLpNameTooLong = "the name {} is longer than {} characters";
inline constexpr Template<2> kLpNumberTooLong = "the number {} is longer than {} characters";
inline constexpr Template<1> kLpNoExponentDigits =
    "the number {} has no digits in its exponent; \"2e1\" is 20";
inline constexpr Template<3> kLpExponentOutside =
    "the exponent of the number {} is outside -{}..{}";
/// The first byte, the sign's name, and what to write for it.
inline constexpr Template<3> kLpUnicodeSign =
    "{} begins the sign \"{}\" as one character, which an LP text does not know: write \"{}\"";
inline constexpr Template<1> kLpCyrillic =
    "{} begins a Cyrillic letter: names are written in Latin letters, so type the Latin one "
    "(a Cyrillic \"x\" looks like the Latin x but is another letter)";
inline constexpr Template<1> kLpNotAscii =
    "{} cannot stand in an LP text: names are written in Latin letters, digits and signs such "
    "as \"_\" and \".\"";
// A sign that a student may take from a textbook's notation.
inline constexpr Template<0> kLpStar =
    "\"*\" stands between a coefficient and its variable: write \"3 x\" or \"3x\"";
inline constexpr Template<0> kLpSlash =
    "\"/\" cannot write a fraction: write the coefficient as a decimal, as in \"0.5 x\"";
inline constexpr Template<0> kLpComma =
    "\",\" lists nothing in an LP text: join terms with \"+\" or \"-\", and write one bound per "
    "variable under \"bounds\", as in \"x >= 0\" (every variable is at least 0 unless its bounds "
    "say otherwise)";
inline constexpr Template<1> kLpDecimalComma = "\",\" after {}: the decimal separator is \".\"";
inline constexpr Template<0> kLpSemicolon =
    "\";\" ends nothing in an LP text: the objective and each row end where their line ends";
inline constexpr Template<1> kLpQuadratic =
    "{} starts a quadratic term: the simplex tableau solves linear programs only";
// The objective.
inline constexpr Template<1> kLpNoSense =
    "expected \"maximize\" or \"minimize\" (or \"max\", \"min\") at the start of a line, found {}";
inline constexpr Template<1> kLpColonAfterSense =
    "\":\" after {}: write the objective right after it, as in \"max 3x + 2y\", or name it "
    "first, as in \"max profit: 3x + 2y\"";
inline constexpr Template<2> kLpExpectedTerms = "expected the terms of {}, found {}";
inline constexpr Template<1> kLpObjectiveConstant =
    "the objective holds the constant {}: the tableau has no place for a constant; leave it out "
    "and add it to the optimum by hand";
/// The name as written, and the name with its blanks joined.
inline constexpr Template<2> kLpObjectiveNameWithSpace = {
    "the objective's name {} holds a space, but a name is one word: write it without spaces, as "
    "in {}",
    "в имени целевой функции {} есть пробел, а имя пишется одним словом: напишите его без "
    "пробелов, например {}"};
inline constexpr Template<1> kLpExpectedSubjectTo =
    "expected \"+\" or \"-\" and a further term of the objective, or \"subject to\" at the start "
    "of a line, found {}";
inline constexpr Template<1> kLpNoSubjectTo =
    "\"subject to\" and its rows are missing before {}: an LP has at least one row";
// The terms of the objective and of the rows.
inline constexpr Template<3> kLpExpectedTermAfterSign = "expected a term after {} in {}, found {}";
inline constexpr Template<3> kLpExpectedVariable =
    "expected a variable after the coefficient {} in {}, found {}";
inline constexpr Template<2> kLpVariableTwice =
    "{} holds the variable {} twice: write it once, with its coefficients added up";
// The rows.
inline constexpr Template<1> kLpNoRows = "expected the rows after \"subject to\", found {}";
inline constexpr Template<0> kLpColonAfterSubjectTo =
    "\":\" after \"subject to\": leave it out and write the rows after the keyword";
/// The row, and the name that begins the next one on its line.
inline constexpr Template<2> kLpTwoRowsOnALine =
    "{} ends after its right-hand side, but {} begins another row on the same line: start each "
    "row on a line of its own";
inline constexpr Template<2> kLpRowStartsWithConstant =
    "{} starts with the constant {}: a row is its terms, a relation and a constant right-hand "
    "side, as in \"x + y <= 4\"; write a range such as \"-1 <= x + y <= 4\" as two rows";
inline constexpr Template<2> kLpConstantOnLeft =
    "the constant {} stands among the terms of {}: move it to the right-hand side, as in "
    "\"x + y <= 3\" for \"x + y + 1 <= 4\"";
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
inline constexpr Template<2> kLpExpectedRelation =
    "expected a relation (<=, >= or =) after the terms of {}, found {}";
inline constexpr Template<2> kLpVariableOnRight =
    "the right-hand side of {} holds the variable {}: move every variable to the left, as in "
    "\"x - y <= 0\" for \"x <= y\"";
inline constexpr Template<2> kLpExpectedRightHandSide =
    "expected a number as the right-hand side of {}, found {}";
inline constexpr Template<2> kLpAfterRightHandSide =
    "{} ends with its right-hand side, but its line goes on with {}";
inline constexpr Template<2> kLpRowNameTwice = "a row named {} stands already on line {}";
inline constexpr Template<2> kLpDefaultNameTaken =
    "this row has no name, and the name it would get, {}, is taken by the row on line {}: name "
    "this row";
inline constexpr Template<1> kLpUnknownSection =
    "{} at the start of a line is no section of an LP text: the sections are the objective, "
    "\"subject to\", \"bounds\" and \"end\"";
inline constexpr Template<1> kLpExpectedRowOrSection =
    "expected a row, \"bounds\" or \"end\", found {}";
// The bounds.
inline constexpr Template<1> kLpExpectedBoundVariable = "expected a variable in a bound, found {}";
inline constexpr Template<2> kLpExpectedLessAfterLower =
    "expected \"<=\" after the lower bound {}, found {}; an upper bound is written \"x <= 4\"";
inline constexpr Template<2> kLpExpectedBoundRelation =
    "expected \"<=\", \">=\", \"=\" or \"free\" after {} in a bound, found {}";
inline constexpr Template<2> kLpExpectedBoundValue =
    "expected a number or \"inf\" after {} in a bound, found {}";
inline constexpr Template<1> kLpExpectedFixedValue =
    "expected a number after \"=\" in a bound, found {}";
inline constexpr Template<2> kLpAfterLowerBound =
    "{} cannot follow a lower bound of {}: write \"2 <= x <= 4\", or each bound on its own";
inline constexpr Template<2> kLpInfiniteLower = "the lower bound of {} cannot be {}";
inline constexpr Template<2> kLpInfiniteUpper = "the upper bound of {} cannot be {}";
inline constexpr Template<2> kLpLowerBoundTwice =
    "the lower bound of {} is set already on line {}; set each bound once";
inline constexpr Template<2> kLpUpperBoundTwice =
    "the upper bound of {} is set already on line {}; set each bound once";
inline constexpr Template<3> kLpNoValue =
    "the bounds of {} leave it no value: its lower bound {} is above its upper bound {}";
inline constexpr Template<2> kLpNoValueBelowZero =
    "the bounds of {} leave it no value: its upper bound {} is below 0, its lower bound unless "
    "one is given; for a negative variable write \"-inf <= x <= -1\"";
inline constexpr Template<1> kLpExpectedBoundOrEnd = "expected a bound or \"end\", found {}";
// The sections after the bounds and the size of the whole.
inline constexpr Template<1> kLpIntegerSection =
    "{} starts a section of integer variables, which this program does not read: the simplex "
    "tableau solves the LP relaxation only; leave the section out to solve that";
inline constexpr Template<1> kLpOutOfPlace =
    "{} is out of place: an LP text holds the objective, then \"subject to\" and the rows, then "
    "\"bounds\", then \"end\"";
inline constexpr Template<1> kLpAfterEnd =
    "{} follows \"end\", after which only comments may stand";
inline constexpr Template<1> kLpTooManyVariables =
    "the LP has more than {} variables, the most this program reads";
inline constexpr Template<1> kLpTooManyRows =
    "the LP has more than {} rows, the most this program reads";
inline constexpr Template<1> kLpTooManyTerms =
    "the LP has more than {} terms, the most this program reads";

}  // namespace dsimplex::messages
