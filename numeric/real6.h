#pragma once
// The program's arithmetic: every expression is evaluated in the 80-bit extended
// type, and every value kept in a real variable is a Real6, a real with a 40-bit
// significand and the range 2^-128 .. (2 - 2^-39) * 2^126.
//
// Constants in formulas must be extended literals (0.1L, not 0.1): a double
// literal would enter as the double nearest to it, not the extended one.

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numeric/fault.h"

namespace rombalux {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Rombalux needs the 80-bit extended long double of x86-64");

class Real6 {
public:
    constexpr Real6() = default;
    // Storing rounds: the highest dropped bit decides, halves go away from zero;
    // magnitudes below 2^-128 become 0; 2^127 or more raises "Floating point
    // overflow" before anything is stored.
    Real6(Extended x) : value_(Store(x)) {}  // NOLINT(google-explicit-constructor)
    operator Extended() const { return value_; }  // NOLINT(google-explicit-constructor)

    // The six bytes of the stored layout: biased exponent, then the fraction
    // with the sign in the top bit of the last byte.
    std::array<std::uint8_t, 6> Bytes() const;

    // The stored value as a double, which holds every stored real exactly.
    double AsDouble() const { return value_; }

    static double Store(Extended x);

    // The bits of a double cut to the 40-bit significand of a stored real,
    // rounded on the highest dropped bit, away from zero: one is added in the
    // last kept place when that bit is set, and a carry out of the significand
    // moves into the exponent by itself. The range is the caller's to check.
    // For example 1 + 2^-40 gives 1 + 2^-39, 1 + 2^-41 gives 1.
    static constexpr std::uint64_t RoundedBits(std::uint64_t bits) {
        return (bits + (std::uint64_t{1} << 12)) & ~((std::uint64_t{1} << 13) - 1);
    }

private:
    double value_ = 0.0;  // always exactly a Real6 value; a double holds every one
};

inline double Real6::Store(Extended x) {
    const Extended magnitude = x < 0.0L ? -x : x;
    if (magnitude != magnitude) RaiseFault(kInvalidFloatOperation);
    if (magnitude >= 170141183460469231731687303715884105728.0L) RaiseFault(kFloatOverflow);  // 2^127
    if (magnitude < 1.4693679385278593850e-39L) return 0.0;  // 2^-129: rounds to 0 whatever its bits

    // Cut the significand to 53 bits first: a double holds that, and the 41st
    // bit, which alone decides the rounding, survives a cut though not a rounding.
    double cut = static_cast<double>(magnitude);
    std::uint64_t bits;
    std::memcpy(&bits, &cut, sizeof bits);
    if (static_cast<Extended>(cut) > magnitude) --bits;  // the conversion rounded up: step back
    bits = RoundedBits(bits);
    if (bits >= std::uint64_t{1023 + 127} << 52) RaiseFault(kFloatOverflow);
    if (bits < std::uint64_t{1023 - 128} << 52) return 0.0;
    if (x < 0.0L) bits |= std::uint64_t{1} << 63;
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

namespace detail {

// x rounded to a whole number by the FPU's own rounding mode (to nearest, halves
// to even; the program never changes it), or the fault when that cannot be a
// 32-bit integer. A plain cast would switch the control word to truncation and
// back on every call, and frndint is slower than storing the integer.
inline std::int64_t RoundedToWhole(Extended x) {
    if (!(x > -4e18L && x < 4e18L)) RaiseFault(kInvalidFloatOperation);  // and not a number
    std::int64_t whole;
    asm("fistpll %0" : "=m"(whole) : "t"(x) : "st");
    return whole;
}

inline std::int32_t InInt32Range(std::int64_t whole) {
    if (whole < -2147483648LL || whole > 2147483647LL) RaiseFault(kInvalidFloatOperation);
    return static_cast<std::int32_t>(whole);
}

}  // namespace detail

// Rounding to the nearest 32-bit integer, halves to even; "Invalid floating
// point operation" when the result lies outside the 32-bit range.
inline std::int32_t RoundInt(Extended x) { return detail::InInt32Range(detail::RoundedToWhole(x)); }

// Truncation toward zero, with the same range rule.
inline std::int32_t TruncInt(Extended x) {
    std::int64_t whole = detail::RoundedToWhole(x);
    const Extended rounded = static_cast<Extended>(whole);
    if (x >= 0.0L ? rounded > x : rounded < x) whole += x >= 0.0L ? -1 : 1;  // rounded away from zero
    return detail::InInt32Range(whole);
}

// Sine and cosine at extended precision; an argument of magnitude 2^63 or more gives 0.
Extended Sin(Extended x);
Extended Cos(Extended x);

// a / b, with "Floating point division by zero" for a nonzero a over zero and
// "Invalid floating point operation" for 0 / 0.
Extended Divide(Extended a, Extended b);

// Integer arithmetic of the program's own operations, with "Integer overflow".
std::int32_t AddInt(std::int32_t a, std::int32_t b);
std::int32_t SubInt(std::int32_t a, std::int32_t b);
std::int32_t MulInt(std::int32_t a, std::int32_t b);
std::int32_t NegInt(std::int32_t a);

}  // namespace rombalux
