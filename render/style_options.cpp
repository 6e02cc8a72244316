#include "render/style_options.h"

#include <algorithm>
#include <stdexcept>

#include "form/user_file.h"
#include "render/command_line.h"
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

std::vector<Color> ReadPaletteFile(const std::string& path) {
    const std::string fault = "--palette: \"" + path + "\" ";
    std::string content;
    try {
        content = ReadUserFile(path, kMaxPaletteFileBytes);
    } catch (const UnreadableFile& error) {
        throw UsageError(fault + "is neither a palette (" + PaletteNames() + ") nor a readable file: " + error.what());
    }
    if (content.size() > kMaxPaletteFileBytes)
        throw UsageError(fault + "is larger than " + std::to_string(kMaxPaletteFileBytes) +
                         " bytes, too large for a palette file");
    if (!IsText(content))
        throw UsageError(fault + "is not a text file of colours, one #rrggbb a line");
    try {
        return ParsePaletteText(content);
    } catch (const std::invalid_argument& error) {
        throw UsageError(fault + error.what());
    }
}

}  // namespace

void ParsePaletteOption(TileStyle& style, const std::string& text) {
    style.paletteName = text;
    if (const Palette* palette = FindPalette(text)) style.palette = palette->colors;
    else style.palette = ReadPaletteFile(text);
}

void ParseColorByOption(TileStyle& style, const std::string& text) {
    if (text == "shape") style.colorBy = ColorBy::Shape;
    else if (text == "orientation") style.colorBy = ColorBy::Orientation;
    else throw UsageError("--color-by: \"" + text + "\" is neither shape nor orientation");
}

void ParseOutlineOption(TileStyle& style, const std::string& text) {
    if (text == "none") {
        style.outline = Outline{.drawn = false};
        return;
    }
    const std::size_t comma = text.find(',');
    const std::string width = text.substr(0, comma);
    Outline outline;
    const bool digits = !width.empty() && width.size() <= 3 &&
                        std::all_of(width.begin(), width.end(), [](char c) { return c >= '0' && c <= '9'; });
    outline.width = digits ? std::stoi(width) : 0;
    if (outline.width < 1 || outline.width > kMaxOutlineWidth)
        throw UsageError("--outline: \"" + text + "\" is not none or a width of 1 to " +
                         std::to_string(kMaxOutlineWidth) + " pixels, optionally followed by ,#rrggbb");
    if (comma != std::string::npos) {
        const auto color = ParseHexColor(text.substr(comma + 1));
        if (!color) throw UsageError("--outline: \"" + text.substr(comma + 1) + "\" is not a colour #rrggbb");
        outline.color = *color;
    }
    style.outline = outline;
}

std::string PaletteListText() {
    std::string text;
    for (const Palette& palette : NamedPalettes()) {
        std::string line = palette.name;
        line.resize(std::max<std::size_t>(line.size() + 2, 12), ' ');
        line += palette.description;
        for (const Color color : palette.colors) line += " " + HexColorText(color);
        text += line + "\n";
    }
    return text;
}

}  // namespace rombalux
