#pragma once
// When a control's exit handler runs: when the focus moves on to another control
// of the window. The window losing activation (another window or a modal box
// opens) and a control's own popup list or context menu opening leave the focus
// where it is, as far as the window's controls are concerned. So does the menu
// bar taking the keyboard (the Alt key) — until the focus goes on from there to
// another control, which is then the moment the control is left.

#include <QFocusEvent>
#include <functional>

class QWidget;

namespace rombalux {

// To be called from `control`'s focusOutEvent: runs `exit` when the focus has
// moved on to another control, now or, after the menu bar, later.
void ExitOnFocusOut(QWidget* control, const QFocusEvent& event, std::function<void()> exit);

}  // namespace rombalux
