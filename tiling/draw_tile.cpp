#include "tiling/draw_tile.h"

#include "star/plot_state.h"
#include "tiling/tile_memo.h"

namespace rombalux {

namespace {

TileMemo& Memo() {
    static TileMemo memo;
    return memo;
}

// The strip of grid m that holds the point v - 1 line spacings across it: the
// largest integer not above v, except that a whole negative v gives v - 1.
std::int32_t StripNumber(Real6 v) {
    const Extended position = v;
    return TruncInt(position >= 0.0L ? position : position - 1.0L);
}

void FindIndexVectors(const TileMemo& memo, int i, int j, int ki, int kj, Real6 X, Real6 Y) {
    PlotState& ps = plotState;
    for (int m = 1; m <= ps.Nvect; ++m) {
        if (m == i) {
            const std::int32_t above = AddInt(ki, 1);
            ps.CornerIndex[0][m] = ki;
            ps.CornerIndex[1][m] = ki;
            ps.CornerIndex[2][m] = above;
            ps.CornerIndex[3][m] = above;
        } else if (m == j) {
            const std::int32_t above = AddInt(kj, 1);
            ps.CornerIndex[0][m] = kj;
            ps.CornerIndex[1][m] = above;
            ps.CornerIndex[2][m] = above;
            ps.CornerIndex[3][m] = kj;
        } else {
            const Real6 v = (X * memo.Cos(m) + Y * memo.Sin(m)) * ps.VecLength[m] - ps.VecPhase[m] + 1.0L;
            const std::int32_t K = StripNumber(v);
            for (auto& corner : ps.CornerIndex) corner[m] = K;
        }
    }
}

Pixel CornerPoint(const TileMemo& memo, const TilePlot& plot, int c) {
    const PlotState& ps = plotState;
    Real6 SX = 0.0L;
    Real6 SY = 0.0L;
    for (int m = 1; m <= ps.Nvect; ++m) {
        const Extended index = ps.CornerIndex[c][m];
        SX = SX + index * ps.VecLength[m] * memo.Cos(m);
        SY = SY + index * ps.VecLength[m] * memo.Sin(m);
    }
    return {RoundInt(ps.CenterX + plot.TileScale * SX), RoundInt(ps.CenterY - plot.TileScale * SY)};
}

Pixel RememberedCornerPoint(TileMemo& memo, const TilePlot& plot, int c) {
    if (const auto known = memo.Corner(c)) return *known;
    const Pixel pixel = CornerPoint(memo, plot, c);
    memo.KeepCorner(c, pixel);
    return pixel;
}

}  // namespace

void DrawTile(Canvas& pct, const TilePlot& plot, int i, int j, int ki, int kj) {
    const PlotState& ps = plotState;
    const RealPoint& origin = ps.PairOrigin[i][j];
    const RealPoint& stepI = ps.PairStepI[i][j];
    const RealPoint& stepJ = ps.PairStepJ[i][j];
    const Extended Ki = ki;
    const Extended Kj = kj;
    const Real6 X = origin.x + Ki * stepI.x + Kj * stepJ.x;
    const Real6 Y = origin.y + Ki * stepI.y + Kj * stepJ.y;
    if (!(X * X + Y * Y < plot.TileRadius * plot.TileRadius)) return;

    TileMemo& memo = Memo();
    memo.Follow(plot);
    FindIndexVectors(memo, i, j, ki, kj, X, Y);
    memo.FindCorners();
    Pixel corners[5];
    for (int c = 0; c < 4; ++c) corners[c] = RememberedCornerPoint(memo, plot, c);
    corners[4] = corners[0];
    pct.Polygon(corners, 5);
}

}  // namespace rombalux
