// The bound on exact work: operations weighted by the size of their numbers, counted the same way
// on every machine, so that the same input gives the same result (and the same notes) everywhere.
#pragma once

#include <cstddef>
#include <cstdint>

#include "exact/rational.h"

namespace dsimplex {

/// No numerator or denominator of a checked run grows past this many bits.
inline constexpr std::size_t kMaxExactBits = 4096;

class ExactBudget {
 public:
  explicit ExactBudget(std::uint64_t units) : left_(units) {}

  /// Charges one operation whose result is `value`: (limbs / 2)^2 units for its numerator's and
  /// denominator's 64-bit limbs together, one for the smallest. False, and from then on spent(),
  /// once the units are gone or the value outgrew kMaxExactBits.
  bool charge(const Rational& value);
  /// Charges `units` plain operations ahead of work whose size is known, such as a whole pass.
  bool chargeUnits(std::uint64_t units);
  bool spent() const { return spent_; }

 private:
  std::uint64_t left_;
  bool spent_ = false;
};

}  // namespace dsimplex
