#include "tiling_data/drawn_plot_stats.h"

#include "tiling/tile_plot.h"
#include "tiling/tile_producer.h"

namespace rombalux {

namespace {

// The producer reads the one plot state; the drawn one takes its place only
// while the tiles are produced again.
class PlotStateSwap {
public:
    explicit PlotStateSwap(const PlotState& drawn) : kept_(plotState) { plotState = drawn; }
    ~PlotStateSwap() { plotState = kept_; }
    PlotStateSwap(const PlotStateSwap&) = delete;
    PlotStateSwap& operator=(const PlotStateSwap&) = delete;

private:
    const PlotState kept_;
};

}  // namespace

TilingStats StatsOfDrawnPlot(const PlotState& drawn) {
    TilingGraph graph;
    {
        const PlotStateSwap swap(drawn);
        ProduceTiles({TileRadiusOf(drawn), TileScaleOf(drawn)}, graph);
    }
    return StatsOf(graph);
}

}  // namespace rombalux
