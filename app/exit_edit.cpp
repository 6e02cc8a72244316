#include "app/exit_edit.h"

#include <QFocusEvent>

#include "app/focus_exit.h"

namespace rombalux {

void ExitEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    ExitOnFocusOut(this, *event, [this] { emit exited(); });
}

}  // namespace rombalux
