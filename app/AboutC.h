#pragma once
// The About dialog: the program's title, version and a short description.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace rombalux {

class TaboutOrv3 : public QDialog {
    Q_OBJECT
public:
    TaboutOrv3();

    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Author;
    QLabel* Comments;
    QPushButton* OKButton;
    QLabel* Image1;
    QPlainTextEdit* memoAbout;

protected:
    // There is no cancel button: Escape does not close the dialog.
    void keyPressEvent(QKeyEvent* event) override;
    // Centred on the screen at every showing, the first one included.
    void showEvent(QShowEvent* event) override;
    // A window manager may offer to minimize the dialog whatever it is told;
    // minimized, the modal dialog would leave a blocked main window and nothing
    // to click. It comes straight back.
    void changeEvent(QEvent* event) override;
};

// Created hidden at start-up, right after the main window; shown by Help > Info.
extern TaboutOrv3* aboutOrv3;

}  // namespace rombalux
