#include "app/run_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "messages/messages.h"
#include "platform/console.h"

namespace dsimplex {

using messages::format;

// The messages' own text is ASCII, which reads the same either way (see Diagnostics::emit).
void writeLine(Output& out, const std::string& message) { out.writeVerbatim(message + "\n"); }

void cannotOpen(int systemErrno, std::string_view path, Output& out, Diagnostics& diagnostics) {
  writeLine(out, format(messages::kCannotOpenFile, path));
  diagnostics.plain(systemErrno != 0
                        ? format(messages::kCannotOpenBecause, path, std::strerror(systemErrno))
                        : format(messages::kCannotOpen, path));
}

void refuse(std::string_view error, std::string_view path, Output& out, Diagnostics& diagnostics) {
  const std::string refusal = format(messages::kFileRefused, path, error);
  writeLine(out, refusal);
  // A user whose output goes to a file still sees why nothing was solved.
  if (!diagnostics.outputIsTerminal()) diagnostics.plain(refusal);
}

int readWholeFile(const std::string& path, std::string& text, bool dashIsInput) {
  errno = 0;
  const bool input = dashIsInput && path == "-";
  std::FILE* const file = input ? console::standardInput() : console::openForReading(path.c_str());
  if (file == nullptr) return errno != 0 ? errno : ENOENT;
  char block[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  const int readErrno = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
  if (!input) std::fclose(file);
  return readErrno;
}

}  // namespace dsimplex
