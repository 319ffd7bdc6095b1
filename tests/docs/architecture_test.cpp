// ARCHITECTURE.md against the code: every folder and .cpp under src/ is named in its table of
// rooms, and no file includes a room on a higher floor than its own (which also rules out a
// circle between rooms).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dsimplex {
namespace {

namespace fs = std::filesystem;

// The bytes are read unchanged, so line ends stay as the file has them. A file that does not open
// gives an empty string, not an error.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path kSource = fs::path(DSIMPLEX_SOURCE_DIR) / "src";

// The table's rows "| 7 | `app/` | ... |": each room and its floor.
std::map<std::string, int> floors(const std::string& architecture) {
  std::map<std::string, int> found;
  std::istringstream lines(architecture);
  for (std::string line; std::getline(lines, line);) {
    // In "| 7 | `app/` | ... |" the bar is found at 3, so the room's name starts at 7 and its
    // slash is at 10: the floor is "7" and the room "app".
    const std::size_t bar = line.find(" | `");
    const std::size_t room = bar + 4;
    const std::size_t slash = line.find("/` |", room);
    // On a line without the bar, the sum above has wrapped round to 3, so this check must come
    // before either position is used to cut the line.
    if (!line.starts_with("| ") || bar == std::string::npos || slash == std::string::npos) continue;
    const std::string floor = line.substr(2, bar - 2);
    // Only a floor written in digits alone counts; anything else would make std::stoi throw or cut
    // the number short.
    if (floor.empty() || floor.find_first_not_of("0123456789") != std::string::npos) continue;
    found[line.substr(room, slash - room)] = std::stoi(floor);
  }
  return found;
}

// The rooms that a file's #include "ROOM/..." lines name.
std::vector<std::string> includedRooms(const std::string& text) {
  std::vector<std::string> rooms;
  const std::string directive = "#include \"";
  for (std::size_t at = text.find(directive); at != std::string::npos;
       at = text.find(directive, at + 1)) {
    const std::size_t start = at + directive.size();
    const std::size_t slash = text.find('/', start);
    const std::size_t quote = text.find('"', start);
    // An include without a folder has its quote before the next slash, if there is one, and names
    // no room. For "a/b/c.h" only the first folder, a, is taken.
    if (slash < quote) rooms.push_back(text.substr(start, slash - start));
  }
  return rooms;
}

// A folder directly under src/ needs a row of its own in the table. For a deeper folder its name
// in backticks with a slash is enough, and for a .cpp its bare file name, anywhere in the
// document.
TEST(Architecture, NamesEveryFolderAndSourceFile) {
  const std::string architecture = readAll(fs::path(DSIMPLEX_SOURCE_DIR) / "ARCHITECTURE.md");
  const std::map<std::string, int> rooms = floors(architecture);
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string relative = fs::relative(entry.path(), kSource).generic_string();
    if (entry.is_directory()) {
      const bool room = relative.find('/') == std::string::npos;
      EXPECT_TRUE(room ? rooms.contains(relative)
                       : architecture.find("`" + entry.path().filename().string() + "/`") !=
                             std::string::npos)
          << relative << " is not named in ARCHITECTURE.md";
    } else if (entry.path().extension() == ".cpp") {
      EXPECT_NE(architecture.find(entry.path().filename().string()), std::string::npos)
          << relative << " is not named in ARCHITECTURE.md";
    }
  }
}

TEST(Architecture, NoIncludeRunsUpAFloor) {
  const std::map<std::string, int> rooms =
      floors(readAll(fs::path(DSIMPLEX_SOURCE_DIR) / "ARCHITECTURE.md"));
  // An ARCHITECTURE.md that is missing, or whose table no longer has the expected form, stops the
  // test here.
  ASSERT_FALSE(rooms.empty());
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), kSource).generic_string();
    const std::string room = relative.substr(0, relative.find('/'));
    for (const std::string& target : includedRooms(readAll(entry.path()))) {
      if (target == room) continue;
      // This must be an ASSERT: for a room without a floor, the calls of at() below would throw.
      ASSERT_TRUE(rooms.contains(room) && rooms.contains(target)) << relative << " -> " << target;
      // Strictly lower: two rooms on the same floor may not include each other either.
      EXPECT_LT(rooms.at(target), rooms.at(room))
          << relative << " (floor " << rooms.at(room) << ") includes " << target << "/ (floor "
          << rooms.at(target) << ")";
    }
  }
}

}  // namespace
}  // namespace dsimplex
