#include "app/run.h"

#include <cstring>
#include <string>

#include "app/solver.h"
#include "engine/verdict_check.h"
#include "messages/messages.h"
#include "model/problem_file.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

using messages::format;

// Whole, as bytes, so that the path stays as given: the messages' own text is ASCII, which reads
// the same either way (see Diagnostics::emit).
void writeLine(Output& out, const std::string& message) { out.writeVerbatim(message + "\n"); }

void cannotOpen(const LoadResult& result, std::string_view path, Output& out,
                Diagnostics& diagnostics) {
  writeLine(out, format(messages::kCannotOpenFile, path));
  diagnostics.plain(result.openErrno != 0 ? format(messages::kCannotOpenBecause, path,
                                                   std::strerror(result.openErrno))
                                          : format(messages::kCannotOpen, path));
}

void refuse(const LoadResult& result, std::string_view path, Output& out,
            Diagnostics& diagnostics) {
  const std::string refusal = format(messages::kFileRefused, path, result.error);
  writeLine(out, refusal);
  // A user whose output goes to a file still sees why nothing was solved.
  if (!diagnostics.outputIsTerminal()) diagnostics.plain(refusal);
}

int solveLoaded(const LoadResult& result, std::string_view path, Tableau& tableau, Output& out,
                Diagnostics& diagnostics) {
  switch (result.status) {
    case LoadStatus::CannotOpen:
      cannotOpen(result, path, out, diagnostics);
      return kExitFailure;
    case LoadStatus::Malformed:
      refuse(result, path, out, diagnostics);
      return kExitFailure;
    case LoadStatus::Loaded:
      break;
  }
  out.write(texts::kBanner);
  // The residual check needs the problem as it was before the pivots changed it.
  const LoadedProblem loaded = keepLoadedProblem(tableau);
  const bool unitStart = checkStart(tableau, diagnostics);
  const SolverEnd end = runSolver(tableau, out);
  checkResult(loaded, tableau, end.outcome, end.passes, unitStart, diagnostics);
  releaseTableau(tableau);
  return kExitSuccess;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, Output& out, Diagnostics& diagnostics) {
  if (argc < 2) {
    writeLine(out, format(messages::kMissingArgument));
    diagnostics.plain(format(messages::kUsage));
    return kExitFailure;
  }
  Tableau tableau;
  const LoadResult result = loadProblem(argv[1], tableau);
  return solveLoaded(result, argv[1], tableau, out, diagnostics);
}

int runProblemBytes(std::string_view path, std::string_view bytes, Output& out,
                    Diagnostics& diagnostics) {
  Tableau tableau;
  const LoadResult result = loadProblemFromBytes(bytes, tableau);
  return solveLoaded(result, path, tableau, out, diagnostics);
}

}  // namespace dsimplex
