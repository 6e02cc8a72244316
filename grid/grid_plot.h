#pragma once
// The grid plot: the star as spokes, a circle, the centre mark and every grid's lines.

#include "canvas/canvas.h"
#include "form/controls.h"
#include "numeric/real6.h"

namespace rombalux {

inline constexpr const char* kGridSillyMessage =
    "You entered a SILLY value for one or more of the star vectors\n"
    "You may reset to defaults by editing the Number of Vectors";

void PlotGrid(Controls& form, Canvas& pct);
void DrawStar(Canvas& pct, Real6 gridScale);
void DrawGridLines(Controls& form, Canvas& pct, Real6 gridScale);

}  // namespace rombalux
