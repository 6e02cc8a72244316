#include "app/picture_canvas.h"

#include <algorithm>

namespace rombalux {

PictureCanvas::PictureCanvas(int width, int height) : Canvas(width, height), shown_(width, height) {}

ShownPicture PictureCanvas::Picture() const { return {Width(), Height(), Image(), operations_}; }

void PictureCanvas::SetSize(int width, int height) {
    Resize(width, height);
    shown_.SetSize(width, height);
    BeginPicture();
}

void PictureCanvas::DrawLine(Pixel from, Pixel to) { Draw({OpKind::Line, {from, to}, State()}); }

void PictureCanvas::DrawEllipse(Pixel corner1, Pixel corner2) {
    Draw({OpKind::Ellipse, {corner1, corner2}, State()});
}

void PictureCanvas::DrawPolygon(const Pixel* points, int count) {
    Draw({OpKind::Polygon, std::vector<Pixel>(points, points + std::max(count, 0)), State()});
}

void PictureCanvas::DrawFillRect(Pixel topLeft, Pixel bottomRight) {
    Draw({OpKind::FillRect, {topLeft, bottomRight}, State()});
}

void PictureCanvas::Draw(CanvasOp op) {
    if (HidesAll(op)) BeginPicture();
    Redraw(op, shown_);
    operations_.push_back(std::move(op));
}

// A solid fill over the whole box leaves nothing of what was drawn before it.
bool PictureCanvas::HidesAll(const CanvasOp& op) const {
    if (op.kind != OpKind::FillRect || op.state.brushStyle != BrushStyle::Solid) return false;
    const Pixel& a = op.points[0];
    const Pixel& b = op.points[1];
    return std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= Width() &&
           std::max(a.y, b.y) >= Height();
}

void PictureCanvas::BeginPicture() {
    operations_.clear();
    ++pictureNumber_;
}

void Redraw(const CanvasOp& op, Canvas& canvas) {
    canvas.SetPenWidth(op.state.penWidth);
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
