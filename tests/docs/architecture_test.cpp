// ARCHITECTURE.md against the code: every folder and .cpp under src/ is named in its table of
// rooms, and no file includes a room on a higher floor than its own (which also rules out a
// circle between rooms).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace dsimplex {
namespace {

namespace fs = std::filesystem;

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
  const std::regex row(R"(\n\| (\d+) \| `([a-z_]+)/` \|)");
  for (std::sregex_iterator it(architecture.begin(), architecture.end(), row), end; it != end;
       ++it) {
    found[(*it)[2]] = std::stoi((*it)[1]);
  }
  return found;
}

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
  ASSERT_FALSE(rooms.empty());
  const std::regex include(R"(#include "([a-z_]+)/)");
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), kSource).generic_string();
    const std::string room = relative.substr(0, relative.find('/'));
    const std::string text = readAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
      const std::string target = (*it)[1];
      if (target == room) continue;
      ASSERT_TRUE(rooms.contains(room) && rooms.contains(target)) << relative << " -> " << target;
      EXPECT_LT(rooms.at(target), rooms.at(room))
          << relative << " (floor " << rooms.at(room) << ") includes " << target << "/ (floor "
          << rooms.at(target) << ")";
    }
  }
}

}  // namespace
}  // namespace dsimplex
