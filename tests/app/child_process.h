// Runs the built dsimplex binary as a child process and collects what it wrote and its status;
// finds and reads the golden files it is compared with.
#pragma once

#include <string>
#include <vector>

namespace dsimplex::testing_support {

struct ChildRun {
  std::string out;
  std::string err;
  int status = -2;  ///< the exit status as the shell sees it, -1 when killed by a signal
};

/// Where the child's standard output goes; Terminal is a pseudo-terminal, whose line ends read
/// back as "\r\n".
enum class StandardOutput { Pipe, DevFull, Terminal };

/// Runs dsimplex with exactly these arguments (none, an empty one, ... as given).
ChildRun runBinary(const std::vector<std::string>& args,
                   StandardOutput target = StandardOutput::Pipe);

/// The path of a file in tests/golden.
std::string dataPath(const std::string& name);
/// The whole file, byte for byte.
std::string readFile(const std::string& path);

}  // namespace dsimplex::testing_support
