#pragma once

#include "canvas/canvas.h"

namespace rombalux {

// Fills the paint box white and sets the plot centre to its middle.
void ClearPct(Canvas& pct);

}  // namespace rombalux
