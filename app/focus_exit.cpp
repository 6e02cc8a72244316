#include "app/focus_exit.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <memory>

namespace rombalux {

namespace {

bool BelongsToMenus(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) != nullptr || qobject_cast<const QMenu*>(widget) != nullptr;
}

// Waits for the focus to leave the menus: to another control of the same
// window (the control is left), or back to the control itself (it never was).
// Focus in other windows, such as a dialog opened from the menu, changes nothing.
void ExitWhenFocusLeavesTheMenus(QWidget* control, std::function<void()> exit) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        qApp, &QApplication::focusChanged, control, [control, exit = std::move(exit), connection](QWidget*, QWidget* now) {
            if (now == nullptr || BelongsToMenus(now) || now->window() != control->window()) return;
            QObject::disconnect(*connection);
            if (now != control && !control->isAncestorOf(now)) exit();
        });
}

}  // namespace

void ExitOnFocusOut(QWidget* control, const QFocusEvent& event, std::function<void()> exit) {
    switch (event.reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: return;
        case Qt::MenuBarFocusReason: ExitWhenFocusLeavesTheMenus(control, std::move(exit)); return;
        default: exit();
    }
}

}  // namespace rombalux
