// The number text of exact values: a fraction in lowest terms, "10/3" or "-7/2", a whole number
// without a denominator; and its two decimals, rounded as the reports round a float.
#pragma once

#include <string>

#include "numbers/rational.h"

namespace dsimplex {

/// Every digit of the numerator and the denominator, however many; the sign only on a negative
/// value.
std::string fractionText(const Rational& value);
/// Two decimals, rounded half away from zero; a negative value keeps its sign ("-0.00").
std::string twoDecimalsText(const Rational& value);
/// The same for the exact binary value of a double; "inf", "-inf" and "nan" for the others.
std::string twoDecimalsText(double value);
/// Whether `printed`, shown with two decimals as the reports show a float, is the exact value
/// `exact` rounded to two decimals (either neighbour for a value halfway between).
bool printsAs(float printed, const Rational& exact);

}  // namespace dsimplex
