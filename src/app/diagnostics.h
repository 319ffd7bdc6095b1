// The one door to standard error: every line is written here, whole and in one call, and the
// checks of a run's start and result fill in their messages (messages/messages.h) here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/solver.h"
#include "engine/basis_history.h"
#include "engine/tableau.h"
#include "exact/exact_method.h"
#include "model/problem.h"
#include "model/problem_file.h"
#include "report/output.h"

namespace dsimplex {

class Diagnostics {
 public:
  enum class Sink { StandardError, Discard };
  /// `shownFirst`, when given, is flushed before every line, so that on a terminal that shows
  /// both channels each line stands after the output it is about.
  explicit Diagnostics(Sink sink, Output* shownFirst = nullptr)
      : sink_(sink), shownFirst_(shownFirst) {}
  /// Collects every line, prefix and line end included, into `capture`.
  explicit Diagnostics(std::string& capture) : capture_(&capture) {}

  /// Each writes `message` as one line, in one write: messages::kWarningLine, for a result that
  /// may be wrong.
  void warning(std::string_view message);
  /// messages::kNoteLine: information.
  void note(std::string_view message);
  /// messages::kPlainLine: usage, the reason of a failure, a repeated refusal.
  void plain(std::string_view message);
  /// Whether standard output already shows the user a line, so that repeating it here would
  /// show it twice. Always false for a capture.
  bool outputIsTerminal() const;

 private:
  void emit(const std::string& line);

  Sink sink_ = Sink::Discard;
  Output* shownFirst_ = nullptr;
  std::string* capture_ = nullptr;
};

/// Before the first pass: warns that the file goes on after the problem its counts delimit.
void warnTrailing(const Problem& problem, const Trailing& trailing, Diagnostics& diagnostics);
/// Before the first pass: warns when the starting basis is not a unit basis; returns whether
/// it is one.
bool checkStart(const Problem& problem, Diagnostics& diagnostics);
/// After the last pass: warns when the verdict rests on the ratio limit or on a residue, or,
/// after a unit start, when the last X does not solve the problem; notes a pass limit that ran
/// out.
void checkResult(const Problem& problem, const Tableau& tableau, const SolverEnd& end,
                 bool unitStart, Diagnostics& diagnostics);

/// After an --exact run: notes a pass limit that ran out, naming a basis that came back, or the
/// bound that stopped the run.
void checkExactEnd(const ExactRunEnd& end, ExactStop stop,
                   const std::optional<RepeatedBasis>& repeated, Diagnostics& diagnostics);

}  // namespace dsimplex
