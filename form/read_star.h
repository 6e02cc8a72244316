#pragma once
// Reading and checking the star before every plot.

#include "form/controls.h"
#include "numeric/real6.h"

namespace rombalux {

void ReadStar(Controls& form);
Real6 DegToRad(Real6 degrees);

}  // namespace rombalux
