// The one door to standard error: every line is written here, whole and in one call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/output.h"

namespace dsimplex {

/// One line as --json records it: what kind of line, and its message without prefix or line end.
struct DiagnosticLine {
  enum class Kind { Warning, Note, Plain };
  Kind kind = Kind::Plain;
  std::string message;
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
  /// Records every line into `record`, none written anywhere.
  explicit Diagnostics(std::vector<DiagnosticLine>& record) : record_(&record) {}

  /// Each writes `message` as one line, in one write: messages::kWarningLine, for a result that
  /// may be wrong.
  void warning(std::string_view message);
  /// messages::kNoteLine: information.
  void note(std::string_view message);
  /// messages::kPlainLine: usage, the reason of a failure, a repeated refusal.
  void plain(std::string_view message);
  /// Whether standard output already shows the user a line, so that repeating it here would
  /// show it twice. Always false for a capture or a record.
  bool outputIsTerminal() const;

 private:
  void emit(DiagnosticLine::Kind kind, std::string_view message);

  Sink sink_ = Sink::Discard;
  Output* shownFirst_ = nullptr;
  std::string* capture_ = nullptr;
  std::vector<DiagnosticLine>* record_ = nullptr;
};

}  // namespace dsimplex
