/*
 * Holds the float instantiations that the header's extern template declarations leave to the
 * linker.
 */
#include "engine/pivot_choice.h"

namespace dsimplex {

template std::optional<PivotChoice> chooseDualPivot(const Tableau&);
template PivotChoice choosePrimalPivot(const Tableau&);

}  // namespace dsimplex
