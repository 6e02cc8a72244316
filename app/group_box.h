#pragma once
// A group box drawn as the window was designed: the etched frame starts half a
// line below the box's top and the caption sits on its top edge, so that the
// controls placed near the top fall inside the frame. (Qt's styles put the
// caption above the frame and start the frame a whole line lower.)

#include <QGroupBox>

namespace rombalux {

class GroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rombalux
