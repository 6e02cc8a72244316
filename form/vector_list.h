#pragma once
// The vector list editor: the combo box cmbVectors with its header and one line
// per star vector, and the controls that rebuild it as the default star.

#include <string>

#include "form/controls.h"

namespace rombalux {

inline constexpr const char* kVectorListHeader = "#; Length; Angle; Phase";
inline constexpr const char* kIdleComboText = "Edit Vectors";

void FormCreate(Controls& form);
void FillVectorList(Controls& form);
void cmbVectorsClick(Controls& form);
void cmbVectorsExit(Controls& form);
void edtNvectExit(Controls& form);
void edtPhaseExit(Controls& form);
void chkPhasesClick(Controls& form);

}  // namespace rombalux
