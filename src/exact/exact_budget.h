// The bound on exact work: operations weighted by the size of their numbers, counted the same way
// on every machine, so that the same input gives the same result (and the same notes) everywhere.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/limits.h"
#include "numbers/rational.h"

namespace dsimplex {

/// Why exact work stopped: its units ran out, or a number outgrew kMaxExactBits.
enum class ExactStop { None, Operations, Growth };

class ExactBudget {
 public:
  explicit ExactBudget(std::uint64_t units) : left_(units) {}

  /// Charges one operation whose result is `value`: (words / 2)^2 units for the 64-bit words of
  /// its numerator and denominator together, one for the smallest. False, and from then on
  /// spent(), once the units are gone or the value outgrew kMaxExactBits.
  bool charge(const Rational& value);
  /// Charges `units` plain operations ahead of work whose size is known, such as a whole pass.
  bool chargeUnits(std::uint64_t units);
  bool spent() const { return stop_ != ExactStop::None; }
  ExactStop stop() const { return stop_; }

 private:
  std::uint64_t left_;
  ExactStop stop_ = ExactStop::None;
};

}  // namespace dsimplex
