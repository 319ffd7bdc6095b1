// The files a run reads, and how it tells that one cannot be read or is refused: one line on
// standard output, the reason on standard error.
#pragma once

#include <string>
#include <string_view>

#include "app/diagnostics.h"
#include "report/output.h"

namespace dsimplex {

/// A message line on standard output, whole, as bytes, so that a path stays as given.
void writeLine(Output& out, const std::string& message);
/// A file that cannot be opened, or whose reading fails: one failure to the user.
void cannotOpen(int systemErrno, std::string_view path, Output& out, Diagnostics& diagnostics);
/// "Error in file PATH: ERROR." on standard output, and on standard error when that is not the
/// terminal.
void refuse(std::string_view error, std::string_view path, Output& out, Diagnostics& diagnostics);
/// The whole of a file; the system's error number when it cannot be opened or read, else 0.
/// With `dashIsInput`, a lone "-" is standard input.
int readWholeFile(const std::string& path, std::string& text, bool dashIsInput = false);

}  // namespace dsimplex
