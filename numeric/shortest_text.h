#pragma once
// Texts that read back as exactly the value they were written from.

#include <string>

#include "numeric/real6.h"

namespace rombalux {

// The shortest fixed-point text, with a point, that ParseReal reads back as
// the same Real6 in every locale: "2.5" for 2.5, "0.3" for the Real6 nearest
// 0.3. For values from 1e-20 to 1e18.
std::string ShortestText(Real6 value);

}  // namespace rombalux
