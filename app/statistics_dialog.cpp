#include "app/statistics_dialog.h"

#include <algorithm>

#include <QClipboard>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rombalux {

namespace {

// Wide enough for the widest line, so that the list of pairs of each shape is
// read without scrolling, but never wider than the screen leaves room for.
int TableWidth(const QPlainTextEdit& table, const QString& text) {
    const QFontMetrics metrics(table.font());
    int widest = metrics.horizontalAdvance(QLatin1Char('0')) * 72;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * table.frameWidth() + 2 * static_cast<int>(table.document()->documentMargin()) +
                        table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QScreen* screen = table.screen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : widest + margins;
    return std::min(widest + margins, room);
}

}  // namespace

// A fixed-width font keeps the columns of the table in line.
StatisticsDialog::StatisticsDialog(QWidget* parent, const QString& text)
    : QDialog(parent),
      table(new QPlainTextEdit(text, this)),
      btnCopy(new QPushButton(QStringLiteral("Copy"), this)),
      btnClose(new QPushButton(QStringLiteral("Close"), this)) {
    setWindowTitle(QStringLiteral("Tiling statistics"));
    table->setReadOnly(true);
    table->setLineWrapMode(QPlainTextEdit::NoWrap);
    table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table->setMinimumSize(TableWidth(*table, text), QFontMetrics(table->font()).lineSpacing() * 24);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);
    btnClose->setDefault(true);
    connect(btnCopy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(table->toPlainText()); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace rombalux
