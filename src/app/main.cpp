// dsimplex PROBLEM-FILE: solves the problem by the dual, then the primal simplex method and
// prints every step to standard output in Windows-1251.
#include <cstdio>

#include "app/console.h"
#include "app/run.h"
#include "report/texts.h"

int main(int argc, char** argv) {
  dsimplex::Output out(stdout);
  dsimplex::Diagnostics diagnostics(dsimplex::Diagnostics::Sink::StandardError, &out);
  const int status = dsimplex::runCommandLine(argc, argv, out, diagnostics);
  if (!out.flush()) {
    // Standard output is the broken channel, so this is the one text for standard error.
    dsimplex::console::writeText(dsimplex::console::Channel::Err, dsimplex::texts::kOutputFailed);
    return dsimplex::kExitFailure;
  }
  return status;
}
