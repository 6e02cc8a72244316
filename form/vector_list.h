#pragma once
// The vector list editor: the combo box cmbVectors with its header and one line
// per star vector, and the controls that rebuild it as the default star.

#include <cstdint>
#include <string>

#include "form/controls.h"

namespace rombalux {

inline constexpr const char* kVectorListHeader = "#; Length; Angle; Phase";
inline constexpr const char* kIdleComboText = "Edit Vectors";

// The number of vectors a text of "number of vectors" gives when the field is
// left: malformed text gives the digits before the first bad character, empty
// text 0; then kept within 3..20.
std::int32_t NvectOf(const std::string& text);

void FormCreate(Controls& form);
void FillVectorList(Controls& form);
void cmbVectorsClick(Controls& form);
void cmbVectorsExit(Controls& form);
void edtNvectExit(Controls& form);
void edtPhaseExit(Controls& form);
void chkPhasesClick(Controls& form);

}  // namespace rombalux
