#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/file_dialog.h"

namespace rombalux {
namespace {

// A PNG without an extension: only its first bytes tell what it is.
QString WriteNamelessPng(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("picture"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    return path;
}

// Telling the type from the content would read the file, and reading a file
// such as /proc/kmsg waits for ever: the type comes from the name alone.
TEST(FileDialog, ListsFilesWithoutReadingThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = WriteNamelessPng(dir);
    QString typeShown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        for (int waited = 0; waited < 5000 && typeShown.isEmpty(); waited += 20) {
            QTest::qWait(20);
            typeShown = model->type(model->index(png));
        }
        dialog->reject();
    });

    const auto chosen = AskForFile(nullptr, {QStringLiteral("Open"), QFileDialog::AcceptOpen,
                                             {QStringLiteral("Any file (*)")}, dir.filePath(QStringLiteral("x"))});

    EXPECT_FALSE(chosen.has_value());
    EXPECT_FALSE(typeShown.isEmpty()) << "the dialog did not list the file";
    EXPECT_FALSE(typeShown.contains(QStringLiteral("PNG"))) << typeShown.toStdString();
}

TEST(FileDialog, FirstExtensionOfAFilter) {
    EXPECT_EQ(FirstExtension(QStringLiteral("PNG image (*.png)")), QStringLiteral("png"));
    EXPECT_EQ(FirstExtension(QStringLiteral("Star or picture (*.star *.svg)")), QStringLiteral("star"));
    EXPECT_EQ(FirstExtension(QStringLiteral("Any file (*)")), QString());
}

// The filter a dialog starts with: the one chosen last while it takes the
// file's extension, else the first that does, else the first.
TEST(FileDialog, FilterForFile) {
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    const QString art = QStringLiteral("SVG line art (*.svg)");
    const QStringList offered{png, svg, art};
    struct Case {
        QString file;
        QString last;
        QString expected;
    };
    for (const Case& c : {Case{QStringLiteral("a.svg"), {}, svg}, Case{QStringLiteral("a.SVG"), art, art},
                          Case{QStringLiteral("a.png"), art, png}, Case{QStringLiteral("a"), art, png},
                          Case{QStringLiteral("a.svg"), QStringLiteral("Other (*.svg)"), svg},
                          Case{QStringLiteral("a.svg"), png, svg}}) {
        SCOPED_TRACE((c.file + QLatin1Char(' ') + c.last).toStdString());
        EXPECT_EQ(FilterForFile({QStringLiteral("Save"), QFileDialog::AcceptSave, offered, c.file, c.last}), c.expected);
    }
}

}  // namespace
}  // namespace rombalux
