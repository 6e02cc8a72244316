/*
 * An editable combo box whose list can change without disturbing what the user is typing.
 * Replacing, appending and deleting work out which item should be selected afterwards and leave
 * the rest to ChangeList.
 */
#include "app/vector_combo.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "app/focus_exit.h"
#include "app/typing_limit.h"
#include "form/controls.h"

namespace rombalux {

namespace {

constexpr int kItemHeight = 13;
constexpr int kVisibleItems = 8;

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

}  // namespace

VectorCombo::VectorCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // typing must not complete a line from the list
    setMaxVisibleItems(kVisibleItems);
    setItemDelegate(new FixedHeightDelegate(this));
    LimitTyping(*lineEdit(), kComboFieldChars);
}

// The order matters: both the change and setCurrentIndex can overwrite the field, so its text is
// put back last.
void VectorCombo::ChangeList(int selectionAfter, const std::function<void()>& change) {
    const QString text = currentText();
    change();
    setCurrentIndex(selectionAfter);
    setEditText(text);
}

void VectorCombo::ReplaceItem(int index, const QString& text) {
    if (index == 0 && count() == 0) {
        AppendItem(text);
        return;
    }
    if (index < 0 || index >= count()) return;
    const int selected = currentIndex();
    ChangeList(selected == index ? -1 : selected, [&] { setItemText(index, text); });
}

void VectorCombo::AppendItem(const QString& text) {
    ChangeList(currentIndex(), [&] { addItem(text); });
}

void VectorCombo::DeleteItem(int index) {
    if (index < 0 || index >= count()) return;
    const int selected = currentIndex();
    // Items below the deleted one move up by one. With item 4 selected, deleting item 2 selects 3,
    // deleting item 6 keeps 4, and deleting item 4 itself gives -1, no selection.
    const int after = selected == index ? -1 : selected > index ? selected - 1 : selected;
    ChangeList(after, [&] { removeItem(index); });
}

void VectorCombo::ClearAll() {
    clear();
    clearEditText();
}

void VectorCombo::showPopup() {
    emit droppingDown();
    QComboBox::showPopup();
}

void VectorCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    ExitOnFocusOut(this, *event, [this] { emit exited(); });
}

void VectorCombo::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // An ignored wheel event goes on to the parent widget.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace rombalux
