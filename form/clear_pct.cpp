#include "form/clear_pct.h"

#include "form/plot_state.h"

namespace rombalux {

void ClearPct(Canvas& pct) {
    pct.SetBrushColor(clWhite);
    plotState.PctRect = {0, 0, pct.Width(), pct.Height()};
    pct.FillRect(plotState.PctRect.left, plotState.PctRect.top, plotState.PctRect.right,
                 plotState.PctRect.bottom);
    plotState.CenterX = pct.Width() / 2;
    plotState.CenterY = pct.Height() / 2;
}

}  // namespace rombalux
