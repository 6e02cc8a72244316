#pragma once
// The tile plot: every tile of the star inside its disc, and the centre marker.

#include "canvas/canvas.h"
#include "form/controls.h"
#include "form/plot_state.h"
#include "tiling/tile_record.h"

namespace rombalux {

inline constexpr const char* kTileSillyMessage =
    "You entered a SILLY value for one or more of the star vectors\n"
    "Please reset to defaults";

// `also`, when given, is handed every tile drawn, as it is drawn.
// The disc and scale of a tile plot of the star in `ps`.
Real6 TileRadiusOf(const PlotState& ps);
Real6 TileScaleOf(const PlotState& ps);

void PlotTiling(Controls& form, Canvas& pct, TileConsumer* also = nullptr);
void DrawTiles(Controls& form, Canvas& pct, const TilePlot& plot, TileConsumer* also = nullptr);

}  // namespace rombalux
