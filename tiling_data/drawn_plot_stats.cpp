#include "tiling_data/drawn_plot_stats.h"

#include "form/plot_state_swap.h"
#include "tiling/tile_plot.h"
#include "tiling/tile_producer.h"

namespace rombalux {

TilingStats StatsOfDrawnPlot(const PlotState& drawn) {
    TilingGraph graph;
    {
        const PlotStateSwap swap(drawn);
        ProduceTiles({TileRadiusOf(drawn), TileScaleOf(drawn)}, graph);
    }
    return StatsOf(graph);
}

}  // namespace rombalux
