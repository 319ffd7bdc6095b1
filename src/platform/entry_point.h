// The program behind each platform's entry point: main on POSIX and wmain on Windows turn their
// arguments into bytes and hand them over. Defined by the application (app/main.cpp).
#pragma once

namespace dsimplex {

/// Runs the program on `argc` arguments as bytes (as given on POSIX, UTF-8 on Windows) and
/// returns its exit status.
int portableMain(int argc, const char* const* argv);

}  // namespace dsimplex
