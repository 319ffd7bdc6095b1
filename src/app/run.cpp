#include "app/run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "app/options.h"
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

// Without --passes, 2 * rows + 1; in 64 bits, so that no row count can overflow it.
long long passLimitFor(const Problem& problem, std::optional<long long> asked) {
  return asked.value_or(2 * static_cast<long long>(problem.rowCount()) + 1);
}

int solveLoaded(const LoadResult& result, std::string_view path, const Problem& problem,
                std::optional<long long> passes, Output& out, Diagnostics& diagnostics) {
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
  const SolverEnd end = runSolver(problem, tableau, passLimitFor(problem, passes), out);
  checkResult(problem, tableau, end, unitStart, diagnostics);
  return kExitSuccess;
}

int solveFile(const std::string& path, std::optional<long long> passes, Output& out,
              Diagnostics& diagnostics) {
  errno = 0;
  std::FILE* const file = console::openForReading(path.c_str());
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
  return solveLoaded(result, path, problem, passes, out, diagnostics);
}

// The LP input's branch point: `options.file` is an LP text, solved or, with --tableau, printed
// as the problem file it becomes.
int runLp(const Options& options, [[maybe_unused]] Output& out, Diagnostics& diagnostics) {
  diagnostics.plain(format(messages::kLpNotAvailable, *options.file));
  return kExitFailure;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, Output& out, Diagnostics& diagnostics) {
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  const ParsedOptions parsed = parseOptions(arguments.subspan(arguments.empty() ? 0 : 1));
  if (!parsed.error.empty()) {
    diagnostics.plain(parsed.error);
    diagnostics.plain(format(messages::kOptionsUsage));
    diagnostics.plain(format(messages::kTryHelp));
    return kExitFailure;
  }
  const Options& options = parsed.options;
  switch (options.action) {
    case Options::Action::Help:
      writeLine(out, format(messages::kHelp));
      return kExitSuccess;
    case Options::Action::Version:
      writeLine(out, format(messages::kVersion, DSIMPLEX_VERSION));
      return kExitSuccess;
    case Options::Action::Run:
      break;
  }
  if (!options.file) {
    writeLine(out, format(messages::kMissingArgument));
    diagnostics.plain(format(messages::kUsage));
    return kExitFailure;
  }
  if (options.lp) return runLp(options, out, diagnostics);
  return solveFile(*options.file, options.passes, out, diagnostics);
}

int runProblemBytes(std::string_view path, std::string_view bytes, Output& out,
                    Diagnostics& diagnostics, std::optional<long long> passLimit) {
  Problem problem;
  const LoadResult result = loadProblemFromBytes(bytes, problem);
  return solveLoaded(result, path, problem, passLimit, out, diagnostics);
}

}  // namespace dsimplex
