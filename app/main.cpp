// Start-up: the application, the main window, the hidden About dialog, then the
// message loop until the main window is closed.

#include <QApplication>

#include "app/AboutC.h"
#include "app/application.h"
#include "app/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rombalux::InitialiseApplication(app);
    rombalux::TForm1 form1;
    rombalux::TaboutOrv3 about;
    rombalux::aboutOrv3 = &about;
    form1.showMaximized();
    return QApplication::exec();
}
