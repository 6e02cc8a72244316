#include "app/AboutC.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/place.h"
#include "app/rhombus_icon.h"
#include "app/screen_centred.h"

namespace rombalux {

TaboutOrv3* aboutOrv3 = nullptr;

namespace {

const QString kMemoText = QStringLiteral(
    "Quasiperiodic tilings of arbitrary symmetry\n"
    "\n"
    "The tilings are constructed by the generalized dual method.\n"
    "\n"
    "F. G\u00e4hler and J. Rhyner,\n"
    "J. Phys. A 19 (1986) 267\n"
    "\n"
    "Copyright (c) 2026 The Rombalux developers.\n"
    "MIT licence: see LICENSE and the README.\n"
    "\n");

}  // namespace

TaboutOrv3::TaboutOrv3() {
    setObjectName(QStringLiteral("aboutOrv3"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(283, 303);

    Panel1 = Place<QFrame>(this, "Panel1", {0, 0, 283, 303});
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // a lowered outer and a raised inner bevel
    QPalette silver = Panel1->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    Panel1->setPalette(silver);
    Panel1->setAutoFillBackground(true);

    ProductName = Place<QLabel>(Panel1, "ProductName", {72, 16, 101, 13}, QStringLiteral("Rombalux"));
    // Two lines: the version and its date are wider than the label.
    Version = Place<QLabel>(Panel1, "Version", {136, 32, 112, 26},
                            QStringLiteral("Version 1.0.0, December 2026"));
    Version->setWordWrap(true);
    Author = Place<QLabel>(Panel1, "Author", {72, 64, 0, 13}, QStringLiteral("by the Rombalux team"));
    Author->adjustSize();
    // Two lines, as the version's: the section's name is wider than the label.
    Comments = Place<QLabel>(Panel1, "Comments", {72, 80, 153, 26},
                             QStringLiteral("contact: see \u201cReporting problems\u201d in the README"));
    Comments->setWordWrap(true);

    Image1 = Place<QLabel>(Panel1, "Image1", {24, 24, 33, 33});
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(RhombusPicture());

    memoAbout = Place<QPlainTextEdit>(Panel1, "memoAbout", {26, 108, 223, 133});
    memoAbout->setReadOnly(true);
    memoAbout->setFocusPolicy(Qt::StrongFocus);
    memoAbout->setPlainText(kMemoText);
    QPalette yellow = memoAbout->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    memoAbout->setPalette(yellow);

    OKButton = Place<QPushButton>(this, "OKButton", {103, 260, 75, 25}, QStringLiteral("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(memoAbout, OKButton);
}

void TaboutOrv3::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TaboutOrv3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

void TaboutOrv3::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

}  // namespace rombalux
