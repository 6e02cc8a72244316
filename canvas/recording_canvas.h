#pragma once
// A canvas that keeps a list of what it was asked to draw, with the pen and brush
// of the moment: for the tests, for telling what a plot produced, and for the
// window's picture, which is drawn again from that list when it is saved.

#include <string>
#include <vector>

#include "canvas/canvas.h"

namespace rombalux {

enum class OpKind { Line, Ellipse, Polygon, FillRect };

struct CanvasOp {
    OpKind kind;
    std::vector<Pixel> points;  // line: from, to; ellipse and fill: two corners; polygon: all points
    CanvasState state;          // pen and brush when the operation was drawn

    friend bool operator==(const CanvasOp&, const CanvasOp&) = default;
};

class RecordingCanvas : public Canvas {
public:
    using Canvas::Canvas;

    std::vector<CanvasOp> ops;

    virtual void SetSize(int width, int height) { Resize(width, height); }
    std::size_t Count(OpKind kind) const;

protected:
    void DrawLine(Pixel from, Pixel to) override;
    void DrawEllipse(Pixel corner1, Pixel corner2) override;
    void DrawPolygon(const Pixel* points, int count) override;
    void DrawFillRect(Pixel topLeft, Pixel bottomRight) override;

    // Every drawing operation comes here as it is drawn; kept at the end of ops.
    virtual void Record(CanvasOp op);
};

// Draws a kept operation on a canvas, with the pen and brush it had then.
void Redraw(const CanvasOp& op, Canvas& canvas);

}  // namespace rombalux
