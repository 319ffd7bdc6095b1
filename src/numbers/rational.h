// The exact numbers of the program: fractions of integers of any size, for the problem as its
// file writes it and for the runs and checks made on it.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>

namespace dsimplex {

using Rational = boost::multiprecision::cpp_rational;

/// The bits of an integer's magnitude, counted as bits rather than as the library's limbs, whose
/// size differs from one platform to another; 0 has none.
std::size_t bitCount(const boost::multiprecision::cpp_int& value);

/// The exact value of a float: every finite float is a fraction whose denominator is a power of
/// two. Infinities and values that are not a number have none.
Rational exactValueOf(float value);

}  // namespace dsimplex
