#pragma once
// Building a window from its design: each control at its place in its parent,
// named as the program names it.

#include <QRect>
#include <QString>
#include <QWidget>

namespace rombalux {

// The control is made with the texts given (its caption) and the parent.
template <typename Widget, typename... Text>
Widget* Place(QWidget* parent, const char* name, QRect bounds, const Text&... text) {
    auto* widget = new Widget(text..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(bounds);
    return widget;
}

}  // namespace rombalux
