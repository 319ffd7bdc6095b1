// The lines that every report prints alike, whatever its numbers: the counter, the rules and the
// pivot's column and row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "report/output.h"

namespace dsimplex {

/// "[number]" and a line end.
void printCounterLine(Output& out, long long number);
/// `ch` printed `length` times, then a line end.
void printRule(Output& out, char ch, std::int64_t length);
/// The pivot's column and row, from 1, when the rule chose both; nothing otherwise.
void printPivotLines(Output& out, const std::optional<std::size_t>& column,
                     const std::optional<std::size_t>& row);

}  // namespace dsimplex
