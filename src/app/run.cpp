#include "app/run.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "app/options.h"
#include "app/run_checks.h"
#include "app/run_files.h"
#include "app/run_json.h"
#include "app/run_work.h"
#include "app/solver.h"
#include "check/verdict_decision.h"
#include "common/limits.h"
#include "engine/basis_history.h"
#include "engine/tableau.h"
#include "exact/exact_decision.h"
#include "exact/exact_method.h"
#include "exact/exact_problem.h"
#include "lp/lp_reader.h"
#include "lp/lp_tableau.h"
#include "messages/messages.h"
#include "model/number_reader.h"
#include "model/problem_file.h"
#include "platform/console.h"
#include "report/exact_report.h"
#include "report/lp_answer.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

using messages::format;

// Without --passes, 2 * rows + 1; in 64 bits, so that no row count can overflow it.
long long passLimitFor(const Problem& problem, std::optional<long long> asked) {
  return asked.value_or(2 * static_cast<long long>(problem.rowCount()) + 1);
}

struct Solved {
  Tableau last;
  SolverEnd end;
  std::optional<Decision> decision;  ///< the check's, none in a benchmark's run without it
};

// The banner and the checks of a loaded problem's start; whether it starts from a unit basis.
bool beginRun(const Problem& problem, const LoadResult& result, Output& out,
              Diagnostics& diagnostics) {
  out.write(texts::kBanner);
  if (result.trailing) warnTrailing(problem, *result.trailing, diagnostics);
  return checkStart(problem, diagnostics);
}

// The banner, every pass and the checks of a loaded problem; `json`, when given, records them.
Solved solve(const Problem& problem, const LoadResult& result, std::optional<long long> passes,
             const ColumnNames& names, Output& out, Diagnostics& diagnostics, JsonRun* json) {
  const long long passLimit = passLimitFor(problem, passes);
  const bool unitStart = beginRun(problem, result, out, diagnostics);
  if (json != nullptr) json->loaded(problem, passLimit);
  Solved solved{.last = startingTableau(problem), .end = {}, .decision = {}};
  solved.end = runSolver(problem, solved.last, passLimit, out, json);
  solved.decision = checkResult(problem, solved.last, solved.end, unitStart, names, diagnostics);
  if (json != nullptr) {
    json->ended(solved.end.lastChoice.verdict, solved.end.passes);
    if (solved.decision) json->checked(*solved.decision);
  }
  return solved;
}

struct ExactSolved {
  ExactTableau last;
  MethodEnd end;
};

// --exact: the banner and every pass in fractions, on the problem as written. None, after its
// message, when the problem's numbers are beyond exact work or the run outgrew its budget.
std::optional<ExactSolved> solveExactly(const Problem& problem, const LoadResult& result,
                                        std::optional<long long> passes, std::string_view path,
                                        Output& out, Diagnostics& diagnostics, JsonRun* json) {
  const double cells =
      static_cast<double>(problem.rowCount()) * (static_cast<double>(problem.columnCount) + 1);
  if (cells > static_cast<double>(kExactRunCells)) {
    refuse(format(messages::kTooLargeForExact, std::to_string(problem.rowCount()),
                  std::to_string(problem.columnCount)),
           path, out, diagnostics);
    return std::nullopt;
  }
  const std::optional<ExactProblem> exact = exactProblem(problem);
  if (!exact) {
    refuse(format(messages::kNoExactForm), path, out, diagnostics);
    return std::nullopt;
  }
  const long long passLimit = passLimitFor(problem, passes);
  beginRun(problem, result, out, diagnostics);
  if (json != nullptr) json->loaded(problem, passLimit);
  ExactSolved solved{.last = exactStartingTableau(*exact), .end = {}};
  ExactBudget budget(kExactRunUnits);
  BasisHistory history;
  std::optional<RepeatedBasis> repeated;
  solved.end =
      runExactMethod(*exact, solved.last, passLimit, budget,
                     [&](const ExactTableau& t, const PivotChoice& choice, long long number) {
                       printExactReport(*exact, t, choice, number, out);
                       if (json != nullptr) json->afterExactReport(*exact, t, choice, number);
                       if (!repeated) repeated = history.see(t.basis, number);
                     });
  if (solved.end.lastChoice.verdict) printVerdict(*solved.end.lastChoice.verdict, out);
  checkExactEnd(solved.end, budget.stop(), repeated, diagnostics);
  if (json != nullptr) json->ended(solved.end.lastChoice.verdict, solved.end.passes);
  if (solved.end.overBudget) return std::nullopt;
  return solved;
}

// The path as typed after "dsimplex --lp": in quotes where a shell would split it or take its
// signs, and after "--" (or as "./-") where it starts with "-" and would read as an option.
std::string commandWord(std::string_view path, bool standardInput) {
  if (standardInput) return "-";
  const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-./\\:+,=@%").find(c) != std::string_view::npos;
  });
  // Appended piece by piece: g++ 12 sees an overlapping copy in a chain of operator+ here.
  std::string word;
  if (path.starts_with('-')) word = path == "-" ? "./" : "-- ";
  if (!plain) word += '"';
  word += path;
  if (!plain) word += '"';
  return word;
}

// What a refused problem file most likely is instead: an LP text, refused at its first word, or
// a tableau written a row per line with a row short of a number, refused where the shift shows.
void hintAtRefusal(const LoadResult& result, std::string_view path, bool standardInput,
                   Diagnostics& diagnostics) {
  if (result.firstItemWord) {
    std::string lower(path);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower.ends_with(".lp") || lp::looksLikeLpStart(*result.firstItemWord)) {
      diagnostics.note(format(messages::kLooksLikeLp, path, commandWord(path, standardInput)));
    }
  }
  if (result.shortRows.empty()) return;
  std::string rows;
  for (const ShortRow& row : result.shortRows) {
    if (!rows.empty()) rows += format(messages::kValueSeparator);
    rows += format(messages::kShortRow, std::to_string(row.row), std::to_string(row.line),
                   std::to_string(row.numbers));
  }
  diagnostics.note(format(messages::kShortRows, std::to_string(result.rowNumbers), rows));
}

int solveLoaded(const LoadResult& result, std::string_view path, const Problem& problem,
                std::optional<long long> passes, bool exact, Output& out, Diagnostics& diagnostics,
                JsonRun* json = nullptr, bool standardInput = false) {
  switch (result.status) {
    case LoadStatus::ReadFailed:
      cannotOpen(result.readErrno, path, out, diagnostics);
      return kExitFailure;
    case LoadStatus::Malformed:
      if (json != nullptr) json->refusedAt(result.line, 0);
      refuse(result.error, path, out, diagnostics);
      hintAtRefusal(result, path, standardInput, diagnostics);
      return kExitFailure;
    case LoadStatus::Loaded:
      break;
  }
  if (exact) {
    return solveExactly(problem, result, passes, path, out, diagnostics, json) ? kExitSuccess
                                                                               : kExitFailure;
  }
  solve(problem, result, passes, ColumnNames(), out, diagnostics, json);
  return kExitSuccess;
}

int solveFile(const std::string& path, const Options& options, Output& out,
              Diagnostics& diagnostics, JsonRun* json) {
  const std::optional<long long> passes = options.passes;
  const bool exact = options.exact;
  const bool input = options.dashIsInput && path == "-";
  errno = 0;
  std::FILE* const file = input ? console::standardInput() : console::openForReading(path.c_str());
  if (file == nullptr) {
    cannotOpen(errno, path, out, diagnostics);
    return kExitFailure;
  }
  Problem problem;
  LoadResult result;
  {
    NumberReader reader(file);
    result = loadProblem(reader, problem, exact ? nullptr : decisionFits);
  }
  if (!input) std::fclose(file);
  return solveLoaded(result, path, problem, passes, exact, out, diagnostics, json, input);
}

std::string_view causeText(LikelyCause cause) {
  switch (cause) {
    case LikelyCause::StartNotUnit:
      return texts::kCauseStartNotUnit;
    case LikelyCause::Overflow:
      return texts::kCauseOverflow;
    case LikelyCause::RatioLimit:
      return texts::kCauseRatioLimit;
    case LikelyCause::VerdictResidue:
      return texts::kCauseVerdictResidue;
    case LikelyCause::TinyPivot:
      return texts::kCauseTinyPivot;
    case LikelyCause::Rounding:
      return texts::kCauseRounding;
  }
  return {};
}

// The LP's answer after a float run. Where the check decided the run, the answer is the
// problem's: the exact values of the run's basis where its verdict is right, else the check's
// own answer after a line that says the run ended otherwise and why. Where the check did not
// decide, or the basis's tableau is beyond the answer's budget, the run's floats.
void printLpAnswer(const Problem& problem, const lp::LpModel& model, const lp::LpTableau& tableau,
                   const Solved& solved, Output& out, JsonRun* json) {
  const std::optional<Verdict> ran = solved.end.lastChoice.verdict;
  std::optional<Verdict> verdict;
  std::vector<std::size_t> basis;
  std::string note;
  if (solved.decision) {
    const Decision& decision = *solved.decision;
    switch (decision.finding) {
      case Finding::Right:
      case Finding::ValuesOff:
        verdict = ran;
        basis = solved.last.basis;
        break;
      case Finding::WrongVerdict:
      case Finding::NotOptimum:
        verdict = decision.answer->verdict;
        basis = decision.answer->basis;
        note = std::string(decision.finding == Finding::WrongVerdict ? texts::kDecidedOtherwiseHead
                                                                     : texts::kNotOptimumHead) +
               std::string(causeText(decision.cause)) + std::string(texts::kDecidedOtherwiseTail);
        break;
      case Finding::PassLimit:
      case Finding::SingularBasis:
      case Finding::NotChecked:
        break;
    }
  }
  if (verdict && *verdict != Verdict::PlanOptimal) {
    lp::printDecidedAnswer(model, tableau, *verdict, ExactTableau{}, note, out);
    return;
  }
  if (verdict && basis.size() == problem.rowCount()) {
    ExactBudget budget(kLpAnswerUnits);
    const std::optional<ExactProblem> exact = exactProblem(problem);
    std::optional<ExactTableau> optimum;
    if (exact) optimum = basisTableau(*exact, basis, budget);
    if (optimum) {
      lp::printDecidedAnswer(model, tableau, *verdict, *optimum, note, out);
      if (json != nullptr) json->answered(lp::exactAnswerValues(model, tableau, *optimum));
      return;
    }
  }
  // A wrong run whose right basis is beyond the answer's budget: the right optimum still, without
  // the values at its vertex (the warning gives them).
  if (!note.empty() && solved.decision->answer) {
    lp::printDecidedObjective(model, tableau, solved.decision->answer->z, note, out);
    return;
  }
  lp::printAnswer(model, tableau, solved.last, ran, solved.end.passes, out);
  if (json != nullptr && ran == Verdict::PlanOptimal) {
    json->answered(lp::answerValues(model, tableau, solved.last));
  }
}

// An LP text: refused, printed as the problem file it becomes (--tableau), or solved as that
// file is, between the map of its columns and the answer in the LP's terms.
int runLp(const Options& options, Output& out, Diagnostics& diagnostics, JsonRun* json) {
  const std::string& path = *options.file;
  std::string text;
  if (const int systemErrno = readWholeFile(path, text, options.dashIsInput); systemErrno != 0) {
    cannotOpen(systemErrno, path, out, diagnostics);
    return kExitFailure;
  }
  const lp::LpReadResult read = lp::readLp(text);
  if (!read.model) {
    if (json != nullptr) json->refusedAt(static_cast<std::int64_t>(read.line), read.column);
    refuse(read.error, path, out, diagnostics);
    return kExitFailure;
  }
  const lp::LpTableauResult built = lp::buildTableau(*read.model);
  if (!built.tableau) {
    refuse(built.error, path, out, diagnostics);
    return kExitFailure;
  }
  const lp::LpTableau& tableau = *built.tableau;
  if (options.tableau) {
    if (json != nullptr) {
      json->tableauFile(tableau.problemFile);
    } else {
      out.write(tableau.problemFile);
    }
    return kExitSuccess;
  }
  Problem problem;
  const LoadResult loaded =
      loadProblemFromBytes(tableau.problemFile, problem, options.exact ? nullptr : decisionFits);
  // The tableau's writer and the loader share one format; a refusal here is the program's fault.
  if (loaded.status != LoadStatus::Loaded) {
    refuse(loaded.error, path, out, diagnostics);
    return kExitFailure;
  }
  if (json != nullptr) json->lpLoaded(*read.model, tableau);
  lp::printColumnMap(*read.model, tableau, out);
  if (options.exact) {
    const std::optional<ExactSolved> solved =
        solveExactly(problem, loaded, options.passes, path, out, diagnostics, json);
    if (!solved) return kExitFailure;
    const std::optional<Verdict> verdict = solved->end.lastChoice.verdict;
    lp::printExactAnswer(*read.model, tableau, solved->last, verdict, solved->end.passes, out);
    if (json != nullptr && verdict == Verdict::PlanOptimal) {
      json->answered(lp::exactAnswerValues(*read.model, tableau, solved->last));
    }
    return kExitSuccess;
  }
  const ColumnNames names(lp::columnMeanings(*read.model, tableau));
  const Solved solved = solve(problem, loaded, options.passes, names, out, diagnostics, json);
  printLpAnswer(problem, *read.model, tableau, solved, out, json);
  return kExitSuccess;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, Output& out, Diagnostics& diagnostics) {
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  const std::span<const char* const> afterName = arguments.subspan(arguments.empty() ? 0 : 1);
  const language::RunLanguage runLanguage(languageAsked(afterName));
  const ParsedOptions parsed = parseOptions(afterName);
  if (parsed.options.dashIsInput) console::settle(parsed.options.encoding);
  if (!parsed.error.empty()) {
    console::settle(encodingAsked(afterName));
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
    // The bare call keeps its usage line; after options the usage names them too. With --json
    // the same two lines go into one error object.
    const auto missing = [&](Output& text, Diagnostics& lines) {
      writeLine(text, format(messages::kMissingArgument));
      lines.plain(format(arguments.size() < 2 ? messages::kUsage : messages::kOptionsUsage));
      return kExitFailure;
    };
    if (!options.json) return missing(out, diagnostics);
    JsonRun json(out, options);
    const int status = missing(json.text(), json.diagnostics());
    json.finish(status);
    return status;
  }
  if (options.workTemplate) return printWorkTemplate(options, out, diagnostics);
  if (!options.json) {
    if (options.work) return runWorkCheck(options, out, diagnostics, nullptr);
    if (options.lp) return runLp(options, out, diagnostics, nullptr);
    return solveFile(*options.file, options, out, diagnostics, nullptr);
  }
  JsonRun json(out, options);
  const int status =
      options.work ? runWorkCheck(options, json.text(), json.diagnostics(), &json)
      : options.lp ? runLp(options, json.text(), json.diagnostics(), &json)
                   : solveFile(*options.file, options, json.text(), json.diagnostics(), &json);
  json.finish(status);
  return status;
}

int runProblemBytes(std::string_view path, std::string_view bytes, Output& out,
                    Diagnostics& diagnostics, std::optional<long long> passLimit, bool exact) {
  Problem problem;
  const LoadResult result = loadProblemFromBytes(bytes, problem, exact ? nullptr : decisionFits);
  return solveLoaded(result, path, problem, passLimit, exact, out, diagnostics);
}

}  // namespace dsimplex
