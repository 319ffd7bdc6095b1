// Loads a problem file into the Tableau, and refuses a file whose numbers the solver could not
// use safely (negative counts, missing elements, basis entries outside the columns).
#pragma once

#include <string>
#include <string_view>

#include "model/tableau.h"

namespace dsimplex {

enum class LoadStatus { Loaded, CannotOpen, Malformed };

struct LoadResult {
  LoadStatus status = LoadStatus::Loaded;
  std::string error;  ///< for Malformed: what is wrong and on which line
  int openErrno = 0;  ///< for CannotOpen: the system's reason, 0 when unknown
};

/// Reads the file at `path`. Leaves `tableau` unchanged unless the problem was loaded.
LoadResult loadProblem(const char* path, Tableau& tableau);
/// The same for the bytes of a file held in memory.
LoadResult loadProblemFromBytes(std::string_view bytes, Tableau& tableau);

}  // namespace dsimplex
