#pragma once
// The keys and mouse buttons pressed in the main window, seen before its
// controls see them.

#include <QObject>
#include <functional>

class QPushButton;
class QWidget;

namespace rombalux {

class FormInputFilter : public QObject {
public:
    // Enter presses the default button, or the push button that has the focus,
    // without moving the focus. Every key and mouse press calls userActed.
    FormInputFilter(QWidget& window, QPushButton& defaultButton, std::function<void()> userActed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPushButton& defaultButton_;
    std::function<void()> userActed_;
};

}  // namespace rombalux
