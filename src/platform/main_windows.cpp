// The Windows entry point: the arguments arrive as UTF-16, so that any path can be opened, and
// go to the program as UTF-8.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/entry_point.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);  // the terminating zero that the conversion counted
    arguments.push_back(std::move(utf8));
  }
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  pointers.push_back(nullptr);
  return dsimplex::portableMain(argc, pointers.data());
}
