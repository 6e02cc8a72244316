// The window tests need the application object before the first window.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/application.h"

int main(int argc, char* argv[]) {
    // Also when the tests are listed or run by hand, not only under ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests type and expect numbers with a decimal point, whatever the user's locale.
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    rombalux::InitialiseApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
