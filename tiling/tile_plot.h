#pragma once
// The tile plot, its button and the repaint of the paint box.

#include "canvas/canvas.h"
#include "star/controls.h"
#include "tiling/draw_tile.h"

namespace rombalux {

inline constexpr const char* kTileSillyMessage =
    "You entered a SILLY value for one or more of the star vectors\n"
    "Please reset to defaults";

void btnPlotTClick(Controls& form, Canvas& pct);
void PctPaint(Controls& form, Canvas& pct);
void PlotTiling(Controls& form, Canvas& pct);
void DrawTiles(Controls& form, Canvas& pct, const TilePlot& plot);

}  // namespace rombalux
