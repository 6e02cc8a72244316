#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "numeric/real6.h"
#include "tests/numeric/fault_message.h"

namespace rombalux {
namespace {

std::string Hex(const Real6& r) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (auto b : r.Bytes()) {
        if (!s.empty()) s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

TEST(Real6Store, LayoutOfKnownValues) {
    struct Case {
        Extended x;
        const char* bytes;
    } cases[] = {
        {1.0L, "81 00 00 00 00 00"},
        {10.0L, "84 00 00 00 00 20"},
        {6.0L, "83 00 00 00 00 40"},
        {0.3L, "7F 9A 99 99 99 19"},
        {-1.0L, "81 00 00 00 00 80"},
        {0.0L, "00 00 00 00 00 00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(Real6(c.x)), c.bytes) << static_cast<double>(c.x);
}

TEST(Real6Store, RoundsOnTheHighestDroppedBitAwayFromZero) {
    const Extended ulp40 = std::ldexp(1.0L, -39);
    struct Case {
        Extended x;
        Extended stored;
    } cases[] = {
        {1.0L + std::ldexp(1.0L, -40), 1.0L + ulp40},                              // half: away from zero
        {-(1.0L + std::ldexp(1.0L, -40)), -(1.0L + ulp40)},                        // also for negatives
        {1.0L + std::ldexp(1.0L, -40) - std::ldexp(1.0L, -63), 1.0L},             // highest dropped bit 0
        {2.0L - std::ldexp(1.0L, -63), 2.0L},                                      // carry raises the exponent
        {0.1L, 0.10000000000002273737L},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<Extended>(Real6(c.x)), c.stored);
    EXPECT_EQ(std::lround(1e14L * static_cast<Extended>(Real6(0.3L))), 30000000000018L);
}

TEST(Real6Store, RangeEdges) {
    EXPECT_NO_THROW(Real6(1e38L));
    EXPECT_EQ(static_cast<Extended>(Real6(1e-39L)), 0.0L);
    EXPECT_FALSE(std::signbit(static_cast<Extended>(Real6(-1e-39L))));  // no negative zero
    EXPECT_FALSE(std::signbit(static_cast<Extended>(Real6(-0.0L))));
    EXPECT_EQ(static_cast<Extended>(Real6(std::ldexp(1.0L, -128))), std::ldexp(1.0L, -128));
    // Just below 2^-128 rounds up to it; further below is flushed.
    EXPECT_EQ(static_cast<Extended>(Real6(std::ldexp(1.0L, -128) - std::ldexp(1.0L, -170))),
              std::ldexp(1.0L, -128));
    EXPECT_EQ(static_cast<Extended>(Real6(std::ldexp(1.0L, -129))), 0.0L);
    const Extended largest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
    EXPECT_EQ(static_cast<Extended>(Real6(largest)), largest);
    EXPECT_EQ(FaultMessage([] { Real6 r(2e38L); }), kFloatOverflow);
    // Rounding up to 2^127 overflows too.
    EXPECT_EQ(FaultMessage([] { Real6 r(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 80)); }), kFloatOverflow);
    EXPECT_EQ(FaultMessage([] { Real6 r(HUGE_VALL); }), kFloatOverflow);
    EXPECT_EQ(FaultMessage([] { Real6 r(std::nanl("")); }), kInvalidFloatOperation);
}

TEST(Real6Store, OverflowLeavesTheTargetUnchanged) {
    Real6 target = 5.0L;
    EXPECT_THROW(target = 2e38L, Fault);
    EXPECT_EQ(static_cast<Extended>(target), 5.0L);
}

TEST(Real6Store, ComparesAboveTheDecimalConstants) {
    EXPECT_FALSE(Real6(0.1L) < 0.1L);
    EXPECT_FALSE(Real6(0.3L) < 0.3L);
}

// An independent reference: the store rule worked out in 128-bit floating point,
// scaling the magnitude into [2^39, 2^40) and adding a half before truncating.
Extended ReferenceStore(Extended x) {
    __float128 m = x < 0 ? -static_cast<__float128>(x) : static_cast<__float128>(x);
    if (m == 0) return 0.0L;
    int e = 0;
    while (m >= 1) m /= 2, ++e;
    while (m < static_cast<__float128>(0.5)) m *= 2, --e;
    // x = m * 2^e with m in [0.5, 1); the 40-bit significand is m * 2^40.
    __float128 scaled = m;
    for (int k = 0; k < 40; ++k) scaled *= 2;
    auto kept = static_cast<std::uint64_t>(scaled + static_cast<__float128>(0.5));
    Extended value = std::ldexp(static_cast<Extended>(kept), e - 40);
    if (std::fabs(value) < std::ldexp(1.0L, -128)) return 0.0L;
    return x < 0 ? -value : value;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomStores = 200000;  // the instrumented build checks memory, not numbers
#else
constexpr int kRandomStores = 2000000;
#endif

TEST(Real6Store, AgreesWithAReferenceOnRandomValues) {
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<int> exponent(-140, 126);
    for (int n = 0; n < kRandomStores; ++n) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        Extended x = std::ldexp(static_cast<Extended>(mantissa), exponent(random) - 63);
        if (n % 2) x = -x;
        // Bias some values onto the halfway case and its neighbours.
        if (n % 7 == 0) x = std::ldexp(std::trunc(std::ldexp(x, 30 - std::ilogb(x))) + 0.5L, std::ilogb(x) - 30);
        Extended expected = ReferenceStore(x);
        if (std::fabs(expected) >= std::ldexp(1.0L, 127)) continue;
        ASSERT_EQ(static_cast<Extended>(Real6(x)), expected) << std::hexfloat << static_cast<double>(x);
    }
}

TEST(Rounding, NearestWithHalvesToEven) {
    struct Case {
        Extended x;
        std::int32_t rounded;
        std::int32_t truncated;
    } cases[] = {
        {2.5L, 2, 2},   {3.5L, 4, 3},   {-2.5L, -2, -2}, {-0.5L, 0, 0},
        {-2.7L, -3, -2}, {2.9999L, 3, 2}, {2147483647.4L, 2147483647, 2147483647},
        {-2147483648.0L, -2147483648, -2147483648},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundInt(c.x), c.rounded) << static_cast<double>(c.x);
        EXPECT_EQ(TruncInt(c.x), c.truncated) << static_cast<double>(c.x);
    }
}

TEST(Rounding, OutsideTheIntegerRangeIsInvalid) {
    for (Extended x : {3e9L, -3e9L, 2147483647.5L, -2147483649.0L, HUGE_VALL, std::nanl("")})
        EXPECT_EQ(FaultMessage([&] { RoundInt(x); }), kInvalidFloatOperation) << static_cast<double>(x);
    for (Extended x : {2147483648.0L, -2147483649.0L, HUGE_VALL})
        EXPECT_EQ(FaultMessage([&] { TruncInt(x); }), kInvalidFloatOperation) << static_cast<double>(x);
    EXPECT_EQ(TruncInt(2147483647.9L), 2147483647);
}

TEST(Trigonometry, HugeArgumentsGiveZero) {
    EXPECT_EQ(Cos(std::ldexp(1.0L, 64)), 0.0L);
    EXPECT_EQ(Sin(std::ldexp(1.0L, 63)), 0.0L);
    EXPECT_EQ(Sin(-std::ldexp(1.0L, 63)), 0.0L);
    EXPECT_NE(Sin(std::ldexp(1.0L, 62)), 0.0L);
    EXPECT_EQ(Cos(0.0L), 1.0L);
}

TEST(Arithmetic, FaultsCarryTheirMessages) {
    EXPECT_EQ(FaultMessage([] { AddInt(2147483647, 1); }), kIntegerOverflow);
    EXPECT_EQ(FaultMessage([] { SubInt(-2147483647 - 1, 1); }), kIntegerOverflow);
    EXPECT_EQ(FaultMessage([] { MulInt(65536, 32768); }), kIntegerOverflow);
    EXPECT_EQ(FaultMessage([] { NegInt(-2147483647 - 1); }), kIntegerOverflow);
    EXPECT_EQ(AddInt(2147483646, 1), 2147483647);
    EXPECT_EQ(FaultMessage([] { Divide(1.0L, 0.0L); }), kFloatDivideByZero);
    EXPECT_EQ(FaultMessage([] { Divide(0.0L, 0.0L); }), kInvalidFloatOperation);
    EXPECT_EQ(Divide(1.0L, 4.0L), 0.25L);
    EXPECT_EQ(ErrorBoxText(Fault(kIntegerOverflow)), "Integer overflow.");
}

}  // namespace
}  // namespace rombalux
