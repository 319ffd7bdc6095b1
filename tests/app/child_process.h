// Runs the built dsimplex binary as a child process and collects what it wrote and its status.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dsimplex::testing_support {

struct ChildRun {
  std::string out;     ///< standard output with each line end as "\n", as the golden files hold
  std::string rawOut;  ///< standard output byte for byte, the platform's line ends included
  std::string err;
  int status = -2;  ///< the exit status as the shell sees it, -1 when killed by a signal
};

/// Where the child's standard output goes: a pipe, a full device, a pseudo-terminal (POSIX), or
/// a pipe while standard error is a pseudo-terminal (POSIX). Standard error is a pipe otherwise.
enum class StandardOutput { Pipe, DevFull, Terminal, PipeBesideErrorTerminal };

struct ChildSetup {
  StandardOutput target = StandardOutput::Pipe;
  /// The child's variables, exactly; the test's own when empty.
  std::vector<std::string> environment = {};
  /// The child's working directory; the test's own when empty.
  std::string directory = {};
  /// A limit on the child's address space in bytes, none when 0. POSIX only, and not under
  /// AddressSanitizer, which reserves terabytes for itself.
  std::size_t addressSpace = 0;
  /// A file whose bytes the child reads as standard input; the test's own input when empty.
  std::string input = {};
};

/// Runs dsimplex with exactly these arguments (none, an empty one, ... as given), UTF-8 on
/// Windows.
ChildRun runBinary(const std::vector<std::string>& args, const ChildSetup& setup = {});

/// Whether this is the Windows build: lines end in CR LF there and paths print in Windows-1251.
bool onWindows();

}  // namespace dsimplex::testing_support
