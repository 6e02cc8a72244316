#include "form/center_mark.h"

#include "form/plot_state.h"

namespace rombalux {

void DrawCenterDisc(Canvas& pct, std::int32_t radius) {
    const PlotState& ps = plotState;
    pct.Ellipse(AddInt(ps.CenterX, radius), AddInt(ps.CenterY, radius), SubInt(ps.CenterX, radius),
                SubInt(ps.CenterY, radius));
}

}  // namespace rombalux
