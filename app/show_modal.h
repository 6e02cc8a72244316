#pragma once
// A dialog shown modally: the call returns when it is closed.

class QDialog;

namespace rombalux {

// Also gives the activation back to the window that had it: not every window
// system does (X without a window manager, Qt's offscreen platform), and the
// keys typed next must reach the control that has the focus.
void ShowModal(QDialog& dialog);

}  // namespace rombalux
