// One run of the program: argument check, load, banner, solving loop, checks, exit status.
#pragma once

#include <string_view>

#include "app/diagnostics.h"
#include "report/output.h"

namespace dsimplex {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = -1;

/// Runs on the file named by the first argument; returns the exit status. Writes the reports
/// and the failure messages to `out`, and what the user should know beyond them, such as a
/// doubtful verdict, to `diagnostics`.
int runCommandLine(int argc, const char* const* argv, Output& out, Diagnostics& diagnostics);
/// The same run on a problem file's bytes held in memory, named `path` in messages.
int runProblemBytes(std::string_view path, std::string_view bytes, Output& out,
                    Diagnostics& diagnostics);

}  // namespace dsimplex
