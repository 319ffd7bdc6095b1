// The number text of the exact reports: a fraction in lowest terms, "10/3" or "-7/2", and a whole
// number without a denominator.
#pragma once

#include <string>

#include "exact/rational.h"

namespace dsimplex {

/// Every digit of the numerator and the denominator, however many; the sign only on a negative
/// value.
std::string fractionText(const Rational& value);

}  // namespace dsimplex
