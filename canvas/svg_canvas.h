#pragma once
// A canvas that writes SVG: one element per drawing operation, in drawing order,
// at the integer device pixels the canvas received, or to a thousandth of a
// pixel for the shapes placed between pixels.

#include <string>

#include "canvas/canvas.h"

namespace rombalux {

class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height);

    // The whole document so far, closed.
    std::string Document() const;

protected:
    void DrawLine(Pixel from, Pixel to) override;
    void DrawEllipse(Pixel corner1, Pixel corner2) override;
    void DrawPolygon(const Pixel* points, int count) override;
    void DrawFillRect(Pixel topLeft, Pixel bottomRight) override;
    void DrawFinePolygon(const FinePoint* points, int count) override;
    void DrawPolyline(const FinePoint* points, int count) override;

private:
    std::string body_;
};

}  // namespace rombalux
