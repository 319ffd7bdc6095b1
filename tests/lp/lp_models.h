// Builds the LP models of the tests tersely: terms as (name, decimal) pairs, rows, and bounds
// with "inf" and "-inf" for a missing one; variables in order of first appearance.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lp/lp_model.h"

namespace dsimplex::testing_support {

using Terms = std::vector<std::pair<std::string, std::string>>;

/// A row as a test writes it: its terms and right-hand side as decimal text.
struct RowText {
  std::string name;
  Terms terms;
  lp::RowType type = lp::RowType::LessEqual;
  std::string rhs;
};

/// A variable's bounds as decimal text, "inf" and "-inf" for a missing one.
struct BoundText {
  std::string variable;
  std::string lower = "0";
  std::string upper = "inf";
};

/// The exact value of a decimal such as "-1.25" or "3e-2".
inline Rational decimal(const std::string& text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  std::string digits;
  for (const char c : mantissa) {
    if (c == '.') {
      exponent -= static_cast<int>(mantissa.size() - mantissa.find('.') - 1);
    } else {
      digits += c;
    }
  }
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  // Without its leading zeros, which would make it octal.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  Rational value{boost::multiprecision::cpp_int(digits)};
  if (negative) value = -value;
  const Rational ten(10);
  for (; exponent > 0; --exponent) value *= ten;
  for (; exponent < 0; ++exponent) value /= ten;
  return value;
}

class ModelOf {
 public:
  ModelOf(lp::Sense sense, const Terms& objective, const std::vector<RowText>& rows,
          const std::vector<BoundText>& bounds = {}, std::string objectiveName = "obj") {
    model_.sense = sense;
    model_.objectiveName = std::move(objectiveName);
    model_.objective = terms(objective);
    for (const RowText& row : rows) {
      model_.rows.push_back({.name = row.name,
                             .terms = terms(row.terms),
                             .type = row.type,
                             .rhs = decimal(row.rhs),
                             .line = model_.rows.size() + 2});
    }
    for (const BoundText& bound : bounds) {
      lp::Bounds& b = model_.bounds[variable(bound.variable)];
      b.lower = bound.lower == "-inf" ? std::nullopt : std::optional(decimal(bound.lower));
      b.upper = bound.upper == "inf" ? std::nullopt : std::optional(decimal(bound.upper));
    }
  }
  const lp::LpModel& model() const { return model_; }

 private:
  std::size_t variable(const std::string& name) {
    for (std::size_t v = 0; v < model_.variables.size(); ++v) {
      if (model_.variables[v] == name) return v;
    }
    model_.variables.push_back(name);
    model_.bounds.emplace_back();
    return model_.variables.size() - 1;
  }
  std::vector<lp::Term> terms(const Terms& written) {
    std::vector<lp::Term> result;
    for (const auto& [name, coefficient] : written) {
      result.push_back({.variable = variable(name), .coefficient = decimal(coefficient)});
    }
    return result;
  }

  lp::LpModel model_;
};

}  // namespace dsimplex::testing_support
