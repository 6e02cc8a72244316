#pragma once
// The combo box of the vector list: an editable text field over a drop-down list.

#include <QComboBox>
#include <functional>

namespace rombalux {

class VectorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit VectorCombo(QWidget* parent);

    // The list operations of the vector list. None of them touches the text
    // field, and the selection stays on its item; it is lost when that item is
    // replaced or deleted. (Qt would copy a newly current item's text into the
    // field and select a neighbour of a removed item.)
    void ReplaceItem(int index, const QString& text);  // replacing item 0 of an empty list adds it
    void AppendItem(const QString& text);
    void DeleteItem(int index);
    void ClearAll();  // the text field too

    // Raises droppingDown before the list opens.
    void showPopup() override;

signals:
    // The focus has moved from the combo to another control of the window.
    void exited();
    void droppingDown();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Only the combo that has the focus picks lines with the wheel: a wheel
    // turned while passing over it would pick a line behind the user's back.
    void wheelEvent(QWheelEvent* event) override;

private:
    void ChangeList(int selectionAfter, const std::function<void()>& change);
};

}  // namespace rombalux
