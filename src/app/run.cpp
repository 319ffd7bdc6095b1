#include "app/run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/solver.h"
#include "engine/tableau.h"
#include "messages/messages.h"
#include "model/number_reader.h"
#include "model/problem_file.h"
#include "platform/console.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

using messages::format;

// Whole, as bytes, so that the path stays as given: the messages' own text is ASCII, which reads
// the same either way (see Diagnostics::emit).
void writeLine(Output& out, const std::string& message) { out.writeVerbatim(message + "\n"); }

// A file that cannot be opened, or whose reading fails, is one failure to the user.
void cannotOpen(int systemErrno, std::string_view path, Output& out, Diagnostics& diagnostics) {
  writeLine(out, format(messages::kCannotOpenFile, path));
  diagnostics.plain(systemErrno != 0
                        ? format(messages::kCannotOpenBecause, path, std::strerror(systemErrno))
                        : format(messages::kCannotOpen, path));
}

void refuse(const LoadResult& result, std::string_view path, Output& out,
            Diagnostics& diagnostics) {
  const std::string refusal = format(messages::kFileRefused, path, result.error);
  writeLine(out, refusal);
  // A user whose output goes to a file still sees why nothing was solved.
  if (!diagnostics.outputIsTerminal()) diagnostics.plain(refusal);
}

int solveLoaded(const LoadResult& result, std::string_view path, const Problem& problem,
                Output& out, Diagnostics& diagnostics) {
  switch (result.status) {
    case LoadStatus::ReadFailed:
      cannotOpen(result.readErrno, path, out, diagnostics);
      return kExitFailure;
    case LoadStatus::Malformed:
      refuse(result, path, out, diagnostics);
      return kExitFailure;
    case LoadStatus::Loaded:
      break;
  }
  out.write(texts::kBanner);
  if (result.trailing) warnTrailing(problem, *result.trailing, diagnostics);
  const bool unitStart = checkStart(problem, diagnostics);
  Tableau tableau = startingTableau(problem);
  const SolverEnd end = runSolver(problem, tableau, out);
  checkResult(problem, tableau, end, unitStart, diagnostics);
  return kExitSuccess;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, Output& out, Diagnostics& diagnostics) {
  if (argc < 2) {
    writeLine(out, format(messages::kMissingArgument));
    diagnostics.plain(format(messages::kUsage));
    return kExitFailure;
  }
  const char* const path = argv[1];
  errno = 0;
  std::FILE* const file = console::openForReading(path);
  if (file == nullptr) {
    cannotOpen(errno, path, out, diagnostics);
    return kExitFailure;
  }
  Problem problem;
  LoadResult result;
  {
    NumberReader reader(file);
    result = loadProblem(reader, problem);
  }
  std::fclose(file);
  return solveLoaded(result, path, problem, out, diagnostics);
}

int runProblemBytes(std::string_view path, std::string_view bytes, Output& out,
                    Diagnostics& diagnostics) {
  Problem problem;
  const LoadResult result = loadProblemFromBytes(bytes, problem);
  return solveLoaded(result, path, problem, out, diagnostics);
}

}  // namespace dsimplex
