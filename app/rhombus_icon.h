#pragma once
// The program's picture: five rhombi around a point, as a tiling grows from its centre.

#include <QIcon>
#include <QPixmap>

namespace rombalux {

QPixmap RhombusPicture();  // 32 x 32 pixels
QIcon RhombusIcon();

}  // namespace rombalux
