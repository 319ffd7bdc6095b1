#include "app/run.h"

#include <cstring>

#include "app/solver.h"
#include "engine/verdict_check.h"
#include "model/problem_file.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

void cannotOpen(const LoadResult& result, std::string_view path, Output& out,
                Diagnostics& diagnostics) {
  out.write(texts::kCannotOpenHead);
  out.writeVerbatim(path);
  out.write(texts::kCannotOpenTail);
  DiagnosticLine line;
  line.text(texts::kCannotOpenReasonHead).bytes(path);
  if (result.openErrno != 0) line.text(": ").bytes(std::strerror(result.openErrno));
  diagnostics.plain(line);
}

void refuse(const LoadResult& result, std::string_view path, Output& out,
            Diagnostics& diagnostics) {
  out.write(texts::kMalformedHead);
  out.writeVerbatim(path);
  out.write(texts::kMalformedSeparator);
  out.write(result.error);
  out.write(texts::kMalformedTail);
  // A user whose output goes to a file still sees why nothing was solved.
  if (diagnostics.outputIsTerminal()) return;
  DiagnosticLine line;
  line.text(texts::kMalformedHead).bytes(path).text(texts::kMalformedSeparator);
  line.text(result.error).text(".");
  diagnostics.plain(line);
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
    out.write(texts::kMissingArgument);
    diagnostics.plain(DiagnosticLine().text(texts::kUsage));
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
