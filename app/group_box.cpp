/*
 * Paints the group box without the style's help: the frame first, then the caption on a
 * background-coloured patch that interrupts the frame's top line.
 */
#include "app/group_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rombalux {

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // With a font height of 16 the frame starts at y = 8, level with the caption's middle.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1);

    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace rombalux
