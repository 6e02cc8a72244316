#pragma once
// The main window's controls as the plain operations see them: the texts of the
// edit fields, the check boxes and radio button, the vector-list combo box with
// its list operations, and the plain message box. The window implements it on
// its widgets; ControlValues holds the same state in memory.

#include <string>

namespace rombalux {

enum class Edit { Nvect, Phase, Scale };        // edtNvect, edtPhase, edtScale
enum class Check { Phases, Center, Color };     // chkPhases, chkCenter, rbtColor selected

// The characters a user can type into the phase field and into the combo's
// text field, each vector line. The program's own texts may be longer.
inline constexpr int kPhaseFieldChars = 5;
inline constexpr int kComboFieldChars = 20;

class Controls {
public:
    virtual ~Controls() = default;

    virtual std::string Text(Edit field) const = 0;
    virtual void SetText(Edit field, const std::string& text) = 0;
    virtual bool IsChecked(Check box) const = 0;
    // Ticks or unticks a box, or selects rbtColor (rbtWhite when unchecked),
    // without running a handler.
    virtual void SetChecked(Check box, bool checked) = 0;

    // cmbVectors. Items are numbered from 0.
    virtual int ItemCount() const = 0;
    virtual std::string Item(int index) const = 0;
    // Replaces item `index` (remove, then insert at the same place); replacing
    // item 0 of an empty list adds the text as its only item.
    virtual void ReplaceItem(int index, const std::string& text) = 0;
    virtual void AppendItem(const std::string& text) = 0;
    virtual void DeleteItem(int index) = 0;
    // Empties the text field and removes all items.
    virtual void ClearCombo() = 0;
    virtual std::string ComboText() const = 0;
    virtual void SetComboText(const std::string& text) = 0;
    // The index of the selected item, -1 when nothing is selected.
    virtual int SelectedIndex() const = 0;
    // Picking item `index` from the list: the toolkit copies its text into the
    // text field and selects it (the caller then runs cmbVectorsClick).
    virtual void Pick(int index) = 0;

    // A plain message box: no icon, one OK button, the application title as caption.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace rombalux
