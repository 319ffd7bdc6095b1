// The report printed after every pass: the counter line, the full or the compact table, the
// pivot lines, the basic solution X and the objective value Z.
#pragma once

#include <cstdint>
#include <vector>

#include "model/tableau.h"
#include "report/output.h"

namespace dsimplex {

/// `ch` printed `count` times (nothing when count is 0 or less), then a line end.
void printRule(Output& out, char ch, std::int64_t count);
/// The length of the rules of the layout in force, in 64 bits: for any column count it is
/// as wide as the table.
std::int64_t tableWidth(const Tableau& tableau);
/// For each column the costs or the rows name (the more of the two), whether it is the basis
/// entry of some row.
std::vector<bool> basicColumns(const Tableau& tableau);
/// Prints one report of the tableau as it stands and advances iterationNumber.
void printIteration(Tableau& tableau, Output& out);

}  // namespace dsimplex
