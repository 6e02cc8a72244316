#pragma once
// The statistics of a tile plot drawn earlier, such as the picture a window
// shows while its controls have changed since.

#include "form/plot_state.h"
#include "tiling_data/tiling_stats.h"

namespace rombalux {

// `drawn` is the plot state a tile plot left: the star as read, random phases
// included, and its pair tables. The plot state is as before afterwards.
TilingStats StatsOfDrawnPlot(const PlotState& drawn);

}  // namespace rombalux
