// The lines that every report prints alike, whatever its numbers: the counter, the rules, the
// pivot's column and row, and the verdict's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/pivot_choice.h"
#include "report/output.h"

namespace dsimplex {

/// "[number]" and a line end.
void printCounterLine(Output& out, long long number);
/// `ch` printed `length` times, then a line end.
void printRule(Output& out, char ch, std::int64_t length);
/// The pivot's column and row, from 1, when the rule chose both; nothing otherwise.
void printPivotLines(Output& out, const std::optional<std::size_t>& column,
                     const std::optional<std::size_t>& row);
/// The verdict's text, without its full stop.
std::string_view verdictText(Verdict verdict);

}  // namespace dsimplex
