#pragma once
// Uncovering the paint box runs the plot again, as every paint of it must.
//
// Qt keeps a copy of each window's contents (its backing store) and, when the
// window system reports a part of the window uncovered, shows that part from
// the copy without asking the widgets to paint. Where the window system does
// report it (X11 without a compositing manager sends Expose events; with one,
// windows are never uncovered and no report comes), the paint box is asked to
// paint the uncovered part, and its paint runs the plot handler.

#include <QObject>

class QWidget;

namespace rombalux {

class UncoveringWatch : public QObject {
public:
    // Watches the events of the window's platform window through the application.
    UncoveringWatch(QWidget& window, QWidget& paintBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QWidget& paintBox_;
};

}  // namespace rombalux
