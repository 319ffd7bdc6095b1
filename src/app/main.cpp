// dsimplex PROBLEM-FILE: solves the problem by the dual, then the primal simplex method, prints
// every step to standard output and what the user should know beyond it to standard error.
#include "app/console.h"
#include "app/diagnostics.h"
#include "app/run.h"
#include "messages/messages.h"
#include "report/output.h"

namespace dsimplex::console {

namespace {

// Standard output as the stream's sink: the console module decides what the text becomes.
class StandardOutputSink final : public OutputSink {
 public:
  bool writeText(std::string_view text) override { return console::writeText(Channel::Out, text); }
  bool writeBytes(std::string_view bytes) override {
    return console::writeBytes(Channel::Out, bytes);
  }
  bool flush() override { return console::flush(Channel::Out); }
};

}  // namespace

int programMain(int argc, const char* const* argv) {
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

}  // namespace dsimplex::console
