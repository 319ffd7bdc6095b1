/*
 * Checks a written simplex work against its problem in exact fractions, or prints a work with
 * blanks to fill in. Both entry points start from problemOf, which turns the file, or under --lp
 * the tableau built from it, into fractions and reports its own refusals, so a caller just returns
 * failure on an empty result. The check then reads the work, refuses answers the LP does not name,
 * compares under a budget and derives the exit status from the outcome. One printer makes the
 * report for both outputs, straight to the output or into a string for the JSON object.
 */
#include "app/run_work.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "app/run.h"
#include "app/run_files.h"
#include "app/run_json.h"
#include "common/limits.h"
#include "common/windows1251.h"
#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"
#include "json/json_writer.h"
#include "lp/lp_reader.h"
#include "lp/lp_tableau.h"
#include "messages/messages.h"
#include "model/problem_file.h"
#include "numbers/fraction_text.h"
#include "report/lp_answer.h"
#include "work/work_check.h"
#include "work/work_reader.h"
#include "work/work_report.h"

namespace dsimplex {

namespace {

using messages::format;

// The problem the work is about: in fractions, as FILE (or with --lp its tableau) gives it, and
// with --lp the LP and its tableau, for the answer in the LP's terms.
struct WorkProblem {
  ExactProblem exact;
  // Set together with the tableau, and only under --lp, so testing the model alone is enough
  // before both are dereferenced.
  std::optional<lp::LpModel> model;
  std::optional<lp::LpTableau> tableau;
};

// None after the refusal.
std::optional<WorkProblem> problemOf(const Options& options, Output& out,
                                     Diagnostics& diagnostics) {
  const std::string& path = *options.file;
  std::string text;
  // With --check or --template, a lone "-" is standard input.
  if (const int systemErrno = readWholeFile(path, text, true); systemErrno != 0) {
    cannotOpen(systemErrno, path, out, diagnostics);
    return std::nullopt;
  }
  WorkProblem result;
  if (options.lp) {
    lp::LpReadResult read = lp::readLp(text);
    if (!read.model) {
      refuse(read.error, path, out, diagnostics);
      return std::nullopt;
    }
    lp::LpTableauResult built = lp::buildTableau(*read.model);
    if (!built.tableau) {
      refuse(built.error, path, out, diagnostics);
      return std::nullopt;
    }
    // From here an LP takes the same path as a plain file, since its tableau is loaded as problem
    // text. The text is copied before the next lines move the tableau out.
    text = built.tableau->problemFile;
    result.model = std::move(read.model);
    result.tableau = std::move(built.tableau);
  }
  Problem problem;
  const LoadResult loaded = loadProblemFromBytes(text, problem, nullptr);
  if (loaded.status != LoadStatus::Loaded) {
    refuse(loaded.error, path, out, diagnostics);
    return std::nullopt;
  }
  std::optional<ExactProblem> exact = exactProblem(problem);
  if (!exact) {
    refuse(format(messages::kNoExactForm), path, out, diagnostics);
    return std::nullopt;
  }
  result.exact = *std::move(exact);
  return result;
}

// The LP's right values by name: its variables and the objective, from the last tableau.
std::vector<std::pair<std::string, Rational>> answerValues(const WorkProblem& problem,
                                                           const ExactTableau& last) {
  // Dereferences the model and the tableau without a test, so the problem must come from an LP.
  const lp::AnswerValues<Rational> answer =
      lp::exactAnswerValues(*problem.model, *problem.tableau, last);
  std::vector<std::pair<std::string, Rational>> values;
  for (std::size_t v = 0; v < problem.model->variables.size(); ++v) {
    values.emplace_back(problem.model->variables[v], answer.variables[v]);
  }
  // The objective goes last, under its own name, so that an answer can be looked up by name
  // whether it gives a variable or the optimum.
  values.emplace_back(problem.model->objectiveName, answer.objective);
  return values;
}

std::string_view kindName(WorkFindingKind kind) {
  switch (kind) {
    case WorkFindingKind::Start:
      return "start";
    case WorkFindingKind::Pivot:
      return "pivot";
    case WorkFindingKind::Basis:
      return "basis";
    case WorkFindingKind::Shape:
      return "shape";
    case WorkFindingKind::Cell:
      return "cell";
    case WorkFindingKind::Evaluation:
      return "evaluation";
    case WorkFindingKind::Z:
      return "z";
    case WorkFindingKind::Verdict:
      return "verdict";
    case WorkFindingKind::Unfilled:
      return "unfilled";
    case WorkFindingKind::Tie:
      return "tie";
    case WorkFindingKind::Convention:
      return "convention";
  }
  // The switch has no default, so a compiler can warn about a kind added without a name; a value
  // outside the enumeration gets an empty one.
  return {};
}

// Empty text means the value is absent, and null tells a reader so without a special string.
void optionalString(json::Writer& w, std::string_view text) {
  if (text.empty()) {
    w.null();
  } else {
    w.string(text);
  }
}

void cellText(json::Writer& w, const std::optional<WrittenCell>& cell) {
  if (!cell) {
    w.null();
  } else {
    // The mark travels inside the text: a marked cell "3" becomes "3*", an unmarked one stays "3".
    w.string(cell->marked ? cell->text + "*" : cell->text);
  }
}

void writeRow(json::Writer& w, const WrittenRow& row) {
  w.beginObject();
  w.key("name");
  w.string(row.name);
  w.key("ci");
  cellText(w, row.ci);
  w.key("bi");
  cellText(w, row.bi);
  w.key("entries");
  w.beginArray();
  for (const std::optional<WrittenCell>& entry : row.entries) cellText(w, entry);
  w.endArray();
  w.endObject();
}

// The work as read, so that a reader can show it: each cell's text, null where not shown.
void writeWork(json::Writer& w, const WrittenWork& work) {
  w.beginArray();
  for (const WrittenTableau& t : work.tableaux) {
    w.beginObject();
    w.key("label");
    optionalString(w, t.label);
    w.key("rows");
    w.beginArray();
    for (const WrittenRow& row : t.rows) writeRow(w, row);
    w.endArray();
    w.key("z");
    writeRow(w, t.z);
    w.endObject();
  }
  w.endArray();
}

// The work_check object's members: the check's figures, the findings as data, and the report's
// text in UTF-8.
void writeCheck(json::Writer& w, const WorkCheck& check, const WrittenWork& work, int status,
                const std::string& reportUtf8) {
  w.key("exitStatus");
  // The status as the shell sees it, its low eight bits: -1 becomes 255, while 0, 1 and 2 stay as
  // they are.
  w.integer(status & 0xFF);
  w.key("tableaux");
  w.integer(static_cast<long long>(work.tableaux.size()));
  w.key("steps");
  w.integer(static_cast<long long>(check.stepRight.size()));
  w.key("findings");
  w.beginArray();
  for (const WorkFinding& f : check.findings) {
    w.beginObject();
    w.key("step");
    w.integer(static_cast<long long>(f.step));
    w.key("kind");
    w.string(kindName(f.kind));
    w.key("slip");
    // States for each finding whether it counts as a slip, so a reader of the JSON need not know
    // which kinds do.
    w.boolean(isSlip(f.kind));
    w.key("tableau");
    w.integer(static_cast<long long>(f.tableau));
    w.key("row");
    if (f.row) {
      w.integer(static_cast<long long>(*f.row));
    } else {
      w.null();
    }
    w.key("basic");
    optionalString(w, f.basic);
    w.key("column");
    optionalString(w, f.column);
    w.key("written");
    optionalString(w, f.written);
    w.key("value");
    if (f.value) {
      // Written as a string, because a JSON number could not hold a fraction such as 1/3 exactly.
      w.string(fractionText(*f.value));
    } else {
      w.null();
    }
    w.endObject();
  }
  w.endArray();
  w.key("verdict");
  if (check.verdict) {
    w.string(verdictName(*check.verdict));
  } else {
    w.null();
  }
  w.key("nextPivot");
  // A next pivot is given only for work that is right so far but unfinished, and only if the
  // choice is a pivot; a choice that carries a verdict has no row and column to offer.
  if (check.status == WorkCheck::Status::Unfinished && check.next && !check.next->verdict) {
    w.beginObject();
    w.key("tableau");
    w.integer(static_cast<long long>(check.nextTableau));
    w.key("row");
    w.integer(static_cast<long long>(check.next->row));
    w.key("column");
    // The column is named as in the tableau, counting from 1, so index 2 gives "x3"; the row above
    // stays the stored number.
    w.string("x" + std::to_string(check.next->column + 1));
    w.endObject();
  } else {
    w.null();
  }
  w.key("work");
  writeWork(w, work);
  w.key("text");
  w.string(reportUtf8);
}

}  // namespace

int runWorkCheck(const Options& options, Output& out, Diagnostics& diagnostics, JsonRun* json) {
  const std::optional<WorkProblem> problem = problemOf(options, out, diagnostics);
  if (!problem) return kExitFailure;
  const std::string& path = *options.work;
  std::string bytes;
  if (const int systemErrno = readWholeFile(path, bytes, true); systemErrno != 0) {
    cannotOpen(systemErrno, path, out, diagnostics);
    return kExitFailure;
  }
  const auto read = readWork(bytes, problem->exact.columnCount());
  // The error and the work below both point into the result of the read, which therefore has to
  // live until the function returns.
  if (const auto* error = std::get_if<WorkReadError>(&read)) {
    if (json != nullptr) json->refusedAt(static_cast<std::int64_t>(error->line), error->column);
    refuse(format(messages::kLpAt, std::to_string(error->line), std::to_string(error->column),
                  error->reason),
           path, out, diagnostics);
    return kExitFailure;
  }
  const WrittenWork& work = std::get<WrittenWork>(read);
  // An answer in the LP's terms names the LP's variables or its objective.
  for (const WrittenAnswer& answer : work.answer) {
    // Without an LP there are no names to match, so a work with any answer line is refused; the
    // reason chosen below tells the two cases apart.
    const bool known = problem->model && (answer.name == problem->model->objectiveName ||
                                          std::find(problem->model->variables.begin(),
                                                    problem->model->variables.end(), answer.name) !=
                                              problem->model->variables.end());
    if (known) continue;
    const std::string reason = problem->model ? format(messages::kWorkAnswerNotInLp, answer.name)
                                              : format(messages::kWorkAnswerNeedsLp);
    // The JSON error object gets the position as numbers, the message below as text. An answer
    // records its line here, and column 1 stands for the line's start.
    if (json != nullptr) json->refusedAt(static_cast<std::int64_t>(answer.value.line), 1);
    refuse(format(messages::kLpAt, std::to_string(answer.value.line), "1", reason), path, out,
           diagnostics);
    return kExitFailure;
  }
  ExactBudget budget(kExactRunUnits);
  WorkCheck check = checkWork(problem->exact, work, budget);
  // Needs the exact last tableau, so it is skipped when the check has none. It runs before the
  // status is taken, so that whatever it changes in the check still reaches the exit status.
  if (problem->model && check.last) checkAnswer(check, work, answerValues(*problem, *check.last));
  // Apart from OverBudget, the enumerators' numbers are the exit statuses themselves, so
  // renumbering them would change what the program returns.
  const int status =
      check.status == WorkCheck::Status::OverBudget ? kExitFailure : static_cast<int>(check.status);
  if (json == nullptr) {
    printWorkCheck(check, work, out);
    return status;
  }
  std::string report;
  Output text(report);
  printWorkCheck(check, work, text);
  // Flushed before the string is read, or text still held by the output could be lacking from the
  // JSON.
  text.flush();
  json->onlyObject("work_check", [&](json::Writer& w) {
    writeCheck(w, check, work, status, windows1251ToUtf8(report));
  });
  return status;
}

int printWorkTemplate(const Options& options, Output& out, Diagnostics& diagnostics) {
  const std::optional<WorkProblem> found = problemOf(options, out, diagnostics);
  if (!found) return kExitFailure;
  const ExactProblem* const problem = &found->exact;
  ExactTableau start = exactStartingTableau(*problem);
  ExactBudget budget(kExactRunUnits);
  // Fills the objective value and the delta row that the Z line prints below, so it has to precede
  // the text; it fails when the fractions outgrow the budget.
  if (!computeExactEvaluationRow(problem->cost, start, budget)) {
    refuse(format(messages::kTemplateOutgrowsBound), *options.file, out, diagnostics);
    return kExitFailure;
  }
  const std::size_t n = problem->columnCount();
  std::string text = format(messages::kWorkTemplateHead) + "\n[0]\nCi Bi";
  for (std::size_t j = 0; j < n; ++j) text += " x" + std::to_string(j + 1);
  text += '\n';
  for (std::size_t i = 0; i < start.rowCount(); ++i) {
    // The basis holds column indices from 0, which also index the costs: a basis entry of 2 prints
    // "x3" with cost[2].
    text += "x" + std::to_string(start.basis[i] + 1) + " " +
            fractionText(problem->cost[start.basis[i]]) + " " + fractionText(start.rhs[i]);
    for (std::size_t j = 0; j < n; ++j) text += " " + fractionText(start.matrix[i][j]);
    text += '\n';
  }
  text += "Z - " + fractionText(start.objectiveValue);
  for (std::size_t j = 0; j < n; ++j) text += " " + fractionText(start.delta[j]);
  text += "\n\n[1]\n";
  // One blank for Bi, or for the value of Z, and one per column: two columns give " ? ? ?".
  const std::string unknowns = [&] {
    std::string cells;
    for (std::size_t j = 0; j < n + 1; ++j) cells += " ?";
    return cells;
  }();
  // The two leading blanks are the basic variable's name and its Ci, so with two columns a row has
  // five blanks. The Z row has a dash in place of Ci, as in the tableau above.
  for (std::size_t i = 0; i < start.rowCount(); ++i) text += "? ?" + unknowns + "\n";
  text += "Z -" + unknowns + "\n";
  out.writeVerbatim(text);
  return kExitSuccess;
}

}  // namespace dsimplex
