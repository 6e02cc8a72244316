// The main window's controls as the plain operations see them. The operations
// work on 8-bit text; the controls hold Latin-1.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/exit_edit.h"
#include "app/form1.h"
#include "app/vector_combo.h"

namespace rombalux {

namespace {

// A character above U+00FF has no Latin-1 byte and does not survive this conversion.
std::string ToLatin1(const QString& text) { return text.toLatin1().toStdString(); }

// The length is passed along, so a zero byte inside the text does not cut it short. Every byte
// value is a Latin-1 character, so this direction loses nothing.
QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// A new Edit value needs its own case here: Text and SetText use the pointer without testing it.
QLineEdit* TForm1::EditField(Edit field) const {
    switch (field) {
        case Edit::Nvect: return edtNvect;
        case Edit::Phase: return edtPhase;
        case Edit::Scale: return edtScale;
    }
    return nullptr;
}

std::string TForm1::Text(Edit field) const { return ToLatin1(EditField(field)->text()); }

void TForm1::SetText(Edit field, const std::string& text) { EditField(field)->setText(FromLatin1(text)); }

bool TForm1::IsChecked(Check box) const {
    switch (box) {
        case Check::Phases: return chkPhases->isChecked();
        case Check::Center: return chkCenter->isChecked();
        case Check::Color: return rbtColor->isChecked();
    }
    return false;
}

void TForm1::SetChecked(Check box, bool checked) {
    switch (box) {
        case Check::Phases: chkPhases->setChecked(checked); break;
        case Check::Center: chkCenter->setChecked(checked); break;
        // Qt does not let the checked button of an exclusive group be unchecked directly, so false
        // checks rbtWhite, and the group then clears rbtColor.
        case Check::Color: (checked ? rbtColor : rbtWhite)->setChecked(true); break;
    }
}

int TForm1::ItemCount() const { return cmbVectors->count(); }

std::string TForm1::Item(int index) const { return ToLatin1(cmbVectors->itemText(index)); }

void TForm1::ReplaceItem(int index, const std::string& text) {
    cmbVectors->ReplaceItem(index, FromLatin1(text));
}

void TForm1::AppendItem(const std::string& text) { cmbVectors->AppendItem(FromLatin1(text)); }

void TForm1::DeleteItem(int index) { cmbVectors->DeleteItem(index); }

void TForm1::ClearCombo() { cmbVectors->ClearAll(); }

// This is the text field's content, which after typing or SetComboText can differ from the item at
// SelectedIndex.
std::string TForm1::ComboText() const { return ToLatin1(cmbVectors->currentText()); }

// Only the text field changes; the list keeps its items until ReplaceItem or another list
// operation is called.
void TForm1::SetComboText(const std::string& text) { cmbVectors->setEditText(FromLatin1(text)); }

// The index counts from 0 and is -1 when no item is current.
int TForm1::SelectedIndex() const { return cmbVectors->currentIndex(); }

// Qt copies the text of the new current item into the text field.
void TForm1::Pick(int index) { cmbVectors->setCurrentIndex(index); }

void TForm1::ShowMessage(const std::string& text) { dispatch_.ShowMessage(FromLatin1(text)); }

}  // namespace rombalux
