#pragma once
// A table of text for a person to read: every column as wide as its widest
// cell, text to the left, numbers to the right.

#include <string>
#include <vector>

namespace rombalux {

// rows[0] is the header; a column is right-aligned when rightAligned[c].
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& rightAligned);

}  // namespace rombalux
