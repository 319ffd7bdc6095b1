// The program's two text channels, standard output and standard error, as the platform shows
// them. The program's own texts are Windows-1251; this is where they meet the terminal.
#pragma once

#include <string_view>

namespace dsimplex::console {

enum class Channel { Out, Err };

/// Whether the channel is an interactive terminal (not a file or a pipe).
bool isTerminal(Channel channel);
/// Writes the program's own Windows-1251 text; false when the write failed.
bool writeText(Channel channel, std::string_view text);
/// Writes bytes exactly as given, such as a path from the command line; false on failure.
bool writeBytes(Channel channel, std::string_view bytes);

}  // namespace dsimplex::console
