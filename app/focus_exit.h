#pragma once
// When a control's exit handler runs: when the focus moves on to another control
// of the window. The window losing activation (another window or a modal box
// opens), a control's own popup list or context menu opening, and the menu bar
// taking the keyboard all leave the focus where it is, as far as the window's
// controls are concerned.

#include <Qt>

namespace rombalux {

inline bool FocusMovesToAnotherControl(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace rombalux
