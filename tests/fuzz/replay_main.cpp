// Runs the fuzz target once on each file named, or on each file in each directory named, so the
// target is built and exercised by every compiler, libFuzzer or not.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int replay(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path named(argv[i]);
    if (std::filesystem::is_directory(named)) {
      for (const auto& entry : std::filesystem::directory_iterator(named)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else {
      inputs.push_back(named);
    }
  }
  if (inputs.empty()) {
    std::fputs("dsimplex_fuzz_replay: no inputs to replay\n", stderr);
    return 1;
  }
  for (const auto& path : inputs) {
    if (!std::filesystem::is_regular_file(path)) {
      std::fprintf(stderr, "dsimplex_fuzz_replay: cannot read %s\n", path.string().c_str());
      return 1;
    }
    replay(path);
  }
  std::printf("replayed %zu inputs\n", inputs.size());
  return 0;
}
