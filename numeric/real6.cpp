#include "numeric/real6.h"

#include <cmath>

namespace rombalux {

std::array<std::uint8_t, 6> Real6::Bytes() const {
    std::array<std::uint8_t, 6> bytes{};
    if (value_ == 0.0) return bytes;
    std::uint64_t bits;
    std::memcpy(&bits, &value_, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff) - 1023 + 129;
    const std::uint64_t fraction39 = (bits >> 13) & ((std::uint64_t{1} << 39) - 1);
    bytes[0] = static_cast<std::uint8_t>(biased);
    bytes[1] = static_cast<std::uint8_t>(fraction39 & 0xff);
    std::uint32_t word = static_cast<std::uint32_t>(fraction39 >> 8);
    if (bits >> 63) word |= 0x80000000u;
    for (int k = 0; k < 4; ++k) bytes[2 + k] = static_cast<std::uint8_t>(word >> (8 * k));
    return bytes;
}

// 2^63: from here on the x87 gives up on reducing the argument, and so do we.
constexpr Extended kTrigLimit = 9223372036854775808.0L;

Extended Sin(Extended x) { return std::fabs(x) >= kTrigLimit ? 0.0L : std::sin(x); }

Extended Cos(Extended x) { return std::fabs(x) >= kTrigLimit ? 0.0L : std::cos(x); }

Extended Divide(Extended a, Extended b) {
    if (b == 0.0L) RaiseFault(a == 0.0L || std::isnan(a) ? kInvalidFloatOperation : kFloatDivideByZero);
    return a / b;
}

std::int32_t AddInt(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r)) RaiseFault(kIntegerOverflow);
    return r;
}

std::int32_t SubInt(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) RaiseFault(kIntegerOverflow);
    return r;
}

std::int32_t MulInt(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) RaiseFault(kIntegerOverflow);
    return r;
}

std::int32_t NegInt(std::int32_t a) { return SubInt(0, a); }

}  // namespace rombalux
