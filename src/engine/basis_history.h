// The bases a run has shown, for the first one that comes back: a run that meets a basis again
// cycles, since each rule's choice follows from its tableau.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace dsimplex {

/// Two reports of one run whose tableaux have the same basis, row for row: the first repeat.
struct RepeatedBasis {
  long long first = 0;
  long long second = 0;
};

/// Keeps a 64-bit hash of each basis; a run of more passes than kKept keeps looking only among
/// the first ones.
class BasisHistory {
 public:
  std::optional<RepeatedBasis> see(const std::vector<std::size_t>& basis, long long report) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::size_t column : basis) {
      hash = (hash ^ static_cast<std::uint64_t>(column)) * 0x100000001b3u;
      hash ^= hash >> 29;
    }
    const auto found = seen_.find(hash);
    if (found != seen_.end()) return RepeatedBasis{.first = found->second, .second = report};
    if (seen_.size() < kKept) seen_.emplace(hash, report);
    return std::nullopt;
  }

 private:
  static constexpr std::size_t kKept = 1 << 20;
  std::unordered_map<std::uint64_t, long long> seen_;
};

}  // namespace dsimplex
