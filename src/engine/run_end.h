// What the loop of passes leaves for the checks of its result: the passes, the last choice, the
// pivots on elements that print as zero, the first basis that came back, the first and last Z.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/limits.h"
#include "engine/basis_history.h"
#include "engine/method.h"

namespace dsimplex {

/// A pivot element that the report prints as 0.00 or -0.00, which no hand calculation
/// reproduces.
struct TinyPivot {
  long long report = 0;
  std::size_t row = 0;
  std::size_t column = 0;
  float value = 0.0f;
};

/// The float run's end: without a verdict in its last choice, the pass limit ran out.
struct SolverEnd : MethodEnd {
  std::vector<TinyPivot> tinyPivots;  ///< the first kTinyPivotsKept of them
  long long tinyPivotCount = 0;
  std::optional<RepeatedBasis> repeatedBasis;
  float firstZ = 0.0f;  ///< Z of the first report and of the last
  float lastZ = 0.0f;
};

}  // namespace dsimplex
