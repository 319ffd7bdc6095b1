// dsimplex [OPTION]... FILE: solves the problem by the dual, then the primal simplex method, prints
// every step to standard output and what the user should know beyond it to standard error.
#include "app/diagnostics.h"
#include "app/run.h"
#include "messages/messages.h"
#include "platform/console.h"
#include "platform/entry_point.h"
#include "report/output.h"

namespace dsimplex {

namespace {

// Standard output as the stream's sink: the console module decides what the text becomes.
class StandardOutputSink final : public OutputSink {
 public:
  bool writeText(std::string_view text) override {
    return console::writeText(console::Channel::Out, text);
  }
  bool writeBytes(std::string_view bytes) override {
    return console::writeBytes(console::Channel::Out, bytes);
  }
  bool writeUtf8(std::string_view utf8) override {
    return console::writeUtf8(console::Channel::Out, utf8);
  }
  bool flush() override { return console::flush(console::Channel::Out); }
};

}  // namespace

int portableMain(int argc, const char* const* argv) {
  StandardOutputSink sink;
  Output out(sink);
  Diagnostics diagnostics(Diagnostics::Sink::StandardError, &out);
  const int status = runCommandLine(argc, argv, out, diagnostics);
  if (!out.flush()) {
    diagnostics.plain(messages::format(messages::kCannotWriteOutput));
    return kExitFailure;
  }
  return status;
}

}  // namespace dsimplex
