#include "app/diagnostics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "engine/verdict_check.h"
#include "messages/messages.h"
#include "platform/console.h"
#include "report/number_text.h"

namespace dsimplex {

using messages::format;

namespace {

// Rows and columns are numbered from 1 in every message.
std::string number(std::size_t index) { return std::to_string(index + 1); }

// Two decimals, as the reports print the value.
std::string asPrinted(float value) {
  std::array<char, kMaxNumberText> buffer{};
  char* const begin = buffer.data();
  return {begin, formatFixed2(value, 0, begin)};
}

// Two decimals of a value the reports never show, such as a ratio.
std::string twoDecimals(double value) {
  // Room for the 309 digits of the largest double, its sign and its fraction.
  std::array<char, 320> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 2);
  return {buffer.data(), result.ptr};
}

// The shortest text that reads back as the same float; a whole number in plain digits.
std::string exact(float value) {
  std::array<char, 64> buffer{};
  // A whole number reads best as it was written, 3000000 rather than 3e+06.
  const bool whole = std::fabs(value) < 1e16f && value == std::trunc(value);
  const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 0)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

}  // namespace

void Diagnostics::warning(std::string_view message) {
  emit(format(messages::kWarningLine, message));
}
void Diagnostics::note(std::string_view message) { emit(format(messages::kNoteLine, message)); }
void Diagnostics::plain(std::string_view message) { emit(format(messages::kPlainLine, message)); }

bool Diagnostics::outputIsTerminal() const {
  return capture_ == nullptr && sink_ == Sink::StandardError &&
         console::isTerminal(console::Channel::Out);
}

void Diagnostics::emit(const std::string& line) {
  if (capture_ != nullptr) {
    *capture_ += line;
    return;
  }
  if (sink_ == Sink::Discard) return;
  if (shownFirst_ != nullptr) shownFirst_->flush();
  // The messages are ASCII, which every platform shows alike as text and as bytes, so the line
  // goes out whole as bytes: its paths and the system's reasons stay as given. Standard error
  // is the last resort of every report, so a failed write has nowhere to go.
  console::writeBytes(console::Channel::Err, line);
}

namespace {

// The ratio-limit warnings spell the limit out in their texts.
static_assert(kRatioLimit == 1000000.0f);

constexpr std::size_t kCandidatesShown = 3;

// The last report is numbered from 0, as every report is.
void warnAboutReport(const SolverEnd& end, const std::string& message, Diagnostics& diagnostics) {
  diagnostics.warning(format(messages::kAboutReport, std::to_string(end.passes - 1), message));
}

void warnRatioLimit(const SolverEnd& end, Diagnostics& diagnostics) {
  const PivotChoice& choice = end.lastChoice;
  const std::vector<Candidate> candidates = candidatesBeyondRatioLimit(choice);
  if (candidates.empty()) return;
  const bool unbounded = choice.verdict == Verdict::RegionUnbounded;
  const std::size_t shown = std::min(candidates.size(), kCandidatesShown);
  std::string list;
  for (std::size_t k = 0; k < shown; ++k) {
    const Candidate& c = candidates[k];
    if (k > 0) list += format(messages::kCandidateSeparator);
    list += format(unbounded ? messages::kRowCandidate : messages::kColumnCandidate,
                   number(c.index), asPrinted(c.entry), twoDecimals(c.ratio));
  }
  const std::string more =
      candidates.size() > shown
          ? format(messages::kMoreCandidates, std::to_string(candidates.size() - shown))
          : "";
  warnAboutReport(end,
                  unbounded
                      ? format(messages::kUnboundedMayBeWrong, number(*choice.column), list, more)
                      : format(messages::kEmptyMayBeWrong, number(*choice.row), list, more),
                  diagnostics);
}

void warnResidue(const Tableau& t, const SolverEnd& end, Diagnostics& diagnostics) {
  const PivotChoice& choice = end.lastChoice;
  const std::optional<float> residue = verdictResidue(t, choice);
  if (!residue) return;
  warnAboutReport(
      end,
      choice.verdict == Verdict::RegionEmpty
          ? format(messages::kEmptyRestsOnResidue, number(*choice.row), exact(*residue))
          : format(messages::kUnboundedRestsOnResidue, number(*choice.column), exact(*residue)),
      diagnostics);
}

void warnResidual(const Problem& problem, const Tableau& t, const SolverEnd& end,
                  Diagnostics& diagnostics) {
  const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
  if (!miss) return;
  const std::string sum = exact(static_cast<float>(miss->sum));
  const std::string expected = exact(static_cast<float>(miss->expected));
  const std::string more =
      miss->otherRows > 0 ? format(messages::kMoreRowsMiss, std::to_string(miss->otherRows)) : "";
  warnAboutReport(end,
                  miss->row ? format(messages::kRowMissed, number(*miss->row), sum, expected, more)
                            : format(messages::kObjectiveMissed, expected, sum),
                  diagnostics);
}

}  // namespace

void warnTrailing(const Problem& problem, const Trailing& trailing, Diagnostics& diagnostics) {
  const auto counted = [](std::size_t count, const messages::Template<0>& one,
                          const messages::Template<1>& many) {
    return count == 1 ? format(one) : format(many, std::to_string(count));
  };
  const std::string counts = format(
      messages::kProblemCounts, counted(problem.cost.size(), messages::kOneCost, messages::kCosts),
      counted(problem.columnCount, messages::kOneColumn, messages::kColumns),
      counted(problem.rowCount(), messages::kOneRow, messages::kRows));
  const std::string line = std::to_string(trailing.line);
  diagnostics.warning(trailing.layoutFlag
                          ? format(messages::kTrailingAfterFlag, line, trailing.shown,
                                   std::to_string(*trailing.layoutFlag),
                                   std::to_string(trailing.layoutFlagLine), counts)
                          : format(messages::kTrailingInFlagPlace, line, trailing.shown, counts));
}

bool checkStart(const Problem& problem, Diagnostics& diagnostics) {
  const std::optional<BasisFault> fault = firstBasisFault(problem);
  if (!fault) return true;
  const std::string row = number(fault->row);
  const std::string column = number(fault->column);
  diagnostics.warning(fault->earlierRow ? format(messages::kBasisColumnRepeated, row, column,
                                                 number(*fault->earlierRow))
                                        : format(messages::kBasisColumnNotUnit, row, column,
                                                 exact(fault->value), number(fault->faultRow)));
  return false;
}

void checkResult(const Problem& problem, const Tableau& t, const SolverEnd& end, bool unitStart,
                 Diagnostics& diagnostics) {
  warnRatioLimit(end, diagnostics);
  warnResidue(t, end, diagnostics);
  // From any other start the reports were never solutions, and the basis warning said so.
  if (unitStart) warnResidual(problem, t, end, diagnostics);
  if (end.lastChoice.verdict) return;
  diagnostics.note(end.passes == 1
                       ? format(messages::kOnePassRanOut)
                       : format(messages::kPassLimitRanOut, std::to_string(end.passes)));
}

}  // namespace dsimplex
