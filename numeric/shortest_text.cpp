#include "numeric/shortest_text.h"

#include "numeric/conversions.h"

namespace rombalux {

namespace {

// Eighteen significant digits always read back; a value of 1e-20 needs them
// twenty places after the point.
constexpr int kMostDecimals = 38;

}  // namespace

std::string ShortestText(Real6 value) {
    std::string text;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        text = FormatFixed(value, 0, decimals);
        if (static_cast<Extended>(Real6(ParseReal(text))) == static_cast<Extended>(value)) break;
    }
    return text;
}

}  // namespace rombalux
