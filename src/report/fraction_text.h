// The text of an exact number: a reduced fraction ("10/3", "-7/2", whole numbers plain), and
// its two decimals rounded half away from zero, as the reports round a float.
#pragma once

#include <string>

#include "exact/rational.h"

namespace dsimplex {

std::string fractionText(const Rational& value);
std::string twoDecimalsText(const Rational& value);

}  // namespace dsimplex
