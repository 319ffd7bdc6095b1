// Message templates and their one formatter: each "{}" in a template takes the next argument's
// text, so that a message is written whole in one place and filled in without glue. Each template
// holds its English and its Russian text, and reads in the run's language (language.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "messages/language.h"

namespace dsimplex::messages {

namespace detail {

// Not constexpr: a template that breaks a rule below fails to compile where it calls this.
void templateIsMalformed();

// A message is UTF-8 text. The English is ASCII besides: it reads the same as bytes, so that a
// run without options writes its messages, paths and all, as bytes.
consteval std::size_t countPlaces(std::string_view text, bool ascii) {
  std::size_t places = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ascii && static_cast<unsigned char>(text[i]) >= 0x80) templateIsMalformed();
    if (text[i] == '{' || text[i] == '}') {
      if (text.substr(i, 2) != "{}") templateIsMalformed();
      ++places;
      ++i;
    }
  }
  return places;
}

// Two ASCII letters in a row: a word, which a message writes in each language.
consteval bool holdsAWord(std::string_view text) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (letter(text[i]) && letter(text[i + 1])) return true;
  }
  return false;
}

consteval bool holdsNonAscii(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace detail

/// A message with `Places` places written "{}" in both its languages; checked when it is
/// compiled, so that no message lacks a language or a place.
template <std::size_t Places>
class Template {
 public:
  consteval Template(const char* english, const char* russian)
      : english_(english), russian_(russian) {
    if (detail::countPlaces(english_, true) != Places) detail::templateIsMalformed();
    if (detail::countPlaces(russian_, false) != Places) detail::templateIsMalformed();
    // Russian words are Cyrillic: a Russian text of Latin words alone is English, unless it is
    // the English itself (the program's name).
    if (detail::holdsAWord(russian_) && !detail::holdsNonAscii(russian_) && russian_ != english_) {
      detail::templateIsMalformed();
    }
  }
  // One text alone: a message of no words (the separators, a quoted word), which reads the same
  // in both languages.
  consteval Template(const char* both) : Template(both, both) {
    if (detail::holdsAWord(both)) detail::templateIsMalformed();
  }
  std::string_view text() const {
    return language::ofMessages() == Language::Russian ? russian_ : english_;
  }
  constexpr std::string_view english() const { return english_; }
  constexpr std::string_view russian() const { return russian_; }

 private:
  std::string_view english_;
  std::string_view russian_;
};

/// The template with its places filled in order by the arguments' texts, taken as they are (a
/// "{}" inside an argument stays as it is).
template <std::size_t Places, typename... Arguments>
std::string format(const Template<Places>& message, const Arguments&... arguments) {
  static_assert(sizeof...(Arguments) == Places, "one argument for each place of the template");
  return detail::fill(message.text(), {std::string_view(arguments)...});
}

}  // namespace dsimplex::messages
