#include "app/show_modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace rombalux {

void ShowModal(QDialog& dialog) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    dialog.exec();
    if (active) active->activateWindow();
}

}  // namespace rombalux
