#pragma once
// Steps carried out first in doubles, several times faster than in extended
// precision, with the exact result guaranteed: each helper below returns
// exactly what its extended step gives, or falls back to that step.
//
// A caller hands over an estimate, a bound on its distance from the extended
// value it stands for, and the extended step as a function. When every value
// within that distance gives the same result, the estimate decides; only an
// estimate near a boundary (of a stored real, a whole number, a comparison)
// runs the step itself. For example, StoredFromEstimate(0.1, 1e-17, step)
// returns the stored real of 0.1 without running `step`, as 0.1 lies far from
// where storing changes its result; StoredFromEstimate(x, 1e-17, step) with x
// a hair from a tie between two stored reals runs `step` and stores its value.
//
// They are inlined always: they sit in the innermost loops of the tile plot,
// where a call costs as much as the estimate it saves.

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric/real6.h"

namespace rombalux {

// A double rounds to 53 bits where extended precision rounds to 64: an estimate
// from a few such operations lies within a 2^-51st part of the sizes it went
// through, and this slack leaves room for rounding the ends of a range around it.
inline constexpr double kEstimateSlack = 0x1p-50;
// Below this size a double is sure to be a 32-bit integer when cut or rounded.
inline constexpr double kWellInInt32 = 0x1p30;

// The stored real of the extended value that `estimate` stands for, within
// `error` of it. Storing keeps the order of values, so when both ends of the
// range store as the estimate does, so does everything between; far from the
// sizes where storing flushes or overflows, that needs no extended step.
template <typename Exact>
[[gnu::always_inline]] inline double StoredFromEstimate(double estimate, double error, Exact exact) {
    const double magnitude = std::fabs(estimate);
    const std::uint64_t stored = Real6::RoundedBits(std::bit_cast<std::uint64_t>(estimate));
    if (magnitude > 0x1p-100 && magnitude < 0x1p100 &&
        Real6::RoundedBits(std::bit_cast<std::uint64_t>(estimate - error)) == stored &&
        Real6::RoundedBits(std::bit_cast<std::uint64_t>(estimate + error)) == stored)
        return std::bit_cast<double>(stored);
    return Real6::Store(exact());
}

// RoundInt of the value, nearest with halves to even: decided by an estimate
// farther than `error` from every half.
template <typename Exact>
[[gnu::always_inline]] inline std::int32_t RoundedFromEstimate(double estimate, double error, Exact exact) {
    if (std::fabs(estimate) < kWellInInt32) {
        // Adding and taking away 1.5 · 2^52 leaves no bits below the point, rounded to nearest.
        constexpr double kNoFraction = 0x1.8p52;
        const double nearest = (estimate + kNoFraction) - kNoFraction;
        if (0.5 - std::fabs(estimate - nearest) > error) return static_cast<std::int32_t>(nearest);
    }
    return RoundInt(exact());
}

// The whole number at or below the value: decided by an estimate farther than
// `error` from both ends of its unit interval (whole values themselves always
// run `exact`, whose rule for them is the caller's).
template <typename Exact>
[[gnu::always_inline]] inline std::int32_t WholeBelowFromEstimate(double estimate, double error, Exact exact) {
    if (std::fabs(estimate) < kWellInInt32) {
        const double cut = static_cast<double>(static_cast<std::int64_t>(estimate));
        const double below = cut > estimate ? cut - 1.0 : cut;
        if (estimate - below > error && below + 1.0 - estimate > error) return static_cast<std::int32_t>(below);
    }
    return exact();
}

// a < b for the extended values that `a` and `b` stand for, each within `error`.
template <typename Exact>
[[gnu::always_inline]] inline bool LessFromEstimate(double a, double b, double error, Exact exact) {
    if (a < b - error) return true;
    if (a > b + error) return false;
    return exact();
}

}  // namespace rombalux
