/*
 * Turns the command line into an Options record in one left-to-right pass, then tests the finished
 * record for combinations that cannot stand together. Values go through small converters that
 * return nothing for a bad word, and a bad value ends the parse with a formatted message. A
 * separate, forgiving scan uses the same converters to find the language and encoding without a
 * full parse; runCommandLine does the language scan first, since the refusals are formatted during
 * the parse.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "messages/messages.h"

namespace dsimplex {

namespace {

using messages::format;

// A positive decimal whole number, digits only: no sign, no base prefix, nothing after it.
std::optional<long long> passCount(std::string_view text) {
  long long value = 0;
  const char* const end = text.data() + text.size();
  // from_chars would take a leading minus, so the first character must be a digit before it is
  // called.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // An overflowing number sets ec, and "12x" stops with ptr short of end; both are refused, as is
  // 0, while "007" gives 7.
  if (ec != std::errc() || ptr != end || value < 1) return std::nullopt;
  return value;
}

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "ru") return Language::Russian;
  if (name == "en") return Language::English;
  return std::nullopt;
}

std::optional<console::Encoding> encodingNamed(std::string_view name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "utf-8" || lower == "utf8") return console::Encoding::Utf8;
  if (lower == "cp1251" || lower == "windows-1251") return console::Encoding::Windows1251;
  return std::nullopt;
}

// The options go back at their defaults, so dashIsInput is false after a refusal and the caller
// has to get the encoding from encodingAsked.
ParsedOptions refused(std::string message) { return {.options = {}, .error = std::move(message)}; }

}  // namespace

ParsedOptions parseOptions(std::span<const char* const> arguments) {
  Options options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" is a file name, as is everything after "--".
    if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
      // The first file name stays; later ones, and an empty argument after it, are passed over
      // without an error.
      if (!options.file) options.file = std::string(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const bool longOption = argument.starts_with("--");
    // Only long options split at "=": "--passes=5" gives the name "--passes", while "-h=5" stays
    // whole and is unknown. Without "=", find gives npos and substr takes the whole argument.
    const std::string_view name = longOption ? argument.substr(0, equals) : argument;
    const bool valueGiven = longOption && equals != std::string_view::npos;
    const std::string nameText(name);
    options.dashIsInput = true;
    if (name == "--passes" || name == "--check" || name == "--lang" || name == "--encoding") {
      std::string_view value;
      if (valueGiven) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next argument is the value whatever it looks like, so "--passes --lp" is refused for
        // the pass count "--lp", and a "--" taken here does not end the options.
        value = arguments[++i];
      } else {
        return refused(format(messages::kOptionNeedsValue, nameText));
      }
      if (name == "--check") {
        options.work = std::string(value);
        continue;
      }
      if (name == "--lang") {
        options.language = languageNamed(value);
        if (!options.language) return refused(format(messages::kBadLanguage, value));
        continue;
      }
      if (name == "--encoding") {
        options.encoding = encodingNamed(value);
        if (!options.encoding) return refused(format(messages::kBadEncoding, value));
        continue;
      }
      options.passes = passCount(value);
      if (!options.passes) return refused(format(messages::kBadPassCount, value));
      continue;
    }
    const bool help = name == "--help" || name == "-h";
    const bool known = help || name == "--version" || name == "--lp" || name == "--tableau" ||
                       name == "--exact" || name == "--json" || name == "--template";
    if (!known) return refused(format(messages::kUnknownOption, nameText));
    if (valueGiven) return refused(format(messages::kOptionTakesNoValue, nameText));
    // Returning here skips the rest of the arguments and the combination tests below, but a
    // mistake further left has already been refused.
    if (help || name == "--version") {
      options.action = help ? Options::Action::Help : Options::Action::Version;
      return {.options = options, .error = {}};
    }
    if (name == "--exact") {
      options.exact = true;
    } else if (name == "--json") {
      options.json = true;
    } else if (name == "--template") {
      options.workTemplate = true;
    } else {
      (name == "--lp" ? options.lp : options.tableau) = true;
    }
  }
  // These tests wait for the whole line, so the order of the options does not matter.
  if (options.tableau && !options.lp) return refused(format(messages::kTableauWithoutLp));
  if (options.work && (options.tableau || options.passes || options.workTemplate)) {
    return refused(format(messages::kCheckAlone));
  }
  // Standard input can be read only once, so the work and the problem cannot both come from it.
  if (options.work == "-" && options.file == "-")
    return refused(format(messages::kOneStandardInput));
  // Only an explicit request for Windows-1251 conflicts; with no --encoding the optional is empty
  // and passes.
  if (options.json && options.encoding == console::Encoding::Windows1251) {
    return refused(format(messages::kJsonIsUtf8));
  }
  if (options.workTemplate && (options.tableau || options.passes || options.json)) {
    return refused(format(messages::kTemplateAlone));
  }
  return {.options = options, .error = {}};
}

namespace {

// The last valid value of `option` on the command line, read before the whole is parsed.
template <typename Value>
std::optional<Value> lastValueOf(std::span<const char* const> arguments, std::string_view option,
                                 std::optional<Value> (*named)(std::string_view)) {
  std::optional<Value> asked;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    std::optional<Value> value;
    // The "=" must follow the name directly, so a longer option that merely begins with it does
    // not match.
    if (argument.starts_with(option) && argument.substr(option.size()).starts_with('=')) {
      value = named(argument.substr(option.size() + 1));
    } else if (argument == option && i + 1 < arguments.size()) {
      value = named(arguments[++i]);
    }
    // An invalid value leaves the earlier one in place: "--lang=en --lang=xx" still yields
    // English, in which the refusal of "xx" is then written.
    if (value) asked = value;
  }
  return asked;
}

}  // namespace

std::optional<Language> languageAsked(std::span<const char* const> arguments) {
  return lastValueOf(arguments, "--lang", languageNamed);
}

std::optional<console::Encoding> encodingAsked(std::span<const char* const> arguments) {
  return lastValueOf(arguments, "--encoding", encodingNamed);
}

}  // namespace dsimplex
