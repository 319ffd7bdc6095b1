// The command line in the GNU manner: options anywhere before "--", long ones as "--passes N" or
// "--passes=N", parsed into a plain record; a mistake is a message, never an exit.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "messages/language.h"
#include "platform/console.h"

namespace dsimplex {

struct Options {
  enum class Action { Run, Help, Version };
  Action action = Action::Run;
  bool lp = false;            ///< the file is an LP text
  bool tableau = false;       ///< with lp: print the problem file it becomes instead of solving
  bool exact = false;         ///< run the method in exact arithmetic and print fractions
  bool json = false;          ///< the run as JSON Lines in place of its text
  bool workTemplate = false;  ///< print the starting tableau as a work to fill in
  std::optional<std::string> work;   ///< --check WORK: the student's work to check against FILE
  std::optional<long long> passes;   ///< the pass limit asked for; none: the default
  std::optional<std::string> file;   ///< the first argument that is not an option
  std::optional<Language> language;  ///< --lang: what the run writes in
  std::optional<console::Encoding> encoding;  ///< --encoding: for a file or a pipe
  /// Whether any option was given: then a lone "-" as WORK or FILE is standard input, while the
  /// bare call opens a file named "-".
  bool dashIsInput = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  ///< not empty: the command line is refused, for this reason
};

/// Parses the arguments after the program's name. --help and --version end the parse where they
/// stand; the first mistake refuses the whole command line. Arguments after the file that are
/// not options change nothing.
ParsedOptions parseOptions(std::span<const char* const> arguments);
/// The language that a valid --lang before "--" asks for, so that even a command line refused
/// for another mistake is refused in it.
std::optional<Language> languageAsked(std::span<const char* const> arguments);
/// The same for --encoding.
std::optional<console::Encoding> encodingAsked(std::span<const char* const> arguments);

}  // namespace dsimplex
