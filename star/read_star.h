#pragma once
// Reading and checking the star before every plot.

#include "star/controls.h"
#include "star/real6.h"

namespace rombalux {

void ReadStar(Controls& form);
Real6 DegToRad(Real6 degrees);

}  // namespace rombalux
