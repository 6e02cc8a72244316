#pragma once
// The two plot buttons and the repaint of the paint box: each runs a plot
// command and the buttons record which plot a later paint repeats.

#include "canvas/canvas.h"
#include "form/controls.h"
#include "tiling/tile_record.h"

namespace rombalux {

void btnPlotGClick(Controls& form, Canvas& pct);
void btnPlotTClick(Controls& form, Canvas& pct);
// The press that also hands every tile drawn to `also`.
void btnPlotTClick(Controls& form, Canvas& pct, TileConsumer* also);
void PctPaint(Controls& form, Canvas& pct);

}  // namespace rombalux
