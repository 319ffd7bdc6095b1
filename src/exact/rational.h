// The exact numbers of the program: fractions of integers of any size, for the problem as its
// file writes it and for the runs and checks made on it.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace dsimplex {

using Rational = boost::multiprecision::cpp_rational;

/// The exact value of a float: every finite float is a fraction whose denominator is a power of
/// two. Infinities and values that are not a number have none.
Rational exactValueOf(float value);

}  // namespace dsimplex
