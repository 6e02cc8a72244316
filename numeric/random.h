#pragma once
// The generator of random grid phases. It is never seeded: every run of the
// program draws the same sequence, so a picture can be made again.

#include <cstdint>

#include "numeric/real6.h"

namespace rombalux {

extern std::uint32_t RandomState;

// The next value in [0, 1), a whole multiple of 2^-32.
Extended NextRandom();

}  // namespace rombalux
