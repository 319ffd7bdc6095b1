// The one door to standard error: every "dsimplex: ..." line is built and written here, and the
// checks of a run's start and result are worded here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/solver.h"
#include "engine/tableau.h"
#include "model/problem.h"
#include "report/output.h"

namespace dsimplex {

/// One line in the making, without its prefix and line end.
class DiagnosticLine {
 public:
  /// The program's own text.
  DiagnosticLine& text(std::string_view text);
  /// Bytes as given, such as a path or a message of the system.
  DiagnosticLine& bytes(std::string_view bytes);
  DiagnosticLine& integer(long long value);
  /// Two decimals, as the reports print the value.
  DiagnosticLine& asPrinted(float value);
  /// Two decimals of a value the reports never show, such as a ratio.
  DiagnosticLine& twoDecimals(double value);
  /// The shortest text that reads back as the same float; a whole number in plain digits.
  DiagnosticLine& exact(float value);

 private:
  friend class Diagnostics;
  struct Piece {
    bool raw = false;
    std::string text;
  };
  std::vector<Piece> pieces_;
};

class Diagnostics {
 public:
  enum class Sink { StandardError, Discard };
  /// `shownFirst`, when given, is flushed before every line, so that on a terminal that shows
  /// both channels each line stands after the output it is about.
  explicit Diagnostics(Sink sink, Output* shownFirst = nullptr)
      : sink_(sink), shownFirst_(shownFirst) {}
  /// Collects every line, prefix and line end included, into `capture`.
  explicit Diagnostics(std::string& capture) : capture_(&capture) {}

  /// "dsimplex: warning: ": a result that may be wrong.
  void warning(const DiagnosticLine& line);
  /// "dsimplex: note: ": information.
  void note(const DiagnosticLine& line);
  /// The bare "dsimplex: " prefix: usage, the reason of a failure, a repeated refusal.
  void plain(const DiagnosticLine& line);
  /// Whether standard output already shows the user a line, so that repeating it here would
  /// show it twice. Always false for a capture.
  bool outputIsTerminal() const;

 private:
  void emit(std::string_view prefix, const DiagnosticLine& line);

  Sink sink_ = Sink::Discard;
  Output* shownFirst_ = nullptr;
  std::string* capture_ = nullptr;
};

/// Before the first pass: warns when the starting basis is not a unit basis; returns whether
/// it is one.
bool checkStart(const Problem& problem, Diagnostics& diagnostics);
/// After the last pass: warns when the verdict rests on the ratio limit or on a residue, or,
/// after a unit start, when the last X does not solve the problem; notes a pass limit that ran
/// out.
void checkResult(const Problem& problem, const Tableau& tableau, const SolverEnd& end,
                 bool unitStart, Diagnostics& diagnostics);

}  // namespace dsimplex
