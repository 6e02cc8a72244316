#pragma once
// The canvas on a QImage, drawn with QPainter without antialiasing: the window's
// paint box and the renderer's PNG pictures, pixel for pixel the same. Only
// shapes placed between the pixels are antialiased.

#include <QImage>
#include <QPainter>
#include <memory>

#include "canvas/canvas.h"
#include "canvas/polygon_cache.h"

namespace rombalux {

// Sets the resolution a PNG of the image records: how large a pixel prints.
void SetResolution(QImage& image, int dpi);
// The dots a metre of `dpi`, as a PNG stores its resolution: 96 gives 3780.
int DotsPerMetre(int dpi);

class PainterCanvas : public Canvas {
public:
    // A white image of the paint box's size, at kDefaultDpi.
    PainterCanvas(int width, int height);

    // The picture so far; drawing that is still under way is finished first.
    const QImage& Image() const;
    // A new white image of another size; pen and brush keep their settings.
    void SetSize(int width, int height);
    // Takes an image of this size drawn elsewhere as the picture so far.
    void TakeImage(const QImage& image);

protected:
    void DrawLine(Pixel from, Pixel to) override;
    void DrawEllipse(Pixel corner1, Pixel corner2) override;
    void DrawPolygon(const Pixel* points, int count) override;
    void DrawFillRect(Pixel topLeft, Pixel bottomRight) override;
    void DrawFinePolygon(const FinePoint* points, int count) override;
    void DrawPolyline(const FinePoint* points, int count) override;

private:
    // One painter stays open on the image from drawing to drawing: opening one
    // per tile costs more than drawing the tile. Pen and brush are handed to it
    // only when they change.
    QPainter& Painter();
    void UsePenAndBrush();
    // Shapes between the pixels are antialiased; whole-pixel ones are drawn
    // as the window draws them.
    QPainter& FinePainter(const FinePoint* points, int count);
    void Antialias(bool on);

    QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    CanvasState painterState_;
    bool antialiased_ = false;
    PolygonCache polygons_;
};

}  // namespace rombalux
