#pragma once

#include "canvas/canvas.h"
#include "numeric/real6.h"

namespace rombalux {

// The two values of one tile plot that every tile needs.
struct TilePlot {
    Real6 TileRadius;  // crossings at or beyond this distance make no tile
    Real6 TileScale;   // pixels per unit length of the tile plane
};

// Turns the crossing of line ki of grid i with line kj of grid j into its tile
// and draws it with the canvas's current pen and brush.
void DrawTile(Canvas& pct, const TilePlot& plot, int i, int j, int ki, int kj);

}  // namespace rombalux
