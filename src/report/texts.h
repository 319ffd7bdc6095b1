// The report's texts on standard output, as Windows-1251 bytes (one byte a character, which the
// table layout counts on), with the readable text beside each. Messages are in messages/messages.h.
#pragma once

#include <string_view>

namespace dsimplex::texts {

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

}  // namespace dsimplex::texts
