#include "canvas/canvas.h"

#include <vector>

namespace rombalux {

Pixel NearestPixel(FinePoint point) {
    // Halves go to even, as the tile corners' own rounding does.
    const auto nearest = [](std::int64_t fine) {
        std::int64_t whole = fine / kFinePerPixel;
        std::int64_t rest = fine % kFinePerPixel;
        if (rest < 0) {
            --whole;
            rest += kFinePerPixel;
        }
        if (2 * rest > kFinePerPixel || (2 * rest == kFinePerPixel && whole % 2 != 0)) ++whole;
        return static_cast<std::int32_t>(whole);
    };
    return {nearest(point.x), nearest(point.y)};
}

bool IsWholePixel(FinePoint point) { return point.x % kFinePerPixel == 0 && point.y % kFinePerPixel == 0; }

void Canvas::DrawFinePolygon(const FinePoint* points, int count) {
    std::vector<Pixel> pixels;
    for (int k = 0; k < count; ++k) pixels.push_back(NearestPixel(points[k]));
    DrawPolygon(pixels.data(), count);
}

void Canvas::DrawPolyline(const FinePoint* points, int count) {
    for (int k = 1; k < count; ++k) DrawLine(NearestPixel(points[k - 1]), NearestPixel(points[k]));
}

}  // namespace rombalux
