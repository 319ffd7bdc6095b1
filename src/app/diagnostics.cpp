#include "app/diagnostics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "app/console.h"
#include "report/number_text.h"
#include "report/texts.h"

namespace dsimplex {

DiagnosticLine& DiagnosticLine::text(std::string_view text) {
  pieces_.push_back({false, std::string(text)});
  return *this;
}

DiagnosticLine& DiagnosticLine::bytes(std::string_view bytes) {
  pieces_.push_back({true, std::string(bytes)});
  return *this;
}

DiagnosticLine& DiagnosticLine::integer(long long value) { return text(std::to_string(value)); }

DiagnosticLine& DiagnosticLine::asPrinted(float value) {
  std::array<char, kMaxNumberText> buffer{};
  const char* end = formatFixed2(value, 0, buffer.data());
  return text(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

DiagnosticLine& DiagnosticLine::twoDecimals(double value) {
  // Room for the 309 digits of the largest double, its sign and its fraction.
  std::array<char, 320> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 2);
  return text(
      std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

DiagnosticLine& DiagnosticLine::exact(float value) {
  std::array<char, 64> buffer{};
  // A whole number reads best as it was written, 3000000 rather than 3e+06.
  const bool whole = std::fabs(value) < 1e16f && value == std::trunc(value);
  const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 0)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return text(
      std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

void Diagnostics::warning(const DiagnosticLine& line) { emit(texts::kWarningPrefix, line); }
void Diagnostics::note(const DiagnosticLine& line) { emit(texts::kNotePrefix, line); }
void Diagnostics::plain(const DiagnosticLine& line) { emit(texts::kDiagnosticPrefix, line); }

bool Diagnostics::outputIsTerminal() const {
  return capture_ == nullptr && sink_ == Sink::StandardError &&
         console::isTerminal(console::Channel::Out);
}

void Diagnostics::emit(std::string_view prefix, const DiagnosticLine& line) {
  if (capture_ != nullptr) {
    *capture_ += prefix;
    for (const DiagnosticLine::Piece& piece : line.pieces_) *capture_ += piece.text;
    *capture_ += '\n';
    return;
  }
  if (sink_ == Sink::Discard) return;
  if (shownFirst_ != nullptr) shownFirst_->flush();
  // Standard error is the last resort of every report, so a failed write has nowhere to go.
  console::writeText(console::Channel::Err, prefix);
  for (const DiagnosticLine::Piece& piece : line.pieces_) {
    if (piece.raw) {
      console::writeBytes(console::Channel::Err, piece.text);
    } else {
      console::writeText(console::Channel::Err, piece.text);
    }
  }
  console::writeText(console::Channel::Err, "\n");
}

namespace {

// The ratio-limit warnings spell the limit out in their texts.
static_assert(kRatioLimit == 1000000.0f);

constexpr std::size_t kCandidatesShown = 3;

DiagnosticLine reportLine(const Tableau& t) {
  DiagnosticLine line;
  line.text(texts::kReportHead).integer(t.iterationNumber - 1).text(texts::kReportTail);
  return line;
}

void warnRatioLimit(const Tableau& t, StepOutcome outcome, Diagnostics& diagnostics) {
  const std::vector<Candidate> candidates = candidatesBeyondRatioLimit(t, outcome);
  if (candidates.empty()) return;
  const bool unbounded = outcome == StepOutcome::RegionUnbounded;
  DiagnosticLine line = reportLine(t);
  if (unbounded) {
    line.text(texts::kUnboundedMayBeWrong).integer(t.pivotColumn + 1);
    line.text(texts::kUnboundedCandidates);
  } else {
    line.text(texts::kEmptyMayBeWrong).integer(t.pivotRow + 1).text(texts::kEmptyCandidates);
  }
  const std::size_t shown = std::min(candidates.size(), kCandidatesShown);
  for (std::size_t k = 0; k < shown; ++k) {
    const Candidate& c = candidates[k];
    if (k > 0) line.text(texts::kCandidateSeparator);
    line.text(unbounded ? texts::kCandidateRow : texts::kCandidateColumn).integer(c.index + 1);
    line.text(texts::kCandidateEntry).asPrinted(c.entry);
    line.text(texts::kCandidateRatio).twoDecimals(c.ratio);
  }
  if (candidates.size() > shown) {
    line.text(texts::kCandidatesMore)
        .integer(static_cast<long long>(candidates.size() - shown))
        .text(texts::kCandidatesMoreTail);
  }
  diagnostics.warning(line.text(texts::kScaleAdvice));
}

void warnResidue(const Tableau& t, StepOutcome outcome, Diagnostics& diagnostics) {
  const std::optional<float> residue = verdictResidue(t, outcome);
  if (!residue) return;
  DiagnosticLine line = reportLine(t);
  if (outcome == StepOutcome::RegionEmpty) {
    line.text(texts::kEmptyRestsOnResidue).integer(t.pivotRow + 1);
  } else {
    line.text(texts::kUnboundedRestsOnResidue).integer(t.pivotColumn + 1);
  }
  diagnostics.warning(line.text(", ").exact(*residue).text(texts::kResidueTail));
}

void warnResidual(const LoadedProblem& problem, const Tableau& t, Diagnostics& diagnostics) {
  const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
  if (!miss) return;
  DiagnosticLine line = reportLine(t);
  if (miss->row >= 0) {
    line.text(texts::kRowMissHead).integer(miss->row + 1).text(texts::kRowMissSum);
    line.exact(static_cast<float>(miss->sum)).text(texts::kRowMissExpected);
    line.exact(static_cast<float>(miss->expected));
  } else {
    line.text(texts::kObjectiveMissHead).exact(static_cast<float>(miss->expected));
    line.text(texts::kObjectiveMissSum).exact(static_cast<float>(miss->sum));
  }
  if (miss->otherRows > 0) {
    line.text(texts::kMoreRowsHead).integer(miss->otherRows).text(texts::kMoreRowsTail);
  }
  diagnostics.warning(line.text(texts::kRoundingTookOver));
}

}  // namespace

bool checkStart(const Tableau& t, Diagnostics& diagnostics) {
  const std::optional<BasisFault> fault = firstBasisFault(t);
  if (!fault) return true;
  DiagnosticLine line;
  line.text(texts::kBasisHead).integer(fault->row + 1);
  line.text(texts::kBasisColumn).integer(fault->column + 1);
  if (fault->earlierRow >= 0) {
    line.text(texts::kBasisRepeated).integer(fault->earlierRow + 1).text(texts::kBasisRepeatedTail);
  } else {
    line.text(texts::kBasisHolds).exact(fault->value);
    line.text(texts::kBasisInRow).integer(fault->faultRow + 1).text(texts::kBasisUnitColumn);
  }
  diagnostics.warning(line.text(texts::kBasisTail));
  return false;
}

void checkResult(const LoadedProblem& problem, const Tableau& t, StepOutcome outcome,
                 long long passes, bool unitStart, Diagnostics& diagnostics) {
  warnRatioLimit(t, outcome, diagnostics);
  warnResidue(t, outcome, diagnostics);
  // From any other start the reports were never solutions, and the basis warning said so.
  if (unitStart) warnResidual(problem, t, diagnostics);
  if (outcome == StepOutcome::PivotChosen) {
    DiagnosticLine line;
    line.text(texts::kPassLimitHead).integer(passes).text(texts::kPassLimitTail);
    diagnostics.note(line);
  }
}

}  // namespace dsimplex
