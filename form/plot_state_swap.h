#pragma once
// The operations read the one plot state. A plot drawn earlier (the picture a
// window shows while its controls have changed since) is worked on again by
// putting the state it left in that place for a while.

#include "form/plot_state.h"

namespace rombalux {

// `drawn` is the plot state while the swap lives; the state before, after.
class PlotStateSwap {
public:
    explicit PlotStateSwap(const PlotState& drawn) : kept_(plotState) { plotState = drawn; }
    ~PlotStateSwap() { plotState = kept_; }
    PlotStateSwap(const PlotStateSwap&) = delete;
    PlotStateSwap& operator=(const PlotStateSwap&) = delete;

private:
    const PlotState kept_;
};

}  // namespace rombalux
