#include "canvas/qt_pen.h"

namespace rombalux {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QPen PenOf(const CanvasState& state) {
    if (state.penWidth <= 1) return QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return QPen(Qt::black, state.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush BrushOf(const CanvasState& state) {
    if (state.brushStyle == BrushStyle::Clear) return Qt::NoBrush;
    return ToQColor(state.brushColor);
}

}  // namespace rombalux
