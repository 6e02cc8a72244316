#pragma once
// Tile colours by the angle between the two star vectors of a tile.

#include "canvas/canvas.h"

namespace rombalux {

inline constexpr int ClassTolerance = 3;

int ClassKey(int i, int j);
void BuildAngleClasses();
void SetPairBrush(Canvas& pct, int i, int j);

}  // namespace rombalux
