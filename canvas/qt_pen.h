#pragma once
// The canvas's pen and brush as Qt's painters take them.

#include <QBrush>
#include <QPen>
#include <QPointF>

#include "canvas/canvas.h"

namespace rombalux {

QColor ToQColor(Color color);
// The pen as the original toolkit drew it: a thin pen leaves out the last pixel of
// a line (Qt does so with a flat cap), a wide one has round ends and joins.
QPen PenOf(const CanvasState& state);
QBrush BrushOf(const CanvasState& state);

inline QPointF ToQPointF(FinePoint point) {
    return {static_cast<qreal>(point.x) / kFinePerPixel, static_cast<qreal>(point.y) / kFinePerPixel};
}

}  // namespace rombalux
