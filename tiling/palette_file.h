#pragma once
// A palette file a user names: one #rrggbb a line. Like any file a user names
// it may be anything: huge, binary, a pipe.

#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/color.h"

namespace rombalux {

// The largest palette file read: far more than kMaxPaletteColors lines.
inline constexpr std::size_t kMaxPaletteFileBytes = 64 * 1024;

// A file that was read but holds no palette; what() says why, to follow the
// file's name.
class BadPaletteFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The colours of the file. Throws UnreadableFile (form/user_file.h) when it
// cannot be read, BadPaletteFile when it is too large, not text, or holds
// anything but colours.
std::vector<Color> ReadPaletteFile(const std::string& path);

}  // namespace rombalux
