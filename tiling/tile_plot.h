#pragma once
// The tile plot: every tile of the star inside its disc, and the centre marker.

#include "canvas/canvas.h"
#include "form/controls.h"
#include "tiling/tile_record.h"

namespace rombalux {

inline constexpr const char* kTileSillyMessage =
    "You entered a SILLY value for one or more of the star vectors\n"
    "Please reset to defaults";

// `also`, when given, is handed every tile drawn, as it is drawn.
void PlotTiling(Controls& form, Canvas& pct, TileConsumer* also = nullptr);
void DrawTiles(Controls& form, Canvas& pct, const TilePlot& plot, TileConsumer* also = nullptr);

}  // namespace rombalux
