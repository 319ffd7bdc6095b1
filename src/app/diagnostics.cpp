#include "app/diagnostics.h"

#include "messages/messages.h"
#include "platform/console.h"

namespace dsimplex {

using messages::format;

void Diagnostics::warning(std::string_view message) {
  emit(DiagnosticLine::Kind::Warning, message);
}
void Diagnostics::note(std::string_view message) { emit(DiagnosticLine::Kind::Note, message); }
void Diagnostics::plain(std::string_view message) { emit(DiagnosticLine::Kind::Plain, message); }

bool Diagnostics::outputIsTerminal() const {
  return capture_ == nullptr && record_ == nullptr && sink_ == Sink::StandardError &&
         console::isTerminal(console::Channel::Out);
}

void Diagnostics::emit(DiagnosticLine::Kind kind, std::string_view message) {
  if (record_ != nullptr) {
    record_->push_back({.kind = kind, .message = std::string(message)});
    return;
  }
  const std::string line = format(kind == DiagnosticLine::Kind::Warning ? messages::kWarningLine
                                  : kind == DiagnosticLine::Kind::Note  ? messages::kNoteLine
                                                                        : messages::kPlainLine,
                                  message);
  if (capture_ != nullptr) {
    *capture_ += line;
    return;
  }
  if (sink_ == Sink::Discard) return;
  if (shownFirst_ != nullptr) shownFirst_->flush();
  // The messages are ASCII, which every platform shows alike as text and as bytes, so the line
  // goes out whole as bytes: its paths and the system's reasons stay as given. Standard error
  // is the last resort of every report, so a failed write has nowhere to go.
  console::writeBytes(console::Channel::Err, line);
}

}  // namespace dsimplex
