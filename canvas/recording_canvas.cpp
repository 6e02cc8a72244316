#include "canvas/recording_canvas.h"

#include <algorithm>

namespace rombalux {

std::size_t RecordingCanvas::Count(OpKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(ops.begin(), ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

void RecordingCanvas::DrawLine(Pixel from, Pixel to) { Record({OpKind::Line, {from, to}, State()}); }

void RecordingCanvas::DrawEllipse(Pixel corner1, Pixel corner2) {
    Record({OpKind::Ellipse, {corner1, corner2}, State()});
}

void RecordingCanvas::DrawPolygon(const Pixel* points, int count) {
    Record({OpKind::Polygon, std::vector<Pixel>(points, points + std::max(count, 0)), State()});
}

void RecordingCanvas::DrawFillRect(Pixel topLeft, Pixel bottomRight) {
    Record({OpKind::FillRect, {topLeft, bottomRight}, State()});
}

void RecordingCanvas::Record(CanvasOp op) { ops.push_back(std::move(op)); }

void Redraw(const CanvasOp& op, Canvas& canvas) {
    canvas.SetPenWidth(op.state.penWidth);
    canvas.SetPenColor(op.state.penColor);
    canvas.SetPenStyle(op.state.penStyle);
    canvas.SetBrushColor(op.state.brushColor);
    canvas.SetBrushStyle(op.state.brushStyle);
    const std::vector<Pixel>& p = op.points;
    switch (op.kind) {
        case OpKind::Line:
            canvas.MoveTo(p[0].x, p[0].y);
            canvas.LineTo(p[1].x, p[1].y);
            break;
        case OpKind::Ellipse: canvas.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y); break;
        case OpKind::Polygon: canvas.Polygon(p.data(), static_cast<int>(p.size())); break;
        case OpKind::FillRect: canvas.FillRect(p[0].x, p[0].y, p[1].x, p[1].y); break;
    }
}

}  // namespace rombalux
