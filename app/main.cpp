#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Raruzad"));
    window.showMaximized();
    return app.exec();
}
