// libFuzzer target: the LP input on arbitrary text. A text gives a model that keeps the model's
// promises, or one message at a line and column; a model gives a tableau that the loader takes
// (or one refusal), and its run, column map and answer, in single precision and exactly. The
// text itself and every name in it, as --json writes strings, read back as what they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/solver.h"
#include "engine/tableau.h"
#include "exact/exact_method.h"
#include "exact/exact_problem.h"
#include "json/json_writer.h"
#include "lp/lp_reader.h"
#include "lp/lp_tableau.h"
#include "model/problem_file.h"
#include "report/lp_answer.h"

namespace {

using dsimplex::lp::LpModel;
using dsimplex::lp::Term;

void check(bool holds) {
  if (!holds) std::abort();
}

void checkForm(const LpModel& model, const std::vector<Term>& terms) {
  std::set<std::size_t> seen;
  for (const Term& term : terms) {
    check(term.variable < model.variables.size());
    check(seen.insert(term.variable).second);
  }
}

void checkModel(const LpModel& model) {
  check(model.bounds.size() == model.variables.size());
  check(model.variables.size() <= dsimplex::kMaxLpVariables);
  check(model.rows.size() <= dsimplex::kMaxLpRows);
  check(!model.objectiveName.empty() && !model.rows.empty());
  checkForm(model, model.objective);
  std::set<std::string> rowNames;
  for (const auto& row : model.rows) {
    checkForm(model, row.terms);
    check(rowNames.insert(row.name).second);
    check(row.line >= 1);
  }
  const std::set<std::string> names(model.variables.begin(), model.variables.end());
  check(names.size() == model.variables.size());
  for (const auto& bounds : model.bounds) {
    check(!bounds.lower || !bounds.upper || *bounds.lower <= *bounds.upper);
  }
}

// The JSON string that starts text[0], decoded; aborts unless it is one well-formed string of
// valid UTF-8 with nothing raw below U+0020, and nothing after it.
std::string decodeJsonString(std::string_view text) {
  check(text.size() >= 2 && text.front() == '"' && text.back() == '"');
  std::string decoded;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    check(byte >= 0x20 && byte != '"');
    if (byte != '\\') {
      decoded += text[i];
      continue;
    }
    check(i + 2 < text.size());
    const char escape = text[++i];
    if (escape == 'u') {
      // The writer escapes control characters and U+0085, U+2028, U+2029: below U+0800.
      check(i + 4 < text.size());
      const std::string hex(text.substr(i + 1, 4));
      const unsigned long code = std::strtoul(hex.c_str(), nullptr, 16);
      if (code < 0x80) {
        decoded += static_cast<char>(code);
      } else if (code < 0x800) {
        decoded += static_cast<char>(0xC0U | (code >> 6));
        decoded += static_cast<char>(0x80U | (code & 0x3FU));
      } else {
        decoded += static_cast<char>(0xE0U | (code >> 12));
        decoded += static_cast<char>(0x80U | ((code >> 6) & 0x3FU));
        decoded += static_cast<char>(0x80U | (code & 0x3FU));
      }
      i += 4;
      continue;
    }
    const std::string_view from = "\"\\nrt";
    const std::string_view to = "\"\\\n\r\t";
    const std::size_t at = from.find(escape);
    check(at != std::string_view::npos);
    decoded += to[at];
  }
  return decoded;
}

// Whether `text` is valid UTF-8, by the rules the writer states.
bool validUtf8(std::string_view text) {
  std::string written;
  dsimplex::json::Writer(written).string(text);
  return decodeJsonString(written) == text;
}

void checkJsonString(std::string_view text) {
  std::string written;
  dsimplex::json::Writer(written).string(text);
  const std::string decoded = decodeJsonString(written);
  // Valid text comes back whole; in any other, each byte that is no part of a valid sequence
  // became one U+FFFD, so only the length can grow and the ASCII stays in place.
  std::size_t ascii = 0;
  for (const char c : text) ascii += static_cast<unsigned char>(c) < 0x80 ? 1 : 0;
  std::size_t asciiBack = 0;
  for (const char c : decoded) asciiBack += static_cast<unsigned char>(c) < 0x80 ? 1 : 0;
  check(ascii == asciiBack && decoded.size() >= text.size());
  check(validUtf8(decoded));
}

void checkError(std::string_view error) {
  check(error.starts_with("line ") && error.find(", column ") != std::string_view::npos);
  check(!error.ends_with('.') && error.size() < 1000);
  for (const char c : error) check(c >= 0x20 && c < 0x7f);
}

// A few passes are enough to reach the answer's every branch; a long run adds nothing here, nor
// an exact run of more work than a teaching problem needs.
constexpr long long kPasses = 20;
constexpr std::uint64_t kExactUnits = 1'000'000;

void checkTableau(const LpModel& model) {
  const dsimplex::lp::LpTableauResult built = dsimplex::lp::buildTableau(model);
  check(built.tableau.has_value() == built.error.empty());
  if (!built.tableau) return;
  dsimplex::Problem problem;
  const dsimplex::LoadResult loaded =
      dsimplex::loadProblemFromBytes(built.tableau->problemFile, problem);
  check(loaded.status == dsimplex::LoadStatus::Loaded && !loaded.trailing);
  check(problem.columnCount == built.tableau->columnCount());
  static std::string text;
  static dsimplex::Output out(text);
  text.clear();
  dsimplex::Tableau last = dsimplex::startingTableau(problem);
  dsimplex::lp::printColumnMap(model, *built.tableau, out);
  const dsimplex::SolverEnd end = dsimplex::runSolver(problem, last, kPasses, out);
  dsimplex::lp::printAnswer(model, *built.tableau, last, end.lastChoice.verdict, end.passes, out);
  check(out.flush());
  // The same run in exact arithmetic, as --exact makes it, and its answer in fractions.
  const std::optional<dsimplex::ExactProblem> exact = dsimplex::exactProblem(problem);
  if (!exact) return;
  dsimplex::ExactTableau exactLast = dsimplex::exactStartingTableau(*exact);
  dsimplex::ExactBudget budget(kExactUnits);
  const dsimplex::MethodEnd exactEnd =
      dsimplex::runExactMethod(*exact, exactLast, kPasses, budget, {});
  if (exactEnd.overBudget) return;
  dsimplex::lp::printExactAnswer(model, *built.tableau, exactLast, exactEnd.lastChoice.verdict,
                                 exactEnd.passes, out);
  check(out.flush());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dsimplex::lp::LpReadResult result = dsimplex::lp::readLp(text);
  check(result.model.has_value() == result.error.empty());
  checkJsonString(text);
  if (result.model) {
    checkJsonString(result.model->objectiveName);
    for (const std::string& name : result.model->variables) checkJsonString(name);
    for (const auto& row : result.model->rows) checkJsonString(row.name);
    checkModel(*result.model);
    checkTableau(*result.model);
  } else {
    checkError(result.error);
  }
  return 0;
}
