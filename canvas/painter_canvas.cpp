#include "canvas/painter_canvas.h"

#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas/qt_pen.h"

namespace rombalux {

namespace {

// A pixel of the RGB32 image: opaque, then red, green and blue from the top byte down.
QRgb ToPixel(Color color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

// The pixels a rectangle of two opposite corners covers: from the smaller
// coordinates up to, but not including, the larger ones. Kept wide, so that
// corners far apart cannot overflow.
struct Box {
    std::int64_t left, top, right, bottom;

    Box(Pixel corner1, Pixel corner2)
        : left(std::min(corner1.x, corner2.x)),
          top(std::min(corner1.y, corner2.y)),
          right(std::max(corner1.x, corner2.x)),
          bottom(std::max(corner1.y, corner2.y)) {}

    bool IsEmpty() const { return left == right || top == bottom; }

    // Qt outlines a shape on the pixels of its far edges as well, so the shape
    // spans one pixel less than the pixels it is to cover.
    QRectF OutlinedShape() const {
        return QRectF(static_cast<qreal>(left), static_cast<qreal>(top), static_cast<qreal>(right - left - 1),
                      static_cast<qreal>(bottom - top - 1));
    }

    QRect ClippedTo(const QSize& size) const {
        const auto clampX = [&](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, 0, size.width())); };
        const auto clampY = [&](std::int64_t y) { return static_cast<int>(std::clamp<std::int64_t>(y, 0, size.height())); };
        const int x0 = clampX(left);
        const int y0 = clampY(top);
        return QRect(x0, y0, clampX(right) - x0, clampY(bottom) - y0);
    }
};

// Whether the closed outline turns the same way at every corner (straight
// stretches and repeated points aside).
bool IsConvex(const Pixel* points, int count) {
    int turn = 0;
    for (int k = 0; k < count; ++k) {
        const Pixel& a = points[k];
        const Pixel& b = points[(k + 1) % count];
        const Pixel& c = points[(k + 2) % count];
        const std::int64_t cross = (std::int64_t{b.x} - a.x) * (std::int64_t{c.y} - b.y) -
                                   (std::int64_t{b.y} - a.y) * (std::int64_t{c.x} - b.x);
        const int sign = (cross > 0) - (cross < 0);
        if (sign == 0) continue;
        if (turn != 0 && sign != turn) return false;
        turn = sign;
    }
    return true;
}

}  // namespace

int DotsPerMetre(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

void SetResolution(QImage& image, int dpi) {
    image.setDotsPerMeterX(DotsPerMetre(dpi));
    image.setDotsPerMeterY(DotsPerMetre(dpi));
}

PainterCanvas::PainterCanvas(int width, int height) : Canvas(width, height) { SetSize(width, height); }

const QImage& PainterCanvas::Image() const {
    painter_.reset();
    return image_;
}

QPainter& PainterCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        antialiased_ = false;
        painterState_ = State();
        painter_->setPen(PenOf(painterState_));
        painter_->setBrush(BrushOf(painterState_));
    }
    return *painter_;
}

void PainterCanvas::UsePenAndBrush() {
    QPainter& painter = Painter();
    const CanvasState& state = State();
    Antialias(false);
    if (state.penWidth != painterState_.penWidth || state.penColor != painterState_.penColor ||
        state.penStyle != painterState_.penStyle)
        painter.setPen(PenOf(state));
    if (state.brushStyle != painterState_.brushStyle || state.brushColor != painterState_.brushColor)
        painter.setBrush(BrushOf(state));
    painterState_ = state;
}

void PainterCanvas::TakeImage(const QImage& image) {
    painter_.reset();
    image_ = image;
}

void PainterCanvas::SetSize(int width, int height) {
    painter_.reset();
    Resize(width, height);
    // A paint box without area has a null image, and drawing on it draws nothing.
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image_.fill(Qt::white);
    // Qt would take the screen's resolution, or a guess without one: the
    // window's pictures and the renderer's must carry the same.
    SetResolution(image_, kDefaultDpi);
}

void PainterCanvas::DrawLine(Pixel from, Pixel to) {
    // A line that ends where it starts has only its left-out last pixel.
    if (image_.isNull() || from == to) return;
    UsePenAndBrush();
    painter_->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void PainterCanvas::DrawEllipse(Pixel corner1, Pixel corner2) {
    const Box box(corner1, corner2);
    if (image_.isNull() || box.IsEmpty()) return;
    UsePenAndBrush();
    painter_->drawEllipse(box.OutlinedShape());
}

void PainterCanvas::DrawPolygon(const Pixel* points, int count) {
    if (image_.isNull() || count <= 0) return;
    // Tiles are parallelograms: Qt fills a convex outline on a faster road.
    const bool convex = IsConvex(points, count);
    // The kept shapes carry the thin black outline; other pens go through the painter.
    const CanvasState& state = State();
    if (state.penWidth <= 1 && state.penColor == clBlack && state.penStyle == PenStyle::Solid) {
        // The kept tile shapes are set into the image's pixels directly, between
        // the painter's drawings: the painter detached the image from any copy
        // when it opened, and a copy can only be taken through Image(), which
        // closes the painter, so bits() never detaches it from under the painter.
        const QRgb fill = ToPixel(State().brushColor);
        if (polygons_.Draw(image_, points, count, State().brushStyle == BrushStyle::Solid ? &fill : nullptr, convex))
            return;
    }
    QVarLengthArray<QPoint, 8> corners;
    for (int k = 0; k < count; ++k) corners.append(QPoint(points[k].x, points[k].y));
    UsePenAndBrush();
    if (convex) painter_->drawConvexPolygon(corners.constData(), count);
    else painter_->drawPolygon(corners.constData(), count, Qt::OddEvenFill);
}

QPainter& PainterCanvas::FinePainter(const FinePoint* points, int count) {
    UsePenAndBrush();
    bool whole = true;
    for (int k = 0; k < count; ++k) whole = whole && IsWholePixel(points[k]);
    Antialias(!whole);
    return *painter_;
}

void PainterCanvas::Antialias(bool on) {
    if (on == antialiased_) return;
    painter_->setRenderHint(QPainter::Antialiasing, on);
    antialiased_ = on;
}

namespace {

QVarLengthArray<QPointF, 8> ToQPoints(const FinePoint* points, int count) {
    QVarLengthArray<QPointF, 8> corners;
    for (int k = 0; k < count; ++k) corners.append(ToQPointF(points[k]));
    return corners;
}

}  // namespace

void PainterCanvas::DrawFinePolygon(const FinePoint* points, int count) {
    if (image_.isNull() || count <= 0) return;
    const auto corners = ToQPoints(points, count);
    FinePainter(points, count).drawPolygon(corners.constData(), count, Qt::OddEvenFill);
}

void PainterCanvas::DrawPolyline(const FinePoint* points, int count) {
    if (image_.isNull() || count <= 1) return;
    const auto corners = ToQPoints(points, count);
    FinePainter(points, count).drawPolyline(corners.constData(), count);
}

void PainterCanvas::DrawFillRect(Pixel topLeft, Pixel bottomRight) {
    if (image_.isNull() || State().brushStyle == BrushStyle::Clear) return;
    const QRect area = Box(topLeft, bottomRight).ClippedTo(image_.size());
    if (area.isEmpty()) return;
    Painter().fillRect(area, ToQColor(State().brushColor));
}

}  // namespace rombalux
