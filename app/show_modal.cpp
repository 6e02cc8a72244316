/*
 * Runs a dialog modally and then reactivates its owner, which is looked up before exec because the
 * dialog itself is the active window while it runs.
 */
#include "app/show_modal.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>

namespace rombalux {

QWidget* OwnerWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) return window;
    return nullptr;
}

void ShowModal(QDialog& dialog) {
    // Becomes null if the owner is destroyed meanwhile.
    const QPointer<QWidget> owner = OwnerWindow();
    dialog.exec();
    if (owner) owner->activateWindow();
}

}  // namespace rombalux
