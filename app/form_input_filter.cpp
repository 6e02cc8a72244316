#include "app/form_input_filter.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

namespace rombalux {

FormInputFilter::FormInputFilter(QWidget& window, QPushButton& defaultButton,
                                 std::function<void()> userActed)
    : window_(window), defaultButton_(defaultButton), userActed_(std::move(userActed)) {}

bool FormInputFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    userActed_();

    if (type != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (qobject_cast<QMenuBar*>(widget)) return false;  // Enter opens the highlighted menu
    // Qt's default button works only in dialogs. As in a dialog, a push button
    // that has the focus takes the default's part while it has it.
    auto* focused = qobject_cast<QPushButton*>(widget);
    (focused ? *focused : defaultButton_).click();
    return true;
}

}  // namespace rombalux
