/*
 * Writes short report lines piece by piece into the caller's Output, which buffers them and
 * remembers a failed write until its flush; verdictText alone prints nothing and returns its text.
 */
#include "report/report_lines.h"

#include "report/texts.h"

namespace dsimplex {

void printCounterLine(Output& out, long long number) {
  out.put('[');
  out.integer(number, 0);
  out.write("]\n");
}

void printRule(Output& out, char ch, std::int64_t length) {
  out.repeat(ch, length);
  out.put('\n');
}

void printPivotLines(Output& out, const std::optional<std::size_t>& column,
                     const std::optional<std::size_t>& row) {
  if (!column || !row) return;
  out.write(texts::kPivotColumnLabel);
  // Indices count from 0, so column 0 prints as " 1"; width 2 pads but never cuts, so index 99
  // prints as "100".
  out.integer(static_cast<long long>(*column) + 1, 2);
  out.put('\n');
  out.write(texts::kPivotRowLabel);
  out.integer(static_cast<long long>(*row) + 1, 2);
  out.put('\n');
}

std::string_view verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::PlanOptimal:
      return texts::kPlanOptimal;
    case Verdict::RegionUnbounded:
      return texts::kRegionUnbounded;
    case Verdict::RegionEmpty:
      return texts::kRegionEmpty;
  }
  // A value outside the cases above yields an empty text.
  return {};
}

}  // namespace dsimplex
