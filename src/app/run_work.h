// The check of a student's work (--check WORK FILE) and the work to fill in (--template FILE):
// the problem loaded as a run loads it, the work read and checked in fractions, the report or
// its JSON object.
#pragma once

#include "app/diagnostics.h"
#include "app/options.h"
#include "app/run_json.h"
#include "report/output.h"

namespace dsimplex {

/// The exit status: 0 right and finished, 1 a slip, 2 right so far but unfinished, 255 (as -1)
/// when a file cannot be read or the exact work outgrew its budget.
/// With `json`, the check is its one object, a refusal its error object.
int runWorkCheck(const Options& options, Output& out, Diagnostics& diagnostics, JsonRun* json);
int printWorkTemplate(const Options& options, Output& out, Diagnostics& diagnostics);

}  // namespace dsimplex
