#pragma once
// "Tiling statistics…" of the paint box's menu: the table of what the picture
// shown is made of, and a button that copies it.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace rombalux {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(QWidget* parent, const QString& table);

    QPlainTextEdit* table;
    QPushButton* btnCopy;
    QPushButton* btnClose;
};

}  // namespace rombalux
