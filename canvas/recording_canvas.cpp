#include "canvas/recording_canvas.h"

#include <algorithm>

namespace rombalux {

std::size_t RecordingCanvas::Count(OpKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(ops.begin(), ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

void RecordingCanvas::DrawLine(Pixel from, Pixel to) { ops.push_back({OpKind::Line, {from, to}, State()}); }

void RecordingCanvas::DrawEllipse(Pixel corner1, Pixel corner2) {
    ops.push_back({OpKind::Ellipse, {corner1, corner2}, State()});
}

void RecordingCanvas::DrawPolygon(const Pixel* points, int count) {
    ops.push_back({OpKind::Polygon, std::vector<Pixel>(points, points + count), State()});
}

void RecordingCanvas::DrawFillRect(Pixel topLeft, Pixel bottomRight) {
    ops.push_back({OpKind::FillRect, {topLeft, bottomRight}, State()});
}

}  // namespace rombalux
