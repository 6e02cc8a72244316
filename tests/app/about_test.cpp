#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "app/exit_edit.h"
#include "tests/app/form_fixture.h"

namespace rombalux {
namespace {

using AboutTest = FormTest;

// Help, then Info, with the mouse.
void ChooseHelpInfo(TForm1& form) {
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                      form.MainMenu1->actionGeometry(form.Info1->menuAction()).center());
    ASSERT_TRUE(form.Info1->isVisible());
    QTest::mouseClick(form.Info1, Qt::LeftButton, {}, form.Info1->actionGeometry(form.menuInfo).center());
}

TEST_F(AboutTest, HelpInfoShowsTheAboutDialogModallyUntilOk) {
    bool stayedOpenOnEscape = false;
    boxes.whileOpen = [&](QWidget& box) {
        EXPECT_EQ(&box, &about);
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(about.size(), QSize(283, 303));
        QTest::keyClick(&about, Qt::Key_Escape);  // there is no cancel button
        stayedOpenOnEscape = about.isVisible();
    };

    ChooseHelpInfo(form);

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, QStringLiteral("About"));
    EXPECT_TRUE(stayedOpenOnEscape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// Centred at its first showing too, when Qt would guess the frame of a window
// not yet shown; and a minimized dialog comes straight back.
TEST_F(AboutTest, IsCentredOnTheScreenAndCannotStayMinimized) {
    std::vector<QPoint> offCentre;
    bool stayedMinimized = true;
    boxes.whileOpen = [&](QWidget&) {
        offCentre.push_back(about.frameGeometry().center() - about.screen()->availableGeometry().center());
        about.setWindowState(Qt::WindowMinimized);
        stayedMinimized = about.isMinimized();
    };

    form.menuInfo->trigger();
    form.menuInfo->trigger();

    ASSERT_EQ(offCentre.size(), 2u);
    for (const QPoint& off : offCentre) {
        EXPECT_LE(std::abs(off.x()), 1);
        EXPECT_LE(std::abs(off.y()), 1);
    }
    EXPECT_FALSE(stayedMinimized);
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(AboutTest, TheMenuAndTheDialogLeaveTheFocusInItsField) {
    TypeOver(form.edtNvect, QStringLiteral("7"));

    ChooseHelpInfo(form);

    ASSERT_EQ(boxes.seen.size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.edtNvect);
    EXPECT_EQ(form.ItemCount(), 6);  // edtNvectExit has not run
    Leave();
    EXPECT_EQ(form.ItemCount(), 8);
}

TEST_F(AboutTest, ShowsTitleVersionAndDescription) {
    EXPECT_EQ(about.ProductName->text(), QStringLiteral("Rombalux"));
    EXPECT_EQ(about.Version->text(), QStringLiteral("Version 1.0.0, December 2026"));
    EXPECT_TRUE(about.Author->text().contains(QStringLiteral("the Rombalux team")));
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(about.memoAbout->isReadOnly());
    EXPECT_EQ(about.memoAbout->document()->blockCount(), 11);
    const QString memo = about.memoAbout->toPlainText();
    EXPECT_TRUE(memo.contains(QStringLiteral("generalized dual method")));
    EXPECT_TRUE(memo.contains(QStringLiteral("J. Phys. A 19 (1986) 267")));
    EXPECT_TRUE(memo.contains(QStringLiteral("MIT licence")));
    EXPECT_TRUE(about.Comments->text().contains(QStringLiteral("Reporting problems")));
    EXPECT_TRUE(about.OKButton->isDefault());
    EXPECT_EQ(about.OKButton->parentWidget(), &about);
}

TEST_F(AboutTest, KeepsItsStateBetweenShowings) {
    int cursorSeen = -1;
    boxes.whileOpen = [&](QWidget&) {
        cursorSeen = about.memoAbout->textCursor().position();
        QTextCursor cursor = about.memoAbout->textCursor();
        cursor.setPosition(20);
        about.memoAbout->setTextCursor(cursor);
    };
    form.menuInfo->trigger();
    form.menuInfo->trigger();
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(cursorSeen, 20);
}

}  // namespace
}  // namespace rombalux
