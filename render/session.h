#pragma once
// One session of the window, run without it: start-up, the edits of the command
// line in a user's order, then one plot.

#include <ostream>

#include "canvas/canvas.h"
#include "render/command_line.h"
#include "star/control_values.h"

namespace rombalux {

inline constexpr int kDrawn = 0;
inline constexpr int kStarInvalid = 1;
inline constexpr int kPlotFault = 2;

// Runs the session on `form` and `pct` and returns kDrawn, kStarInvalid or
// kPlotFault; the reports the window would show go to `err`. Throws UsageError
// for a line number beyond the star.
int RunSession(const RenderOptions& options, ControlValues& form, Canvas& pct, std::ostream& err);

}  // namespace rombalux
