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

#include "star/fault.h"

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

    static double Store(Extended x);

private:
    double value_ = 0.0;  // always exactly a Real6 value; a double holds every one
};

inline double Real6::Store(Extended x) {
    std::uint64_t mant;
    std::uint16_t signExp;
    std::memcpy(&mant, &x, sizeof mant);
    std::memcpy(&signExp, reinterpret_cast<const char*>(&x) + 8, sizeof signExp);
    const bool negative = (signExp & 0x8000u) != 0;
    int exp2 = (signExp & 0x7fff) - 16383;  // the value lies in [2^exp2, 2^(exp2+1))
    if ((signExp & 0x7fff) == 0x7fff)
        RaiseFault((mant << 1) != 0 ? kInvalidFloatOperation : kFloatOverflow);
    if ((mant >> 63) == 0) return 0.0;  // zero or an extended subnormal, far below 2^-128

    std::uint64_t rounded = mant + (std::uint64_t{1} << 23);
    if (rounded < mant) {  // carry out of the top bit
        rounded = std::uint64_t{1} << 63;
        ++exp2;
    }
    if (exp2 < -128) return 0.0;
    if (exp2 > 126) RaiseFault(kFloatOverflow);

    const std::uint64_t fraction39 = (rounded >> 24) & ((std::uint64_t{1} << 39) - 1);
    const std::uint64_t bits = (std::uint64_t{negative} << 63) |
                               (static_cast<std::uint64_t>(exp2 + 1023) << 52) | (fraction39 << 13);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// Rounding to the nearest 32-bit integer, halves to even; "Invalid floating
// point operation" when the result lies outside the 32-bit range.
std::int32_t RoundInt(Extended x);
// Truncation toward zero, with the same range rule.
std::int32_t TruncInt(Extended x);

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
