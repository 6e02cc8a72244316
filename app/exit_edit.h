#pragma once
// An edit field with an exit handler.

#include <QLineEdit>

namespace rombalux {

class ExitEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    // The focus has moved from this field to another control of the window.
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace rombalux
