// --json: the run as JSON Lines on standard output in place of its text: a start object, one
// object per report, and an end object with the verdict, the messages and the check's decision;
// a refusal is one error object. Each object's "text" is what the text output prints there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/diagnostics.h"
#include "app/options.h"
#include "app/solver.h"
#include "check/verdict_decision.h"
#include "engine/tableau.h"
#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"
#include "json/json_writer.h"
#include "lp/lp_model.h"
#include "lp/lp_tableau.h"
#include "model/problem.h"
#include "report/lp_answer.h"
#include "report/output.h"

namespace dsimplex {

/// The format's name and version, as the first object states them.
inline constexpr std::string_view kJsonFormat = "dsimplex-run";
inline constexpr int kJsonVersion = 1;

/// The run's text as the `text` fields hold it: the program's own Windows-1251 text as UTF-8, and
/// bytes that are not its text (a path from the command line) as they are.
/// The verdict as the run as data names it: "optimal", "unbounded" or "empty".
std::string_view verdictName(Verdict verdict);

class Utf8TextSink final : public OutputSink {
 public:
  bool writeText(std::string_view text) override;
  bool writeBytes(std::string_view bytes) override;
  bool writeUtf8(std::string_view utf8) override { return writeBytes(utf8); }
  bool flush() override { return true; }
  /// What was written since the last call.
  std::string take();

 private:
  std::string text_;
};

class JsonRun final : public ReportObserver {
 public:
  /// Writes the objects to `out`; `options` are stated in the start object.
  JsonRun(Output& out, const Options& options);
  JsonRun(const JsonRun&) = delete;
  JsonRun& operator=(const JsonRun&) = delete;

  /// Where the run writes its text, which the objects' "text" fields take up.
  Output& text() { return text_; }
  /// Where the run's warnings and notes go, which the end object lists.
  Diagnostics& diagnostics() { return diagnostics_; }

  /// The problem is loaded, its banner printed, and it will be solved in `passLimit` passes at
  /// most: writes the start object.
  void loaded(const Problem& problem, long long passLimit);
  /// For --lp: the LP and the tableau it became, for the column map.
  void lpLoaded(const lp::LpModel& model, const lp::LpTableau& tableau);
  void afterReport(const Problem& problem, const Tableau& tableau, const PivotChoice& choice,
                   long long number) override;
  void afterExactReport(const ExactProblem& problem, const ExactTableau& tableau,
                        const PivotChoice& choice, long long number);
  /// The run's end: its verdict (none at the pass limit) after `passes` passes.
  void ended(std::optional<Verdict> verdict, long long passes);
  /// The check's decision on a float run.
  void checked(const Decision& decision);
  /// For --lp: the answer of an optimum in the LP's terms.
  void answered(const lp::AnswerValues<double>& answer);
  void answered(const lp::AnswerValues<Rational>& answer);
  /// The file was refused at `line` (and `column`, for an LP), each from 1; 0 for none.
  void refusedAt(std::int64_t line, std::size_t column);
  /// --lp --tableau: the problem file the LP becomes, as the one object.
  void tableauFile(std::string_view problemFile);
  /// The run's one object of `type` in place of the others: its type, format and version, then
  /// the members `fill` writes.
  void onlyObject(std::string_view type, const std::function<void(json::Writer&)>& fill);
  /// Writes the end object, or the error object for a run that never started, with `status`,
  /// the exit status as the program returns it.
  void finish(int status);

 private:
  /// What the text output printed since the last object.
  std::string takeText();
  void writeStart();
  /// One report object, from a float tableau or an exact one.
  template <class TableauType, class Cost, class Choice, class Solution>
  void writeReport(long long number, const TableauType& tableau, const std::vector<Cost>& cost,
                   const Choice& choice, const Solution& x);
  void writeLine();

  Output& out_;
  const Options& options_;
  Utf8TextSink textSink_;
  Output text_;
  std::vector<DiagnosticLine> lines_;
  Diagnostics diagnostics_;
  std::string line_;  ///< the object being written

  const Problem* problem_ = nullptr;
  long long passLimit_ = 0;
  /// The LP, kept for the answer's names; its tableau is read only while the start is written.
  std::optional<lp::LpModel> model_;
  const lp::LpTableau* lpTableau_ = nullptr;
  std::int64_t refusedLine_ = 0;
  std::size_t refusedColumn_ = 0;
  bool started_ = false;
  bool done_ = false;
  std::optional<Verdict> verdict_;
  long long passes_ = 0;
  std::optional<Decision> decision_;
  std::optional<lp::AnswerValues<double>> answer_;
  std::optional<lp::AnswerValues<Rational>> exactAnswer_;
};

}  // namespace dsimplex
