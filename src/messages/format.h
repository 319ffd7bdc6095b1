// Message templates and their one formatter: each "{}" in a template takes the next argument's
// text, so that a message is written whole in one place and filled in without glue.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dsimplex::messages {

namespace detail {

// Not constexpr: a template that breaks a rule below fails to compile where it calls this.
void templateIsMalformed();

consteval std::size_t countPlaces(std::string_view text) {
  std::size_t places = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // ASCII only: such a text reads the same whether a platform takes it as the program's text
    // or as bytes, so a line that also holds a path can go out whole, as bytes.
    if (static_cast<unsigned char>(text[i]) >= 0x80) templateIsMalformed();
    if (text[i] == '{' || text[i] == '}') {
      if (text.substr(i, 2) != "{}") templateIsMalformed();
      ++places;
      ++i;
    }
  }
  return places;
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace detail

/// A message with `Places` places written "{}"; checked when it is compiled.
template <std::size_t Places>
class Template {
 public:
  // Implicit, so that a template reads as its text: `constexpr Template<1> kX = "a {} b";`.
  consteval Template(const char* text) : text_(text) {
    if (detail::countPlaces(text_) != Places) detail::templateIsMalformed();
  }
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

/// The template with its places filled in order by the arguments' texts, taken as they are (a
/// "{}" inside an argument stays as it is).
template <std::size_t Places, typename... Arguments>
std::string format(const Template<Places>& message, const Arguments&... arguments) {
  static_assert(sizeof...(Arguments) == Places, "one argument for each place of the template");
  return detail::fill(message.text(), {std::string_view(arguments)...});
}

}  // namespace dsimplex::messages
