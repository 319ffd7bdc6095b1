#include "app/diagnostics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "app/console.h"
#include "messages/messages.h"
#include "report/number_text.h"

namespace dsimplex {

using messages::format;

namespace {

std::string integer(long long value) { return std::to_string(value); }

// Two decimals, as the reports print the value.
std::string asPrinted(float value) {
  std::array<char, kMaxNumberText> buffer{};
  const char* end = formatFixed2(value, 0, buffer.data());
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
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

void warnAboutReport(const Tableau& t, const std::string& message, Diagnostics& diagnostics) {
  diagnostics.warning(format(messages::kAboutReport, integer(t.iterationNumber - 1), message));
}

void warnRatioLimit(const Tableau& t, StepOutcome outcome, Diagnostics& diagnostics) {
  const std::vector<Candidate> candidates = candidatesBeyondRatioLimit(t, outcome);
  if (candidates.empty()) return;
  const bool unbounded = outcome == StepOutcome::RegionUnbounded;
  const std::size_t shown = std::min(candidates.size(), kCandidatesShown);
  std::string list;
  for (std::size_t k = 0; k < shown; ++k) {
    const Candidate& c = candidates[k];
    if (k > 0) list += format(messages::kCandidateSeparator);
    list += format(unbounded ? messages::kRowCandidate : messages::kColumnCandidate,
                   integer(c.index + 1), asPrinted(c.entry), twoDecimals(c.ratio));
  }
  const std::string more = candidates.size() > shown
                               ? format(messages::kMoreCandidates,
                                        integer(static_cast<long long>(candidates.size() - shown)))
                               : "";
  warnAboutReport(
      t,
      unbounded ? format(messages::kUnboundedMayBeWrong, integer(t.pivotColumn + 1), list, more)
                : format(messages::kEmptyMayBeWrong, integer(t.pivotRow + 1), list, more),
      diagnostics);
}

void warnResidue(const Tableau& t, StepOutcome outcome, Diagnostics& diagnostics) {
  const std::optional<float> residue = verdictResidue(t, outcome);
  if (!residue) return;
  warnAboutReport(
      t,
      outcome == StepOutcome::RegionEmpty
          ? format(messages::kEmptyRestsOnResidue, integer(t.pivotRow + 1), exact(*residue))
          : format(messages::kUnboundedRestsOnResidue, integer(t.pivotColumn + 1), exact(*residue)),
      diagnostics);
}

void warnResidual(const LoadedProblem& problem, const Tableau& t, Diagnostics& diagnostics) {
  const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
  if (!miss) return;
  const std::string sum = exact(static_cast<float>(miss->sum));
  const std::string expected = exact(static_cast<float>(miss->expected));
  const std::string more =
      miss->otherRows > 0 ? format(messages::kMoreRowsMiss, integer(miss->otherRows)) : "";
  warnAboutReport(t,
                  miss->row >= 0
                      ? format(messages::kRowMissed, integer(miss->row + 1), sum, expected, more)
                      : format(messages::kObjectiveMissed, expected, sum, more),
                  diagnostics);
}

}  // namespace

bool checkStart(const Tableau& t, Diagnostics& diagnostics) {
  const std::optional<BasisFault> fault = firstBasisFault(t);
  if (!fault) return true;
  const std::string row = integer(fault->row + 1);
  const std::string column = integer(fault->column + 1);
  diagnostics.warning(
      fault->earlierRow >= 0
          ? format(messages::kBasisColumnRepeated, row, column, integer(fault->earlierRow + 1))
          : format(messages::kBasisColumnNotUnit, row, column, exact(fault->value),
                   integer(fault->faultRow + 1)));
  return false;
}

void checkResult(const LoadedProblem& problem, const Tableau& t, StepOutcome outcome,
                 long long passes, bool unitStart, Diagnostics& diagnostics) {
  warnRatioLimit(t, outcome, diagnostics);
  warnResidue(t, outcome, diagnostics);
  // From any other start the reports were never solutions, and the basis warning said so.
  if (unitStart) warnResidual(problem, t, diagnostics);
  if (outcome == StepOutcome::PivotChosen) {
    diagnostics.note(format(messages::kPassLimitRanOut, integer(passes)));
  }
}

}  // namespace dsimplex
