// libFuzzer target: the whole program on arbitrary file bytes, from loading to the last report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/run.h"
#include "report/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Kept across runs: a fresh 1 MiB output buffer per run would cost more than most runs.
  static std::string text;
  static dsimplex::Output out(text);
  // Captured, not written: the checks of the result run on every input, and stay quiet.
  static std::string notes;
  static dsimplex::Diagnostics diagnostics(notes);
  text.clear();
  notes.clear();
  const int status = dsimplex::runProblemBytes("fuzz.txt", bytes, out, diagnostics);
  if (!out.flush()) std::abort();
  // A run either refuses the file with its one line or solves it from the banner on.
  const bool refused = text.starts_with("Error in file fuzz.txt: ") && text.ends_with(".\n") &&
                       text.find('\n') == text.size() - 1;
  const bool solved = text.starts_with(dsimplex::texts::kBanner);
  if (status == dsimplex::kExitFailure ? !refused : !solved) std::abort();
  // Every diagnostic is a whole line of its own.
  if (!notes.empty() && (!notes.starts_with("dsimplex: ") || !notes.ends_with('\n'))) std::abort();
  return 0;
}
