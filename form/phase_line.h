#pragma once
// A vector line that keeps a phase drawn at random, so that the tiling it
// belongs to can be drawn again without random phases.

#include <string>

#include "numeric/real6.h"

namespace rombalux {

// The line with `phase` in place of its phase field, within the 20 characters
// a user can type: the number, length and angle as the shortest texts of the
// values they give, no spaces, and the phase with as many decimals as fit
// ("3;1;144;.2836578925"). Where the phase needs more, it is rounded: the
// caller checks that the line still draws the same. The line must be one that
// a plot has read.
std::string LineWithPhase(const std::string& line, Real6 phase);

}  // namespace rombalux
