/*
 * Words what a run found at its start and at its end, and sends it to the diagnostics as warnings
 * and notes. warnTrailing and checkStart speak before the first pass. After the last one,
 * checkResult notes tiny pivots, asks decideRun for a Decision and turns its finding into one
 * message. When the exact check was not made, it falls back on three warnings drawn from the float
 * tableau itself. checkExactEnd serves a run in exact arithmetic, which has to explain only a stop
 * without a verdict. The functions change neither problem nor tableau.
 */
#include "app/run_checks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "check/verdict_decision.h"
#include "engine/verdict_check.h"
#include "messages/messages.h"
#include "numbers/fraction_text.h"
#include "numbers/number_text.h"

namespace dsimplex {

using messages::format;

namespace {

// Rows and columns are numbered from 1 in every message.
std::string number(std::size_t index) { return std::to_string(index + 1); }

// "1 pass" or "N passes", as the notes on a run's passes say it.
std::string passesText(long long passes) {
  return passes == 1 ? format(messages::kOnePass)
                     : format(messages::kPasses, std::to_string(passes));
}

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
  // The error code needs no test: 309 digits, a sign, the point and two decimals make 313
  // characters, which fit in the 320.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 2);
  return {buffer.data(), result.ptr};
}

// The shortest text that reads back as the same float; a whole number in plain digits.
std::string exact(float value) {
  std::array<char, 64> buffer{};
  // A whole number reads best as it was written, 3000000 rather than 3e+06.
  const bool whole = std::fabs(value) < 1e16f && value == std::trunc(value);
  // A NaN or an infinity fails the test for a whole number and takes the shortest form. The float
  // overload keeps 0.1f as 0.1, where a widening to double would spell out its rounding error.
  const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 0)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

}  // namespace

// Column counts from 0 and is shown from 1. Without an LP the list of meanings is empty, so the
// size test catches every column. With one, column 2 meaning oats gives "3 (oats)", while column 2
// meaning x3 gives just "3".
std::string ColumnNames::operator()(std::size_t column) const {
  // A variable named as its column, x1 for x1, needs no second name.
  if (column >= lpMeanings_.size() ||
      lpMeanings_[column] == format(messages::kVariableName, number(column))) {
    return number(column);
  }
  return format(messages::kColumnWithLpName, number(column), lpMeanings_[column]);
}

namespace {

// Keeps the warning to one readable line; candidates past this many are only counted.
constexpr std::size_t kCandidatesShown = 3;

// The last report is numbered from 0, as every report is.
void warnAboutReport(const SolverEnd& end, const std::string& message, Diagnostics& diagnostics) {
  // Needs at least one pass: a run of 5 passes ends with report 4.
  diagnostics.warning(format(messages::kAboutReport, std::to_string(end.passes - 1), message));
}

// The verdict decides what a candidate is: a row when the region was found unbounded, otherwise a
// column. The message then reads the choice's column or row without a test, so a choice that
// yields candidates must have that one set.
void warnRatioLimit(const SolverEnd& end, const ColumnNames& names, Diagnostics& diagnostics) {
  const PivotChoice& choice = end.lastChoice;
  const std::vector<Candidate> candidates = candidatesBeyondRatioLimit(choice);
  if (candidates.empty()) return;
  const bool unbounded = choice.verdict == Verdict::RegionUnbounded;
  // With 5 candidates, 3 are listed and the message adds that there are 2 more; with 3 or fewer,
  // that ending stays empty.
  const std::size_t shown = std::min(candidates.size(), kCandidatesShown);
  std::string list;
  for (std::size_t k = 0; k < shown; ++k) {
    const Candidate& c = candidates[k];
    if (k > 0) list += format(messages::kCandidateSeparator);
    list += format(unbounded ? messages::kRowCandidate : messages::kColumnCandidate,
                   unbounded ? number(c.index) : names(c.index), asPrinted(c.entry),
                   twoDecimals(c.ratio));
  }
  const std::string more =
      candidates.size() > shown
          ? format(messages::kMoreCandidates, std::to_string(candidates.size() - shown))
          : "";
  warnAboutReport(end,
                  unbounded
                      ? format(messages::kUnboundedMayBeWrong, names(*choice.column), list, more)
                      : format(messages::kEmptyMayBeWrong, number(*choice.row), list, more),
                  diagnostics);
}

// Says nothing unless verdictResidue returns a value. That value is written by exact, because two
// decimals would show a residue of 1e-07 as 0.00 and hide what the warning is about.
void warnResidue(const Tableau& t, const SolverEnd& end, const ColumnNames& names,
                 Diagnostics& diagnostics) {
  const PivotChoice& choice = end.lastChoice;
  const std::optional<float> residue = verdictResidue(t, choice);
  if (!residue) return;
  warnAboutReport(
      end,
      choice.verdict == Verdict::RegionEmpty
          ? format(messages::kEmptyRestsOnResidue, number(*choice.row), exact(*residue))
          : format(messages::kUnboundedRestsOnResidue, names(*choice.column), exact(*residue)),
      diagnostics);
}

// Words only the first miss and counts the other rows that miss too. A miss without a row is the
// objective's.
void warnResidual(const Problem& problem, const Tableau& t, const SolverEnd& end,
                  Diagnostics& diagnostics) {
  const std::optional<ResidualMiss> miss = firstResidualMiss(problem, t);
  if (!miss) return;
  // Brought down to float so that exact writes a few digits, not the long tail of a wider number.
  const std::string sum = exact(static_cast<float>(miss->sum));
  const std::string expected = exact(static_cast<float>(miss->expected));
  const std::string more =
      miss->otherRows > 0 ? format(messages::kMoreRowsMiss, std::to_string(miss->otherRows)) : "";
  // The two templates take the pair in opposite orders: a row's sum comes before the expected
  // value, the objective's after it.
  warnAboutReport(end,
                  miss->row ? format(messages::kRowMissed, number(*miss->row), sum, expected, more)
                            : format(messages::kObjectiveMissed, expected, sum),
                  diagnostics);
}

// A whole number as it is, any other fraction with its two decimals beside it.
std::string exactText(const Rational& value) {
  const std::string fraction = fractionText(value);
  if (fraction.find('/') == std::string::npos) return fraction;
  return format(messages::kExactValue, fraction, twoDecimalsText(value));
}

// The non-zero entries of X, each as x{j} = fraction (decimals).
std::string solutionText(const std::vector<Rational>& x, const ColumnNames& names) {
  // For x = (0, 5/2, 0) the list holds only x2 = 5/2 (2.50), and the zeros flag adds the ending
  // about the others. If no entry is non-zero, a message of its own replaces the empty list.
  std::string list;
  bool zeros = false;
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (x[j] == 0) {
      zeros = true;
      continue;
    }
    // Tests the list and not j, since leading zeros are skipped and the first entry written may
    // have any index.
    if (!list.empty()) list += format(messages::kValueSeparator);
    list += format(messages::kVariableValue, names(j), exactText(x[j]));
  }
  if (list.empty()) return format(messages::kEveryVariableZero);
  return zeros ? list + format(messages::kEveryOtherZero) : list;
}

// The first few printed values that are not the basis's own: "x8 prints as 94.77 but is
// 49757/525 (94.78)".
std::string valuesOffText(const std::vector<ValueOff>& off, const ColumnNames& names) {
  constexpr std::size_t kShown = 3;
  std::string list;
  for (std::size_t k = 0; k < off.size() && k < kShown; ++k) {
    const ValueOff& value = off[k];
    if (k > 0) list += format(messages::kValueSeparator);
    // An entry without a column is the objective value, shown as Z.
    list += format(messages::kValueOff,
                   value.column ? format(messages::kVariableName, names(*value.column)) : "Z",
                   asPrinted(value.printed), exactText(value.exact));
  }
  // With 5 values off, 3 are written out and 2 are counted here.
  if (off.size() > kShown) {
    list += format(messages::kMoreValuesOff, std::to_string(off.size() - kShown));
  }
  return list;
}

// Only an optimum carries values worth printing, so z and x are read in that case alone.
std::string answerText(const ExactAnswer& answer, const ColumnNames& names) {
  switch (answer.verdict) {
    case Verdict::PlanOptimal:
      return format(messages::kAnswerOptimum, exactText(answer.z), solutionText(answer.x, names));
    case Verdict::RegionUnbounded:
      return format(messages::kAnswerUnbounded);
    case Verdict::RegionEmpty:
      return format(messages::kAnswerEmpty);
  }
  return {};
}

// Relies on the decision being consistent with its cause: VerdictResidue needs the residue and the
// choice's row or column, and TinyPivot needs at least one recorded pivot. Of several tiny pivots,
// only the first is named.
std::string causeText(const SolverEnd& end, const Decision& decision, const ColumnNames& names) {
  const PivotChoice& choice = end.lastChoice;
  switch (decision.cause) {
    case LikelyCause::StartNotUnit:
      return format(messages::kCauseStartNotUnit);
    case LikelyCause::Overflow:
      return format(messages::kCauseOverflow);
    case LikelyCause::RatioLimit:
      return format(messages::kCauseRatioLimit);
    case LikelyCause::VerdictResidue: {
      const std::string value = exact(*decision.residue);
      return format(messages::kCauseVerdictResidue,
                    choice.verdict == Verdict::RegionEmpty
                        ? format(messages::kResidueRightHandSide, number(*choice.row), value)
                        : format(messages::kResidueEvaluation, names(*choice.column), value));
    }
    case LikelyCause::TinyPivot:
      return format(messages::kCauseTinyPivot, std::to_string(end.tinyPivots.front().report),
                    exact(end.tinyPivots.front().value));
    // Rounding is the general explanation, so it shares the ending below with a value outside the
    // enumeration.
    case LikelyCause::Rounding:
      break;
  }
  return format(messages::kCauseRounding);
}

// Both size reasons quote the problem's rows and columns, so the user sees what was too large; the
// others have a fixed text.
std::string notCheckedText(const Problem& problem, NotCheckedBecause because) {
  switch (because) {
    case NotCheckedBecause::Size:
      return format(messages::kNotCheckedSize, std::to_string(problem.rowCount()),
                    std::to_string(problem.columnCount));
    case NotCheckedBecause::FallbackSize:
      return format(messages::kNotCheckedFallback, std::to_string(problem.rowCount()),
                    std::to_string(problem.columnCount));
    case NotCheckedBecause::Texts:
      return format(messages::kNotCheckedTexts);
    case NotCheckedBecause::Growth:
      return format(messages::kNotCheckedGrowth);
    case NotCheckedBecause::Budget:
      break;
  }
  return format(messages::kNotCheckedBudget);
}

void noteTinyPivots(const SolverEnd& end, const ColumnNames& names, Diagnostics& diagnostics) {
  for (const TinyPivot& pivot : end.tinyPivots) {
    diagnostics.note(format(messages::kTinyPivot, std::to_string(pivot.report), number(pivot.row),
                            names(pivot.column), asPrinted(pivot.value), exact(pivot.value)));
  }
  // tinyPivotCount also covers pivots that were not kept in the list: 12 met and 10 kept leaves a
  // note about 2 more. The size is cast so that the subtraction is signed.
  const long long more = end.tinyPivotCount - static_cast<long long>(end.tinyPivots.size());
  if (more > 0) diagnostics.note(format(messages::kMoreTinyPivots, std::to_string(more)));
}

// A decision for this finding must hold either an answer or the reason why there is none, since
// the reason is read without a test when the answer is absent.
void notePassLimit(const Problem& problem, const SolverEnd& end, const Decision& decision,
                   const ColumnNames& names, Diagnostics& diagnostics) {
  const std::string limit = passesText(end.passes);
  const std::string answer =
      decision.answer ? answerText(*decision.answer, names)
                      : format(messages::kNotSolved, notCheckedText(problem, *decision.notChecked));
  // A basis that came back explains the stop better than the movement of Z does, so the two
  // reports where it stood are named and Z is left out.
  if (end.repeatedBasis) {
    diagnostics.note(format(messages::kPassLimitCycles, limit,
                            std::to_string(end.repeatedBasis->first),
                            std::to_string(end.repeatedBasis->second), answer));
    return;
  }
  // After a single pass there is no movement to describe, so the phrase is dropped.
  const std::string went =
      end.passes > 1 ? format(messages::kZWent, asPrinted(end.firstZ), asPrinted(end.lastZ)) : "";
  diagnostics.note(format(messages::kPassLimitMoving, limit, went, answer));
}

}  // namespace

// The file's own counts are repeated in the warning, so the user can compare them with what was
// meant. Each count picks a singular or a plural template, the singular one having no place for a
// number.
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
  // With a layout flag read, the text comes after it and the message quotes the flag and its line.
  // Without one, the text stands where the flag could have been.
  diagnostics.warning(trailing.layoutFlag
                          ? format(messages::kTrailingAfterFlag, line, trailing.shown,
                                   std::to_string(*trailing.layoutFlag),
                                   std::to_string(trailing.layoutFlagLine), counts)
                          : format(messages::kTrailingInFlagPlace, line, trailing.shown, counts));
}

// Reports only the first fault found. The result is what checkResult takes as unitStart.
bool checkStart(const Problem& problem, Diagnostics& diagnostics) {
  const std::optional<BasisFault> fault = firstBasisFault(problem);
  if (!fault) return true;
  const std::string row = number(fault->row);
  const std::string column = number(fault->column);
  // An earlier row means that one column is basic in two rows. Otherwise the column holds a value
  // in faultRow that a unit column would not have there.
  diagnostics.warning(fault->earlierRow ? format(messages::kBasisColumnRepeated, row, column,
                                                 number(*fault->earlierRow))
                                        : format(messages::kBasisColumnNotUnit, row, column,
                                                 exact(fault->value), number(fault->faultRow)));
  return false;
}

// Each finding but NotChecked returns from within the switch, so at most one of its messages is
// written. The decision goes back to the caller even when nothing was wrong.
std::optional<Decision> checkResult(const Problem& problem, const Tableau& t, const SolverEnd& end,
                                    bool unitStart, const ColumnNames& names,
                                    Diagnostics& diagnostics) {
  // Comes before the decision, so the pivots are noted whatever the check finds.
  noteTinyPivots(end, names, diagnostics);
#if DSIMPLEX_BENCH_SWITCH
  // The benchmarks' build only: the run without its check, to time the two side by side.
  if (std::getenv("DSIMPLEX_BENCH_NO_CHECK") != nullptr) return std::nullopt;
#endif
  const Decision decision = decideRun(problem, t, end, unitStart);
  switch (decision.finding) {
    case Finding::Right:
      return decision;
    // This case and the next two read the decision's answer without a test, so decideRun must
    // supply one with these findings.
    case Finding::WrongVerdict:
      warnAboutReport(end,
                      format(messages::kVerdictWrong, answerText(*decision.answer, names),
                             causeText(end, decision, names)),
                      diagnostics);
      return decision;
    case Finding::ValuesOff:
      warnAboutReport(end,
                      format(messages::kValuesOff, valuesOffText(decision.off, names),
                             exactText(decision.answer->z), solutionText(decision.answer->x, names),
                             causeText(end, decision, names)),
                      diagnostics);
      return decision;
    case Finding::NotOptimum:
      warnAboutReport(
          end,
          format(messages::kNotOptimum, asPrinted(t.objectiveValue), exactText(decision.answer->z),
                 solutionText(decision.answer->x, names), causeText(end, decision, names)),
          diagnostics);
      return decision;
    // Quotes no answer, only the likely cause.
    case Finding::SingularBasis:
      warnAboutReport(end, format(messages::kBasisSingular, causeText(end, decision, names)),
                      diagnostics);
      return decision;
    // Running out of passes is no wrong result, so it gets a note and not a warning about a
    // report.
    case Finding::PassLimit:
      notePassLimit(problem, end, decision, names, diagnostics);
      return decision;
    case Finding::NotChecked:
      break;
  }
  // Unchecked, the verdict keeps the warnings that single-precision signs can give.
  diagnostics.note(format(messages::kNotChecked, notCheckedText(problem, *decision.notChecked)));
  // These two look at the last choice and its signs, which can be doubted from any start, so they
  // do not depend on unitStart.
  warnRatioLimit(end, names, diagnostics);
  warnResidue(t, end, names, diagnostics);
  // From any other start the reports were never solutions, and the basis warning said so.
  if (unitStart) warnResidual(problem, t, end, diagnostics);
  return decision;
}

// Stays silent when the run reached a verdict.
void checkExactEnd(const MethodEnd& end, ExactStop stop,
                   const std::optional<RepeatedBasis>& repeated, Diagnostics& diagnostics) {
  const std::string passes = passesText(end.passes);
  // Tested first, because a run stopped by its budget would otherwise be described as one that ran
  // out of passes.
  if (end.overBudget) {
    diagnostics.note(format(
        stop == ExactStop::Growth ? messages::kExactRunGrew : messages::kExactRunTooLarge, passes));
    return;
  }
  if (end.lastChoice.verdict) return;
  diagnostics.note(repeated
                       ? format(messages::kExactPassLimitCycles, passes,
                                std::to_string(repeated->first), std::to_string(repeated->second))
                       : format(messages::kExactPassLimit, passes));
}

}  // namespace dsimplex
