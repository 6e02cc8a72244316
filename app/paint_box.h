#pragma once
// The paint box: a widget showing the picture that the plots draw on its canvas,
// a canvas of the widget's own size.

#include <QWidget>

#include "app/picture_canvas.h"

namespace rombalux {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent);

    PictureCanvas& canvas() { return canvas_; }

    // Shows what a plot has just drawn without drawing it again.
    void ShowFresh();

signals:
    // The window system wants the paint box painted: the picture is drawn anew
    // from the controls before it is shown.
    void painting();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureCanvas canvas_;
    bool fresh_ = false;
};

}  // namespace rombalux
