// The problem as its file writes it: every number at its exact value (a decimal's digits and
// exponent), not at the float the method uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/problem.h"
#include "numbers/rational.h"

namespace dsimplex {

struct ExactProblem {
  std::vector<Rational> cost;  ///< one per column: the costs beyond the columns are never read
  std::vector<std::vector<Rational>> matrix;
  std::vector<Rational> rhs;
  std::vector<std::size_t> basis;
  Layout layout = Layout::Full;

  std::size_t rowCount() const { return rhs.size(); }
  std::size_t columnCount() const { return cost.size(); }
};

/// None when the file's texts were not all kept (Problem::written) or a number is too large for
/// exact work (more than kMaxExactBits in its numerator or denominator).
std::optional<ExactProblem> exactProblem(const Problem& problem);

/// The same problem with each row times the least common multiple of its denominators
/// (right-hand side included) and the costs times theirs: the same solutions, the same B^-1 A,
/// and evaluation entries of the same signs, in integers.
/// A row of integers, held as 64-bit words where every entry fits one (a quarter of the room).
class IntegerRow {
 public:
  explicit IntegerRow(std::vector<std::int64_t> words);
  explicit IntegerRow(std::vector<boost::multiprecision::cpp_int> values);
  std::size_t size() const { return size_; }
  boost::multiprecision::cpp_int operator[](std::size_t j) const {
    return big_.empty() ? boost::multiprecision::cpp_int(words_[j]) : big_[j];
  }
  /// Whether word(j) holds every entry.
  bool inWords() const { return big_.empty(); }
  std::int64_t word(std::size_t j) const { return words_[j]; }

 private:
  std::size_t size_ = 0;
  std::vector<std::int64_t> words_;
  std::vector<boost::multiprecision::cpp_int> big_;
};

struct IntegerProblem {
  std::vector<IntegerRow> matrix;
  std::vector<boost::multiprecision::cpp_int> rhs;
  std::vector<boost::multiprecision::cpp_int> cost;
  boost::multiprecision::cpp_int costScale = 1;  ///< cost[j] is the problem's cost times this

  std::size_t rowCount() const { return rhs.size(); }
  std::size_t columnCount() const { return cost.size(); }
};
IntegerProblem integerProblem(const ExactProblem& problem);
/// Straight from the file's values, a row of fractions at a time, so that a large problem is
/// never held in fractions whole; none where exactProblem gives none.
std::optional<IntegerProblem> integerProblem(const Problem& problem);

}  // namespace dsimplex
