#pragma once
// A dialog shown modally: the call returns when it is closed.

class QDialog;
class QWidget;

namespace rombalux {

// The window a box belongs to and gives the activation back to: the active
// window, or the main window while none is active (right after an earlier box of
// the same handler closed, before the window system has activated it again).
QWidget* OwnerWindow();

// Also gives the activation back to the owner window: not every window system
// does (X without a window manager, Qt's offscreen platform), and the keys
// typed next must reach the control that has the focus.
void ShowModal(QDialog& dialog);

}  // namespace rombalux
