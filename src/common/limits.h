// Every limit the program keeps, in one place: what a file, an LP text, a run and a check may
// take. The texts that state a limit (messages/messages.h, the manual page, the README) hold it
// by a static_assert beside them, so that changing one here fails until they follow.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dsimplex {

// The method in single precision.

/// The ratio tests start here rather than at an infinity: ratios over rounding residues (an entry
/// that should be 0 but is left as 1e-8) are huge, and never choosing them keeps both rules from
/// pivoting on noise. A candidate whose ratio is this or beyond is passed over.
inline constexpr float kRatioLimit = 1000000.0f;
/// The pivots on elements that print as zero whose reports the notes name.
inline constexpr std::size_t kTinyPivotsKept = 3;

// A problem file's numbers as written, kept where the float is not their value.

/// The exponent of a kept decimal saturates here, far beyond exact work.
inline constexpr std::int64_t kWrittenExponentLimit = 1'000'000'000;
/// What one problem keeps at most: beyond it, Problem::written is incomplete and no exact value
/// is known. Each kept number costs its digits and some 48 bytes.
inline constexpr std::size_t kWrittenNumberLimit = 100'000;
inline constexpr std::size_t kWrittenDigitLimit = 4'000'000;
/// A single number of more digits than this makes the problem incomplete as well.
inline constexpr std::size_t kWrittenNumberDigitLimit = 10'000;

// Exact arithmetic.

/// No numerator or denominator of a checked run or an --exact run grows past this many bits.
inline constexpr std::size_t kMaxExactBits = 4096;
/// The exact work an --exact run may do: seconds, not hours, on any problem whose numbers it can
/// hold at all; and the cells it takes, rows x (columns + 1), which at 4096 bits a fraction keep
/// it within some 16 MiB.
inline constexpr std::uint64_t kExactRunUnits = 10'000'000;
inline constexpr std::size_t kExactRunCells = 10'000;

// The check of a run (check/verdict_decision.h).

/// The exact work one decision may do by Bland's rule in fractions (exact/exact_budget.h): a
/// tenth of a second or so however the numbers grow, and the numbers it keeps a few megabytes.
inline constexpr std::uint64_t kDecisionUnits = 100'000;
/// The exact work of an LP's answer after a decided float run: the tableau of the basis it names
/// in fractions (exact/exact_decision.h), past which the answer takes the run's own floats.
inline constexpr std::uint64_t kLpAnswerUnits = 1'000'000;
/// The run's basis is judged by solves with it (exact/basis_solve.h), at most about the run's
/// own time, on a problem of up to kDecisionRows rows and kDecisionCells cells, rows x (columns
/// + 1), which it holds in integers (some 8 MiB at the bound, with its texts).
inline constexpr std::size_t kDecisionRows = 300;
inline constexpr std::uint64_t kDecisionCells = 200'000;
/// Where that basis does not decide and the basis found in double precision is not proved,
/// Bland's rule in fractions works on the whole tableau, for a problem of at most kFallbackSize,
/// rows^2 x (columns + 1), the work of its basis's tableau alone, and kFallbackCells in the
/// tableau of its solve from scratch, rows x (rows + columns + 1): a cell costs some 500 bytes
/// at the peak (its text, its fraction in the problem, the basis's tableau and the solve's), so
/// that stays under 10 MiB.
inline constexpr std::uint64_t kFallbackSize = 200'000;
inline constexpr std::uint64_t kFallbackCells = 20'000;
/// The operations on 64-bit words the solves with one basis may take, counted before they
/// start: about a second's work.
inline constexpr std::uint64_t kMaxBasisSolveWords = 2'000'000'000;

// The LP input: what one text may ask for, so that hostile text cannot claim memory beyond a
// fixed amount, far above any problem that a tableau shows.

inline constexpr std::size_t kMaxLpVariables = 100000;
inline constexpr std::size_t kMaxLpRows = 100000;
/// The most cells (rows times columns) an LP's tableau may have.
inline constexpr std::size_t kLpCellLimit = 10'000'000;

}  // namespace dsimplex
