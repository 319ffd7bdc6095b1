/*
 * Joins template pieces and arguments in one left-to-right pass, searching only the template's
 * unread rest and never the text already written.
 */
#include "messages/format.h"

namespace dsimplex::messages::detail {

std::string fill(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::size_t size = text.size();
  for (const std::string_view argument : arguments) size += argument.size();
  std::string filled;
  filled.reserve(size);
  const std::string_view* next = arguments.begin();
  for (std::size_t place = text.find("{}"); place != std::string_view::npos;
       place = text.find("{}")) {
    // Nothing here checks next against arguments.end(): format() guarantees one argument per
    // place, and a direct caller must do the same.
    filled.append(text.substr(0, place)).append(*next++);
    text.remove_prefix(place + 2);
  }
  return filled.append(text);
}

}  // namespace dsimplex::messages::detail
