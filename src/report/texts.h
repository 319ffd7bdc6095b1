// Every text the program prints, as Windows-1251 bytes (one byte a character, which the table
// layout counts on), with the readable text beside each.
#pragma once

#include <string_view>

namespace dsimplex::texts {

// "Missing argument\n"
inline constexpr std::string_view kMissingArgument = "Missing argument\n";
// "Error open file " PATH ".\n"
inline constexpr std::string_view kCannotOpenHead = "Error open file ";
inline constexpr std::string_view kCannotOpenTail = ".\n";
// "Error in file " PATH ": " WHAT ".\n"
inline constexpr std::string_view kMalformedHead = "Error in file ";
inline constexpr std::string_view kMalformedSeparator = ": ";
inline constexpr std::string_view kMalformedTail = ".\n";

// "*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***\n\n"
inline constexpr std::string_view kBanner =
    "*** \xC4\xC2\xCE\xC9\xD1\xD2\xC2\xC5\xCD\xCD\xDB\xC9 "
    "\xD1\xC8\xCC\xCF\xCB\xC5\xCA\xD1-\xCC\xC5\xD2\xCE\xC4 ***\n\n";

// "Опорный план оптимальный"
inline constexpr std::string_view kPlanOptimal =
    "\xCE\xEF\xEE\xF0\xED\xFB\xE9 \xEF\xEB\xE0\xED \xEE\xEF\xF2\xE8\xEC\xE0\xEB\xFC\xED\xFB\xE9";
// "Область допустимых решений разомкнутая"
inline constexpr std::string_view kRegionUnbounded =
    "\xCE\xE1\xEB\xE0\xF1\xF2\xFC \xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xFB\xF5 "
    "\xF0\xE5\xF8\xE5\xED\xE8\xE9 \xF0\xE0\xE7\xEE\xEC\xEA\xED\xF3\xF2\xE0\xFF";
// "Область допустимых решений пустая"
inline constexpr std::string_view kRegionEmpty =
    "\xCE\xE1\xEB\xE0\xF1\xF2\xFC \xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xFB\xF5 "
    "\xF0\xE5\xF8\xE5\xED\xE8\xE9 \xEF\xF3\xF1\xF2\xE0\xFF";

// Full table: "Баз.|       |       |"
inline constexpr std::string_view kCostLineHead = "\xC1\xE0\xE7.|       |       |";
// Full table: "\nпер.|  Ci   |  Bi   |"
inline constexpr std::string_view kLabelLineHead = "\n\xEF\xE5\xF0.|  Ci   |  Bi   |";
inline constexpr std::string_view kNameLineHead = "    |       |       |";
inline constexpr std::string_view kObjectiveLineHead = " Z  |  ---  |";
// Compact table: "БvС>|"
inline constexpr std::string_view kCompactHeaderHead = "\xC1v\xD1>|";
inline constexpr std::string_view kCompactHeaderTail = "  Bi   |\n";
inline constexpr std::string_view kCompactObjectiveHead = " Z  |";

// "Разрешающий столбец:"
inline constexpr std::string_view kPivotColumnLabel =
    "\xD0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE8\xE9 \xF1\xF2\xEE\xEB\xE1\xE5\xF6:";
// "Разрешающая строка: "
inline constexpr std::string_view kPivotRowLabel =
    "\xD0\xE0\xE7\xF0\xE5\xF8\xE0\xFE\xF9\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0: ";

// Diagnostics on standard error, in English, each a whole line (see app/diagnostics.cpp for how
// the fragments join). Standard output never carries them.
inline constexpr std::string_view kDiagnosticPrefix = "dsimplex: ";
inline constexpr std::string_view kWarningPrefix = "dsimplex: warning: ";
inline constexpr std::string_view kNotePrefix = "dsimplex: note: ";
// "dsimplex: usage: dsimplex PROBLEM-FILE"
inline constexpr std::string_view kUsage = "usage: dsimplex PROBLEM-FILE";
// "dsimplex: cannot write to standard output"
inline constexpr std::string_view kOutputFailed = "cannot write to standard output";
// "dsimplex: cannot open " PATH [": " REASON]
inline constexpr std::string_view kCannotOpenReasonHead = "cannot open ";
// "report [N]: "
inline constexpr std::string_view kReportHead = "report [";
inline constexpr std::string_view kReportTail = "]: ";
// Ratio limit: "the verdict that the feasible region is unbounded may be wrong: column xS has
// positive entries that the ratio test passed over only because their ratios are 1000000 or
// more (row 1: entry 1.00, ratio 4000000.00; ...); scale the problem so that its ratios stay
// below 1000000"
inline constexpr std::string_view kUnboundedMayBeWrong =
    "the verdict that the feasible region is unbounded may be wrong: column x";
inline constexpr std::string_view kUnboundedCandidates =
    " has positive entries that the ratio test passed over only because their ratios are "
    "1000000 or more (";
inline constexpr std::string_view kEmptyMayBeWrong =
    "the verdict that the feasible region is empty may be wrong: row ";
inline constexpr std::string_view kEmptyCandidates =
    " has negative entries that the ratio test passed over only because their ratios are "
    "-1000000 or less (";
inline constexpr std::string_view kCandidateRow = "row ";
inline constexpr std::string_view kCandidateColumn = "x";
inline constexpr std::string_view kCandidateEntry = ": entry ";
inline constexpr std::string_view kCandidateRatio = ", ratio ";
inline constexpr std::string_view kCandidateSeparator = "; ";
inline constexpr std::string_view kCandidatesMore = "; and ";
inline constexpr std::string_view kCandidatesMoreTail = " more";
inline constexpr std::string_view kScaleAdvice =
    "); scale the problem so that its ratios stay below 1000000";
// Residue: "the verdict that the feasible region is empty rests on the right-hand side of row R,
// V, which prints as -0.00 and is most likely the rounding residue of 0"
inline constexpr std::string_view kEmptyRestsOnResidue =
    "the verdict that the feasible region is empty rests on the right-hand side of row ";
inline constexpr std::string_view kUnboundedRestsOnResidue =
    "the verdict that the feasible region is unbounded rests on the evaluation entry of "
    "column x";
inline constexpr std::string_view kResidueTail =
    ", which prints as -0.00 and is most likely the rounding residue of 0";
// Basis: "the starting basis is not a unit basis: row R names column xC, which holds V in row K
// (a unit column holds 1 in its own row and 0 in every other); the reports are not basic
// solutions of the problem"
inline constexpr std::string_view kBasisHead = "the starting basis is not a unit basis: row ";
inline constexpr std::string_view kBasisColumn = " names column x";
inline constexpr std::string_view kBasisRepeated = ", which row ";
inline constexpr std::string_view kBasisRepeatedTail = " names already";
inline constexpr std::string_view kBasisHolds = ", which holds ";
inline constexpr std::string_view kBasisInRow = " in row ";
inline constexpr std::string_view kBasisUnitColumn =
    " (a unit column holds 1 in its own row and 0 in every other)";
inline constexpr std::string_view kBasisTail =
    "; the reports are not basic solutions of the problem";
// Residual: "X does not solve row R of the problem: the row times X is S, but its right-hand side
// is B (and N more rows miss); rounding has taken over and the reports are not reliable"
inline constexpr std::string_view kRowMissHead = "X does not solve row ";
inline constexpr std::string_view kRowMissSum = " of the problem: the row times X is ";
inline constexpr std::string_view kRowMissExpected = ", but its right-hand side is ";
inline constexpr std::string_view kObjectiveMissHead = "Z is ";
inline constexpr std::string_view kObjectiveMissSum = ", but the costs times X give ";
inline constexpr std::string_view kMoreRowsHead = " (and ";
inline constexpr std::string_view kMoreRowsTail = " more rows miss)";
inline constexpr std::string_view kRoundingTookOver =
    "; rounding has taken over and the reports are not reliable";
// Pass limit: "the pass limit of N passes ran out without a verdict; the method may be cycling"
inline constexpr std::string_view kPassLimitHead = "the pass limit of ";
inline constexpr std::string_view kPassLimitTail =
    " passes ran out without a verdict; the method may be cycling";

}  // namespace dsimplex::texts
