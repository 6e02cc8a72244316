#include "tiling/patch_extent.h"

#include <algorithm>
#include <cmath>

#include "form/plot_state.h"
#include "tiling/tile_producer.h"

namespace rombalux {

namespace {

// The farthest any corner lies from the centre along each axis, in the plane
// of the tiles.
class PatchReach : public TileConsumer {
public:
    void BeginPair(int, int) override {}
    void Tile(const TileRecord& tile) override {
        for (const CornerSums& corner : tile.sums) {
            x_ = std::max(x_, std::fabs(corner.SX));
            y_ = std::max(y_, std::fabs(corner.SY));
        }
    }
    double X() const { return x_; }
    double Y() const { return y_; }

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

// Twice the pixels from the centre to the farthest corner, rounded up, plus the margins.
int Side(Real6 tileScale, double reach, int margin) {
    // Far beyond any picture that can be drawn, but never past the range of int.
    const Extended half = std::min(std::ceil(tileScale * static_cast<Extended>(reach)), Extended{1 << 28});
    return 2 * (static_cast<int>(half) + margin);
}

}  // namespace

PictureSize PatchPictureSize(const TilePlot& plot, int margin) {
    PatchReach reach;
    ProduceTiles(plot, reach);
    return {Side(plot.TileScale, reach.X(), margin), Side(plot.TileScale, reach.Y(), margin)};
}

Extended EstimatedTileCount(Extended radius) {
    const PlotState& ps = plotState;
    Extended crossingsPerArea = 0.0L;
    for (int i = 1; i < ps.Nvect; ++i)
        for (int j = i + 1; j <= ps.Nvect; ++j)
            crossingsPerArea += std::fabs(ps.VecLength[i] * ps.VecLength[j] * std::sin(ps.VecAngle[j] - ps.VecAngle[i]));
    return 3.14159265358979323846L * radius * radius * crossingsPerArea;
}

Extended ExaminedCrossings(Extended radius) {
    const Extended pairs = plotState.Nvect * (plotState.Nvect - 1) / 2;
    const Extended lines = 2.0L * std::floor(radius + 0.5L) + 1.0L;
    return pairs * lines * lines;
}

}  // namespace rombalux
