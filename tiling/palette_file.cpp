#include "tiling/palette_file.h"

#include <algorithm>

#include "form/user_file.h"
#include "tiling/palette.h"

namespace rombalux {

namespace {

// Text is printable ASCII and line ends; anything else is not a palette file
// and is refused before a byte of it is quoted in a message.
bool IsText(const std::string& content) {
    return std::all_of(content.begin(), content.end(), [](char c) {
        return c == '\n' || c == '\r' || c == '\t' || (c >= ' ' && c <= '~');
    });
}

}  // namespace

std::vector<Color> ReadPaletteFile(const std::string& path) {
    const std::string content = ReadUserFile(path, kMaxPaletteFileBytes);
    if (content.size() > kMaxPaletteFileBytes)
        throw BadPaletteFile("is larger than " + std::to_string(kMaxPaletteFileBytes) +
                             " bytes, too large for a palette file");
    if (!IsText(content)) throw BadPaletteFile("is not a text file of colours, one #rrggbb a line");
    try {
        return ParsePaletteText(content);
    } catch (const std::invalid_argument& error) {
        throw BadPaletteFile(error.what());
    }
}

}  // namespace rombalux
