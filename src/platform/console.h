// Where the program meets the platform: the two text channels as the platform shows them, and
// the problem file opened by its path as given. The program's own texts are Windows-1251.
#pragma once

#include <cstdio>
#include <string_view>

namespace dsimplex::console {

enum class Channel { Out, Err };

/// Whether the channel is an interactive terminal (not a file or a pipe).
bool isTerminal(Channel channel);
/// Writes the program's own Windows-1251 text, as the channel shows it (UTF-8 on a UTF-8
/// terminal, UTF-16 to a Windows console, unchanged elsewhere); false when the write failed.
bool writeText(Channel channel, std::string_view text);
/// Writes bytes as given, such as a path from the command line, never re-encoded where the
/// platform's paths are bytes; false on failure.
bool writeBytes(Channel channel, std::string_view bytes);
/// Writes UTF-8 text that stays UTF-8 (the run as data): as given to a file or a pipe, as
/// UTF-16 to a Windows console; false on failure.
bool writeUtf8(Channel channel, std::string_view utf8);
/// Pushes out what the channel holds; false on failure.
bool flush(Channel channel);

/// Opens the file named by `path`, a command-line argument as portableMain receives it, for
/// reading in binary mode; null when it cannot be opened, with errno saying why.
std::FILE* openForReading(const char* path);
/// Standard input, switched to binary mode where the platform has a text mode.
std::FILE* standardInput();

}  // namespace dsimplex::console
