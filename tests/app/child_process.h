// Runs the built dsimplex binary as a child process and collects what it wrote and its status.
#pragma once

#include <string>
#include <vector>

namespace dsimplex::testing_support {

struct ChildRun {
  std::string out;
  std::string err;
  int status = -2;  ///< the exit status as the shell sees it, -1 when killed by a signal
};

enum class StandardOutput { Pipe, DevFull };

/// Runs dsimplex with exactly these arguments (none, an empty one, ... as given).
ChildRun runBinary(const std::vector<std::string>& args,
                   StandardOutput target = StandardOutput::Pipe);

}  // namespace dsimplex::testing_support
