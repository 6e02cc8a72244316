#include "form/plot_handlers.h"

#include "form/plot_state.h"
#include "grid/grid_plot.h"
#include "tiling/tile_plot.h"

namespace rombalux {

// A fault ends the handler inside the plot, and the mode keeps its value.
void btnPlotGClick(Controls& form, Canvas& pct) {
    PlotGrid(form, pct);
    plotState.TileMode = false;
}

void btnPlotTClick(Controls& form, Canvas& pct) { btnPlotTClick(form, pct, nullptr); }

void btnPlotTClick(Controls& form, Canvas& pct, TileConsumer* also) {
    PlotTiling(form, pct, also);
    plotState.TileMode = true;
}

void PctPaint(Controls& form, Canvas& pct) {
    if (plotState.TileMode)
        PlotTiling(form, pct);
    else
        PlotGrid(form, pct);
}

}  // namespace rombalux
