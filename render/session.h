#pragma once
// One session of the window, run without it: start-up, the edits of the command
// line in a user's order, then one plot.

#include <ostream>
#include <string>

#include "canvas/canvas.h"
#include "form/control_values.h"
#include "render/command_line.h"
#include "tiling/tile_record.h"

namespace rombalux {

inline constexpr int kDrawn = 0;
inline constexpr int kStarInvalid = 1;
inline constexpr int kPlotFault = 2;

// Start-up, then the edits of `options` in a user's order: number of vectors,
// phase, random phases, vector lines, scale factor, colour, centre mark. The
// reports the window would show go to `err`. Throws UsageError for a line
// number beyond the star.
void EditControls(const RenderOptions& options, ControlValues& form, std::ostream& err);

// The recipe of what the options draw, carried by the picture (the lines file
// read into them, a palette file by its colours).
Recipe RecipeOf(const RenderOptions& options);

// One press of the plot button of `mode`: kDrawn, or kStarInvalid or kPlotFault
// with the report the window would show written to `err`. A tile plot hands
// every tile drawn to `tiles` too.
int PressPlot(PlotMode mode, ControlValues& form, Canvas& pct, std::ostream& err, TileConsumer* tiles = nullptr);

// The vector list as the combo holds it, one item a line.
std::string VectorListText(const Controls& form);

}  // namespace rombalux
