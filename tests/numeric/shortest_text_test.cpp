#include <gtest/gtest.h>

#include <cstdint>

#include "numeric/conversions.h"
#include "numeric/shortest_text.h"

namespace rombalux {
namespace {

TEST(ShortestText, IsTheShortestTextThatReadsBackAsTheValue) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {2.5L, "2.5"}, {6.0L, "6"}, {0.3L, "0.3"}, {1.0L / 3.0L, "0.3333333333335"}, {0.0L, "0"},
        {1.0L / 4294967296.0L, "0.000000000232830643654"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortestText(c.value), c.text);
    }
}

// Random phases are whole multiples of 2^-32; every one reads back exactly.
TEST(ShortestText, EveryRandomPhaseReadsBack) {
    std::uint32_t state = 0;
    for (int i = 0; i < 20000; ++i) {
        state = state * 134775813u + 1u;
        const Real6 phase = static_cast<Extended>(state) / 4294967296.0L;
        const std::string text = ShortestText(phase);
        ASSERT_EQ(static_cast<Extended>(Real6(ParseReal(text))), static_cast<Extended>(phase)) << text;
        ASSERT_EQ(text.find(','), std::string::npos);
    }
}

}  // namespace
}  // namespace rombalux
