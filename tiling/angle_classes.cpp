#include "tiling/angle_classes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rombalux {

int ClassPosition(const ClassKeys& keys, std::int32_t count, int key) {
    int p = 1;
    while (p <= count && std::abs(keys[p] - key) >= ClassTolerance) ++p;
    return p;
}

// 100 |cos| of the angle between the two vectors: a rhombus angle and its
// supplement share a key.
int ClassKey(int i, int j) {
    const Extended difference = std::fabs(plotState.VecAngle[j] - plotState.VecAngle[i]);
    return std::abs(RoundInt(Cos(difference) * 100.0L));
}

namespace {

PerPair<int> PairKeys() {
    PerPair<int> keys{};
    for (int i = 1; i <= plotState.Nvect - 1; ++i)
        for (int j = i + 1; j <= plotState.Nvect; ++j) keys[i][j] = ClassKey(i, j);
    return keys;
}

AngleClassList ListOfKeys(const PerPair<int>& keys) {
    // The seed is the key of the first pair; the loop then meets that pair again
    // and finds its class already there.
    AngleClassList list;
    list.count = 1;
    list.keys[1] = static_cast<std::int16_t>(keys[1][2]);
    for (int i = 1; i <= plotState.Nvect - 1; ++i) {
        for (int j = i + 1; j <= plotState.Nvect; ++j) {
            if (ClassPosition(list.keys, list.count, keys[i][j]) <= list.count) continue;
            list.count = AddInt(list.count, 1);
            list.keys[list.count] = static_cast<std::int16_t>(keys[i][j]);
        }
    }
    return list;
}

}  // namespace

AngleClassList ListAngleClasses() { return ListOfKeys(PairKeys()); }

PerPair<int> PairClasses() {
    const PerPair<int> keys = PairKeys();
    const AngleClassList list = ListOfKeys(keys);
    PerPair<int> positions{};
    for (int i = 1; i <= plotState.Nvect - 1; ++i)
        for (int j = i + 1; j <= plotState.Nvect; ++j) positions[i][j] = ClassPosition(list.keys, list.count, keys[i][j]);
    return positions;
}

// Positions past the count keep what they held: only the listed ones are valid.
void BuildAngleClasses() {
    PlotState& ps = plotState;
    const AngleClassList list = ListAngleClasses();
    ps.ClassCount = list.count;
    std::copy(list.keys.begin() + 1, list.keys.begin() + 1 + list.count, ps.AngleClasses.begin() + 1);
}

void SetPairBrush(Canvas& pct, int i, int j, const TileStyle& style) {
    const PlotState& ps = plotState;
    const int p = ClassPosition(ps.AngleClasses, ps.ClassCount, ClassKey(i, j));
    pct.SetBrushStyle(BrushStyle::Solid);
    pct.SetBrushColor(PairColor(style, p, i, j));
}

}  // namespace rombalux
