// Where the program meets the platform: the two text channels as the platform shows them, and
// the problem file opened by its path as given. The program's own texts are Windows-1251.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace dsimplex::console {

enum class Channel { Out, Err };
enum class Encoding { Utf8, Windows1251 };

/// A run with options calls this once, before it writes: from then on the messages' bytes are
/// UTF-8 text, written in the channel's encoding like the program's own text, and `encoding`,
/// when given, replaces the default choice for a file, a pipe or a POSIX terminal (a Windows
/// console takes UTF-16 either way). A run without options writes as it always has.
void settle(std::optional<Encoding> encoding);

/// Whether the channel is an interactive terminal (not a file or a pipe).
bool isTerminal(Channel channel);
/// Writes the program's own Windows-1251 text, as the channel shows it (UTF-8 on a UTF-8
/// terminal, UTF-16 to a Windows console, unchanged elsewhere); false when the write failed.
bool writeText(Channel channel, std::string_view text);
/// Writes a message, such as one holding a path from the command line: as given where the
/// platform's paths are bytes, until settle() makes it UTF-8 text; false on failure.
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
