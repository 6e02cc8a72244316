#include "tiling/angle_classes.h"

#include <cmath>
#include <cstdlib>

#include "form/plot_state.h"

namespace rombalux {

namespace {

// The first position whose class takes the key, or ClassCount + 1, where a new
// class for it would go. The earliest matching position wins, not the nearest.
int ClassPosition(int key) {
    const PlotState& ps = plotState;
    int p = 1;
    while (p <= ps.ClassCount && std::abs(ps.AngleClasses[p] - key) >= ClassTolerance) ++p;
    return p;
}

}  // namespace

// 100 |cos| of the angle between the two vectors: a rhombus angle and its
// supplement share a key.
int ClassKey(int i, int j) {
    const Extended difference = std::fabs(plotState.VecAngle[j] - plotState.VecAngle[i]);
    return std::abs(RoundInt(Cos(difference) * 100.0L));
}

void BuildAngleClasses() {
    PlotState& ps = plotState;
    // The seed is the key of the first pair; the loop then meets that pair again
    // and finds its class already there.
    ps.ClassCount = 1;
    ps.AngleClasses[1] = static_cast<std::int16_t>(ClassKey(1, 2));
    for (int i = 1; i <= ps.Nvect - 1; ++i) {
        for (int j = i + 1; j <= ps.Nvect; ++j) {
            const int key = ClassKey(i, j);
            if (ClassPosition(key) <= ps.ClassCount) continue;
            ps.ClassCount = AddInt(ps.ClassCount, 1);
            ps.AngleClasses[ps.ClassCount] = static_cast<std::int16_t>(key);
        }
    }
}

void SetPairBrush(Canvas& pct, int i, int j) {
    const int p = ClassPosition(ClassKey(i, j));
    pct.SetBrushStyle(BrushStyle::Solid);
    pct.SetBrushColor(plotState.ClassColors[p % 9]);
}

}  // namespace rombalux
