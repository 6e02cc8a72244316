// The arithmetic against independent computations: rounding and truncation
// against 128-bit floating point, and the decimal readers against the C
// library's correctly rounded conversion where a single rounding is all they do.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "numeric/conversions.h"
#include "numeric/real6.h"

namespace rombalux {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomValues = 200000;  // the instrumented build checks memory, not numbers
#else
constexpr int kRandomValues = 2000000;
#endif

// Nearest integer with halves to even, and truncation, in 128-bit arithmetic:
// every extended value is exact there, and so are its halves.
__float128 ReferenceRound(__float128 x) {
    const auto whole = static_cast<__float128>(static_cast<__int128>(x));  // toward zero
    const __float128 rest = x - whole;
    const __float128 half = static_cast<__float128>(0.5);
    if (rest > half || (rest == half && static_cast<__int128>(whole) % 2 != 0)) return whole + 1;
    if (rest < -half || (rest == -half && static_cast<__int128>(whole) % 2 != 0)) return whole - 1;
    return whole;
}

TEST(IntegerConversionReference, RandomValuesAgree) {
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<int> exponent(-70, 33);
    for (int n = 0; n < kRandomValues; ++n) {
        Extended x = std::ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)), exponent(random) - 63);
        if (n % 3 == 0) x = std::trunc(x * 2) / 2;  // many halves
        if (n % 2) x = -x;
        const __float128 exact = x;
        const __float128 rounded = ReferenceRound(exact);
        const auto truncated = static_cast<__float128>(static_cast<__int128>(exact));
        const bool roundFits = rounded >= -2147483648.0 && rounded <= 2147483647.0;
        const bool truncFits = truncated >= -2147483648.0 && truncated <= 2147483647.0;
        try {
            const std::int32_t r = RoundInt(x);
            ASSERT_TRUE(roundFits && static_cast<__float128>(r) == rounded) << static_cast<double>(x);
        } catch (const Fault&) {
            ASSERT_FALSE(roundFits) << static_cast<double>(x);
        }
        try {
            const std::int32_t t = TruncInt(x);
            ASSERT_TRUE(truncFits && static_cast<__float128>(t) == truncated) << static_cast<double>(x);
        } catch (const Fault&) {
            ASSERT_FALSE(truncFits) << static_cast<double>(x);
        }
    }
}

// Up to 19 significant digits and a decimal scale of at most 27 places, both
// readers multiply or divide an exact integer by an exact power of ten: one
// rounding, which must be the correctly rounded one.
TEST(DecimalReaderReference, SingleRoundingCasesAgreeWithStrtold) {
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 random(7);
    const int cases = kRandomValues / 10;
    for (int n = 0; n < cases; ++n) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) mantissa += static_cast<char>('0' + random() % 10);
        const int point = static_cast<int>(random() % (digits + 1));  // digits before the point
        const int fraction = digits - point;
        const int exponent = static_cast<int>(random() % 55) - 27 + fraction;  // keeps |scale| <= 27
        std::string text = mantissa.substr(0, point) + "." + mantissa.substr(point);
        if (random() % 2) text += 'e' + std::to_string(exponent);
        else if (fraction == 0) text.pop_back();  // the scan wants more after a closing point
        if (random() % 4 == 0) text.insert(0, 1, '-');
        const Extended expected = std::strtold(text.c_str(), nullptr);
        const RealScan scan = ScanReal(text);
        ASSERT_EQ(scan.pos, 0) << text;
        ASSERT_EQ(scan.value, expected) << text;
        ASSERT_EQ(ParseReal(text), expected) << text;
    }
}

}  // namespace
}  // namespace rombalux
