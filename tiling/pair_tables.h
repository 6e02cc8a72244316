#pragma once

namespace rombalux {

// For every pair of grids of the current star: whether they cross, where their
// lines 0 cross, and how the crossing moves per line of either grid.
void BuildPairTables();

}  // namespace rombalux
