#pragma once
// The tile plot: every tile of the star inside its disc, and the centre marker.

#include "canvas/canvas.h"
#include "form/controls.h"
#include "form/plot_state.h"
#include "tiling/corner_point.h"
#include "tiling/tile_record.h"

namespace rombalux {

inline constexpr const char* kTileSillyMessage =
    "You entered a SILLY value for one or more of the star vectors\n"
    "Please reset to defaults";

// Reads the star as a press of "Plot Tiles" does: false, with the message
// shown, when it is silly. In colour mode the angle classes are built.
bool ReadTilingStar(Controls& form);
// The disc of crossings and the pixels per unit of the tile plane that the
// window's plot gives the star and scale factor of `ps`.
Real6 TileRadiusOf(const PlotState& ps);
Real6 TileScaleOf(const PlotState& ps);

// `also`, when given, is handed every pair and tile drawn, as it is drawn.
void PlotTiling(Controls& form, Canvas& pct, TileConsumer* also = nullptr);
// The tiles of `plot` and the centre marker, on the canvas as ClearPct left it.
void DrawTiles(Controls& form, Canvas& pct, const TilePlot& plot, Geometry geometry = Geometry::Pixel,
               TileConsumer* also = nullptr);

}  // namespace rombalux
