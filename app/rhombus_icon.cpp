#include "app/rhombus_icon.h"

#include <QPainter>
#include <QPoint>

namespace rombalux {

QPixmap RhombusPicture() {
    // Five fat rhombi whose 72-degree corners meet at the centre, corners on whole
    // pixels, each filled with a colour of the 16-colour palette.
    struct Rhombus {
        QPoint corners[4];
        Qt::GlobalColor fill;
    };
    static constexpr Rhombus kStar[] = {
        {{{16, 16}, {16, 7}, {6, 4}, {6, 13}}, Qt::yellow},
        {{{16, 16}, {6, 13}, {1, 21}, {10, 24}}, Qt::cyan},
        {{{16, 16}, {10, 24}, {15, 31}, {21, 24}}, Qt::red},
        {{{16, 16}, {21, 24}, {30, 21}, {25, 13}}, Qt::green},
        {{{16, 16}, {25, 13}, {25, 4}, {16, 7}}, Qt::magenta},
    };

    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    for (const Rhombus& rhombus : kStar) {
        painter.setBrush(rhombus.fill);
        painter.drawPolygon(rhombus.corners, 4);
    }
    return picture;
}

QIcon RhombusIcon() { return QIcon(RhombusPicture()); }

}  // namespace rombalux
