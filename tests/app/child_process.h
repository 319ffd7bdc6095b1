// Runs the built dsimplex binary as a child process and collects what it wrote and its status;
// finds and reads the golden files it is compared with.
#pragma once

#include <string>
#include <vector>

namespace dsimplex::testing_support {

struct ChildRun {
  std::string out;     ///< standard output with each line end as "\n", as the golden files hold
  std::string rawOut;  ///< standard output byte for byte, the platform's line ends included
  std::string err;
  int status = -2;  ///< the exit status as the shell sees it, -1 when killed by a signal
};

/// Where the child's standard output goes: a pipe, a full device, or a pseudo-terminal (POSIX).
enum class StandardOutput { Pipe, DevFull, Terminal };

/// Runs dsimplex with exactly these arguments (none, an empty one, ... as given), UTF-8 on
/// Windows. With `environment` the child has exactly those variables, else the test's own.
ChildRun runBinary(const std::vector<std::string>& args,
                   StandardOutput target = StandardOutput::Pipe,
                   const std::vector<std::string>& environment = {});

/// Whether this is the Windows build: lines end in CR LF there and paths print in Windows-1251.
bool onWindows();

/// The path of a file in tests/golden.
std::string dataPath(const std::string& name);
/// The whole file, byte for byte.
std::string readFile(const std::string& path);

}  // namespace dsimplex::testing_support
