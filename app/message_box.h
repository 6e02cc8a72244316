#pragma once
// The program's message boxes: the application title as caption, one OK button,
// centred on the screen.

#include <QMessageBox>
#include <QString>

namespace rombalux {

// Shows the box and returns when the user has closed it.
void ShowBox(QMessageBox::Icon icon, const QString& text);

}  // namespace rombalux
