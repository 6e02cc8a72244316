#include "app/statistics_dialog.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rombalux {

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
    const QFontMetrics metrics(table->font());
    table->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * 72, metrics.lineSpacing() * 24);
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
