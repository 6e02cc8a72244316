#include "tiling/tile_memo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "form/plot_state.h"
#include "tests/tiling/star_fixture.h"

namespace rombalux {
namespace {

using test::DefaultFive;
using test::SetStar;

// Index vectors for a tile of grids 1 and 2 whose other strip numbers are `base`.
void SetTileCorners(std::int32_t ki, std::int32_t kj, std::int32_t base) {
    for (int m = 1; m <= plotState.Nvect; ++m)
        for (auto& corner : plotState.CornerIndex) corner[m] = base;
    const std::int32_t i[4] = {ki, ki, ki + 1, ki + 1};
    const std::int32_t j[4] = {kj, kj + 1, kj + 1, kj};
    for (int c = 0; c < 4; ++c) {
        plotState.CornerIndex[c][1] = i[c];
        plotState.CornerIndex[c][2] = j[c];
    }
}

class TileMemoTest : public testing::Test {
protected:
    void SetUp() override {
        SetStar(DefaultFive());
        plotState.CenterX = 400;
        plotState.CenterY = 300;
    }
    TileMemo memo;
};

// How near a whole number an estimate may come depends on how far out the
// crossings lie: a larger disc on the same star must not keep the old margin.
TEST_F(TileMemoTest, FollowsTheRadiusOfTheDisc) {
    memo.Follow({3.0L, 18.0L});
    const double near = memo.Vector(3).stripError;
    memo.Follow({40.0L, 18.0L});
    EXPECT_GT(memo.Vector(3).stripError, 10 * near);
    memo.Follow({1e12L, 18.0L});
    EXPECT_TRUE(std::isinf(memo.Vector(3).stripError));  // too far out for estimates at all
}

TEST_F(TileMemoTest, KeepsCornersUntilThePlotChanges) {
    const TilePlot plot{10.0L, 18.0L};
    memo.Follow(plot);
    SetTileCorners(0, 0, 1);
    memo.FindCorners(plotState.CornerIndex, 1, 2);
    for (int c = 0; c < 4; ++c) {
        EXPECT_FALSE(memo.Corner(c));
        memo.KeepCorner(c, {{0.5 * c, -0.5 * c}, {c, -c}});
    }

    // The next tile along shares two corners: (0, 1) and (1, 1) in grids 1 and 2.
    memo.Follow(plot);
    SetTileCorners(0, 1, 1);
    memo.FindCorners(plotState.CornerIndex, 1, 2);
    ASSERT_TRUE(memo.Corner(0));
    ASSERT_TRUE(memo.Corner(3));
    EXPECT_EQ(memo.Corner(0)->pixel, (Pixel{1, -1}));
    EXPECT_EQ(memo.Corner(0)->sums, (CornerSums{0.5, -0.5}));
    EXPECT_EQ(memo.Corner(3)->pixel, (Pixel{2, -2}));
    EXPECT_FALSE(memo.Corner(1));
    EXPECT_FALSE(memo.Corner(2));

    plotState.CenterX = 401;  // another picture: nothing known any more
    memo.Follow(plot);
    memo.FindCorners(plotState.CornerIndex, 1, 2);
    EXPECT_FALSE(memo.Corner(0));
}

// Strip numbers past a key's byte are computed every time, never mistaken for others.
TEST_F(TileMemoTest, StripNumbersBeyondAByteAreNotKept) {
    memo.Follow({10.0L, 18.0L});
    for (const std::int32_t base : {127, -128, 128, -129, 383}) {
        SetTileCorners(5, 5, base);
        memo.FindCorners(plotState.CornerIndex, 1, 2);
        memo.KeepCorner(0, {{}, {base, base}});
        memo.FindCorners(plotState.CornerIndex, 1, 2);
        EXPECT_EQ(memo.Corner(0) != nullptr, base >= -128 && base <= 127) << base;
    }
}

// A small plot uses a small part of the table: it fills up, and every corner
// kept is found again as it was kept.
TEST_F(TileMemoTest, SmallPlotKeepsWhatFitsAndFindsIt) {
    SetStar({{1, 0, 0.1L}, {1, 90, 0.1L}, {1, 45, 0.1L}});
    memo.Follow({0.4L, 18.0L});
    int kept = 0;
    for (std::int32_t k = 0; k < 2000; ++k) {
        SetTileCorners(k % 50, k / 50, 0);
        memo.FindCorners(plotState.CornerIndex, 1, 2);
        if (!memo.Corner(0)) {
            memo.KeepCorner(0, {{1.0 * k, -1.0 * k}, {k, k}});
            memo.FindCorners(plotState.CornerIndex, 1, 2);
            kept += memo.Corner(0) != nullptr;
        }
    }
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 2000);
    for (std::int32_t k = 0; k < 2000; ++k) {
        SetTileCorners(k % 50, k / 50, 0);
        memo.FindCorners(plotState.CornerIndex, 1, 2);
        if (const KnownCorner* corner = memo.Corner(0)) {
            EXPECT_EQ(corner->pixel, (Pixel{k, k}));
            EXPECT_EQ(corner->sums, (CornerSums{1.0 * k, -1.0 * k}));
        }
    }
}

}  // namespace
}  // namespace rombalux
