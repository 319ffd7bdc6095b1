// libFuzzer target: the whole program on arbitrary file bytes, from loading to the last report
// and the exact check of its result; an input whose first byte is odd runs as --exact does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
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
  const bool exact = size > 0 && (data[0] & 1) != 0;
  const int status =
      dsimplex::runProblemBytes("fuzz.txt", bytes, out, diagnostics, std::nullopt, exact);
  if (!out.flush()) std::abort();
  // A run either refuses the file with its one line or solves it from the banner on.
  const bool refused = text.starts_with("Error in file fuzz.txt: ") && text.ends_with(".\n") &&
                       text.find('\n') == text.size() - 1;
  const bool solved = text.starts_with(dsimplex::texts::kBanner);
  // An exact run may also stop when its numbers outgrow the budget, after a note.
  const bool stopped = exact && solved && notes.find("the exact run stopped") != std::string::npos;
  if (status == dsimplex::kExitFailure ? !(refused || stopped) : !solved) std::abort();
  // Every diagnostic is a whole line of its own.
  if (!notes.empty() && (!notes.starts_with("dsimplex: ") || !notes.ends_with('\n'))) std::abort();
  return 0;
}
