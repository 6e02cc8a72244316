#pragma once
// The canvas on a QImage, drawn with QPainter without antialiasing: the window's
// paint box and the renderer's PNG pictures, pixel for pixel the same.

#include <QImage>

#include "canvas/canvas.h"

namespace rombalux {

class PainterCanvas : public Canvas {
public:
    // A white image of the paint box's size.
    PainterCanvas(int width, int height);

    const QImage& Image() const { return image_; }
    // A new white image of another size; pen and brush keep their settings.
    void SetSize(int width, int height);

protected:
    void DrawLine(Pixel from, Pixel to) override;
    void DrawEllipse(Pixel corner1, Pixel corner2) override;
    void DrawPolygon(const Pixel* points, int count) override;
    void DrawFillRect(Pixel topLeft, Pixel bottomRight) override;

private:
    QImage image_;
};

}  // namespace rombalux
