// The formatter fills a template's places in order, in the run's language, and takes each
// argument as it is; the catalogue holds every message in both languages.
#include "messages/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dsimplex::messages {
namespace {

TEST(MessageFormat, FillsEachPlaceOnceInOrder) {
  constexpr Template<0> kNone = {"no places", "нет мест"};
  constexpr Template<3> kThree = {"{} and {}, then {}.", "{} и {}, затем {}."};
  constexpr Template<2> kAdjacent = "{}{}";
  EXPECT_EQ(format(kNone), "no places");
  EXPECT_EQ(format(kThree, "a", "b", "c"), "a and b, then c.");
  // An argument's own "{}" is text, never a place to fill.
  EXPECT_EQ(format(kThree, "{}", "x{}", ""), "{} and x{}, then .");
  EXPECT_EQ(format(kAdjacent, "", ""), "");
  EXPECT_EQ(format(kAdjacent, std::string("\x80\xff"), "{"), "\x80\xff{");
  {
    const language::RunLanguage russian(Language::Russian);
    EXPECT_EQ(format(kThree, "a", "b", "c"), "a и b, затем c.");
    EXPECT_EQ(format(kAdjacent, "1", "2"), "12");
  }
  EXPECT_EQ(format(kNone), "no places");
}

// One template of the catalogue as its source writes it: its name and its texts, each the
// concatenation of its string literals (escapes left as written).
struct CatalogueEntry {
  std::string name;
  std::vector<std::string> texts;
};

std::vector<CatalogueEntry> catalogue() {
  std::ifstream in(DSIMPLEX_SOURCE_DIR "/src/messages/messages.h", std::ios::binary);
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<CatalogueEntry> entries;
  const std::string head = "inline constexpr Template<";
  for (std::size_t at = source.find(head); at != std::string::npos; at = source.find(head, at)) {
    const std::size_t name = source.find("> ", at) + 2;
    CatalogueEntry entry{source.substr(name, source.find(' ', name) - name), {""}};
    // The initializer runs to the ";" that stands outside a literal; a "," between literals
    // starts the second text.
    std::size_t i = source.find('=', name) + 1;
    for (bool quoted = false; quoted || source[i] != ';'; ++i) {
      if (quoted && source[i] == '\\') {
        entry.texts.back() += source.substr(i++, 2);
      } else if (source[i] == '"') {
        quoted = !quoted;
      } else if (quoted) {
        entry.texts.back() += source[i];
      } else if (source[i] == ',') {
        entry.texts.emplace_back();
      }
    }
    at = i;
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Whether a text holds a word other than the program's name, which every language writes alike.
bool holdsAWord(std::string text) {
  for (std::size_t at = text.find("dsimplex"); at != std::string::npos; at = text.find("dsimplex"))
    text.erase(at, 8);
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (letter(text[i]) && letter(text[i + 1])) return true;
  }
  return false;
}

// Every message with a word in it has its Russian text, in Cyrillic: none is the English left in
// place (the compiler holds the places alike and a one-text template to no words).
TEST(MessageCatalogue, EveryTextHasBothLanguages) {
  const std::vector<CatalogueEntry> entries = catalogue();
  ASSERT_GT(entries.size(), 100u);
  for (const CatalogueEntry& entry : entries) {
    ASSERT_LE(entry.texts.size(), 2u) << entry.name;
    const std::string& english = entry.texts.front();
    const std::string& russian = entry.texts.back();
    if (!holdsAWord(english)) continue;
    ASSERT_EQ(entry.texts.size(), 2u) << entry.name;
    // A Russian text of numbers and places alone ("{}" for "{} passes") has nothing to translate.
    const bool lettered = std::any_of(russian.begin(), russian.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
             static_cast<unsigned char>(c) >= 0x80;
    });
    if (lettered) {
      EXPECT_NE(russian.find_first_of("\xD0\xD1"), std::string::npos)
          << entry.name << ": " << russian;
    }
  }
}

}  // namespace
}  // namespace dsimplex::messages
