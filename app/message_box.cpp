#include "app/message_box.h"

#include <QApplication>
#include <QPushButton>

#include "app/application.h"
#include "app/screen_centred.h"
#include "app/show_modal.h"

namespace rombalux {

namespace {

// Qt centres a box on its parent window; the program's boxes sit in the middle
// of the screen.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // gives the box its final size
        CentreOnScreen(*this);
    }
};

}  // namespace

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    ScreenCentredBox box(icon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok,
                         OwnerWindow());
    box.setTextFormat(Qt::PlainText);  // a typed line may hold '<' and must not read as markup
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain button, whatever the style adds
    ShowModal(box);
}

}  // namespace rombalux
