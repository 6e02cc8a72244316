#include "canvas/qt_pen.h"

namespace rombalux {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// As the original toolkit drew it: a thin pen leaves out the last pixel of a
// line (Qt does so with a flat cap), a wide one has round ends and joins.
QPen PenOf(const CanvasState& state) {
    if (state.penStyle == PenStyle::Clear) return Qt::NoPen;
    const QColor color = ToQColor(state.penColor);
    if (state.penWidth <= 1) return QPen(color, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return QPen(color, state.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush BrushOf(const CanvasState& state) {
    if (state.brushStyle == BrushStyle::Clear) return Qt::NoBrush;
    return ToQColor(state.brushColor);
}

}  // namespace rombalux
