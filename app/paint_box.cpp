#include "app/paint_box.h"

#include <QPainter>

namespace rombalux {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), canvas_(width(), height()) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole box
}

void PaintBox::ShowFresh() {
    fresh_ = true;
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!fresh_) emit painting();
    fresh_ = false;
    QPainter(this).drawImage(0, 0, canvas_.Image());
}

void PaintBox::resizeEvent(QResizeEvent*) {
    canvas_.SetSize(width(), height());
    fresh_ = false;  // a picture of the old size is no longer the one to show
}

}  // namespace rombalux
