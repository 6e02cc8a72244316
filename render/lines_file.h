#pragma once
// A star kept in a file, one vector a line in the vector list's own format.

#include <stdexcept>

#include "render/command_line.h"

namespace rombalux {

// A lines file that cannot be read at all; what() names the file and why.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns the file of --lines-file into what a user would do: its number of
// vector lines typed as the number of vectors, then each line retyped into its
// place before the edits of --line. Throws UnreadableFile, or UsageError for a
// file that does not hold a star.
void LoadLinesFile(RenderOptions& options);

}  // namespace rombalux
