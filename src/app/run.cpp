#include "app/run.h"

#include "app/solver.h"
#include "model/problem_file.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

int solveLoaded(const LoadResult& result, std::string_view path, Tableau& tableau, Output& out) {
  switch (result.status) {
    case LoadStatus::CannotOpen:
      out.write(texts::kCannotOpenHead);
      out.writeVerbatim(path);
      out.write(texts::kCannotOpenTail);
      return kExitFailure;
    case LoadStatus::Malformed:
      out.write(texts::kMalformedHead);
      out.writeVerbatim(path);
      out.write(texts::kMalformedSeparator);
      out.write(result.error);
      out.write(texts::kMalformedTail);
      return kExitFailure;
    case LoadStatus::Loaded:
      break;
  }
  out.write(texts::kBanner);
  runSolver(tableau, out);
  releaseTableau(tableau);
  return kExitSuccess;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, Output& out) {
  if (argc < 2) {
    out.write(texts::kMissingArgument);
    return kExitFailure;
  }
  Tableau tableau;
  const LoadResult result = loadProblem(argv[1], tableau);
  return solveLoaded(result, argv[1], tableau, out);
}

int runProblemBytes(std::string_view path, std::string_view bytes, Output& out) {
  Tableau tableau;
  const LoadResult result = loadProblemFromBytes(bytes, tableau);
  return solveLoaded(result, path, tableau, out);
}

}  // namespace dsimplex
