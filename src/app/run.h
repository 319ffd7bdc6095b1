// One run of the program: the command line, load, banner, solving loop, checks, exit status.
#pragma once

#include <optional>
#include <string_view>

#include "app/diagnostics.h"
#include "report/output.h"

namespace dsimplex {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = -1;

/// Runs on the command line's options and file; returns the exit status. Writes the reports,
/// the help and the failure messages to `out`, and what the user should know beyond them, such
/// as a doubtful verdict or a refused option, to `diagnostics`.
int runCommandLine(int argc, const char* const* argv, Output& out, Diagnostics& diagnostics);
/// The same run on a problem file's bytes held in memory, named `path` in messages; `passLimit`
/// replaces the default limit of 2 * rows + 1 passes, and `exact` runs as --exact does.
int runProblemBytes(std::string_view path, std::string_view bytes, Output& out,
                    Diagnostics& diagnostics, std::optional<long long> passLimit = std::nullopt,
                    bool exact = false);

}  // namespace dsimplex
