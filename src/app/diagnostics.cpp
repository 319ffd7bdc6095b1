#include "app/diagnostics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "engine/verdict_check.h"
#include "platform/console.h"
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

// The last report is numbered from 0, as every report is.
DiagnosticLine reportLine(const SolverEnd& end) {
  DiagnosticLine line;
  line.text(texts::kReportHead).integer(end.passes - 1).text(texts::kReportTail);
  return line;
}

// Rows and columns are numbered from 1 in every message.
long long number(std::size_t index) { return static_cast<long long>(index) + 1; }

void warnRatioLimit(const SolverEnd& end, Diagnostics& diagnostics) {
  const PivotChoice& choice = end.lastChoice;
  const std::vector<Candidate> candidates = candidatesBeyondRatioLimit(choice);
  if (candidates.empty()) return;
  const bool unbounded = choice.verdict == Verdict::RegionUnbounded;
  DiagnosticLine line = reportLine(end);
  if (unbounded) {
    line.text(texts::kUnboundedMayBeWrong).integer(number(*choice.column));
    line.text(texts::kUnboundedCandidates);
  } else {
    line.text(texts::kEmptyMayBeWrong).integer(number(*choice.row)).text(texts::kEmptyCandidates);
  }
  const std::size_t shown = std::min(candidates.size(), kCandidatesShown);
  for (std::size_t k = 0; k < shown; ++k) {
    const Candidate& c = candidates[k];
    if (k > 0) line.text(texts::kCandidateSeparator);
    line.text(unbounded ? texts::kCandidateRow : texts::kCandidateColumn).integer(number(c.index));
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

void warnResidue(const Tableau& t, const SolverEnd& end, Diagnostics& diagnostics) {
  const PivotChoice& choice = end.lastChoice;
  const std::optional<float> residue = verdictResidue(t, choice);
  if (!residue) return;
  DiagnosticLine line = reportLine(end);
  if (choice.verdict == Verdict::RegionEmpty) {
    line.text(texts::kEmptyRestsOnResidue).integer(number(*choice.row));
  } else {
    line.text(texts::kUnboundedRestsOnResidue).integer(number(*choice.column));
  }
  diagnostics.warning(line.text(", ").exact(*residue).text(texts::kResidueTail));
}

void warnResidual(const Problem& problem, const Tableau& t, const SolverEnd& end,
                  Diagnostics& diagnostics) {
  const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
  if (!miss) return;
  DiagnosticLine line = reportLine(end);
  if (miss->row) {
    line.text(texts::kRowMissHead).integer(number(*miss->row)).text(texts::kRowMissSum);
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

bool checkStart(const Problem& problem, Diagnostics& diagnostics) {
  const std::optional<BasisFault> fault = firstBasisFault(problem);
  if (!fault) return true;
  DiagnosticLine line;
  line.text(texts::kBasisHead).integer(number(fault->row));
  line.text(texts::kBasisColumn).integer(number(fault->column));
  if (fault->earlierRow) {
    line.text(texts::kBasisRepeated).integer(number(*fault->earlierRow));
    line.text(texts::kBasisRepeatedTail);
  } else {
    line.text(texts::kBasisHolds).exact(fault->value);
    line.text(texts::kBasisInRow).integer(number(fault->faultRow)).text(texts::kBasisUnitColumn);
  }
  diagnostics.warning(line.text(texts::kBasisTail));
  return false;
}

void checkResult(const Problem& problem, const Tableau& t, const SolverEnd& end, bool unitStart,
                 Diagnostics& diagnostics) {
  warnRatioLimit(end, diagnostics);
  warnResidue(t, end, diagnostics);
  // From any other start the reports were never solutions, and the basis warning said so.
  if (unitStart) warnResidual(problem, t, end, diagnostics);
  if (!end.verdict) {
    DiagnosticLine line;
    line.text(texts::kPassLimitHead).integer(end.passes).text(texts::kPassLimitTail);
    diagnostics.note(line);
  }
}

}  // namespace dsimplex
