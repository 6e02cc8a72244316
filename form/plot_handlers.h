#pragma once
// The two plot buttons and the repaint of the paint box: each runs a plot
// command and the buttons record which plot a later paint repeats.

#include "canvas/canvas.h"
#include "form/controls.h"

namespace rombalux {

void btnPlotGClick(Controls& form, Canvas& pct);
void btnPlotTClick(Controls& form, Canvas& pct);
void PctPaint(Controls& form, Canvas& pct);

}  // namespace rombalux
