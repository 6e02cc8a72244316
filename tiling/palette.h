#pragma once
// The colours a tile plot can fill its tiles with: named palettes, and the
// reading of colours a user writes as #rrggbb.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/color.h"

namespace rombalux {

struct Palette {
    std::string name;
    std::string description;
    std::vector<Color> colors;  // the first class (or orientation) takes the first colour
};

// The palette of the colour plot when nobody chooses one.
inline constexpr const char* kDefaultPaletteName = "classic";

// Every named palette, the default first.
const std::vector<Palette>& NamedPalettes();
const Palette* FindPalette(std::string_view name);
// "classic, okabe-ito, ...": for the messages that say what is allowed.
std::string PaletteNames();

// A colour written as #rrggbb (either case), or nothing.
std::optional<Color> ParseHexColor(std::string_view text);

// The largest palette a user may write: more colours than any star has
// orientations would never be seen.
inline constexpr std::size_t kMaxPaletteColors = 1024;

// The colours of a palette written one #rrggbb a line; blank lines are skipped.
// Throws std::invalid_argument naming the first fault and its line.
std::vector<Color> ParsePaletteText(std::string_view text);

// A palette in one word, #rrggbb,#rrggbb,...: how a picture's recipe carries the
// colours of a palette without a name, so that it needs no file to draw again.
std::string ColorListText(const std::vector<Color>& colors);
// The colours of such a word (either case), or nothing when it is not one.
std::optional<std::vector<Color>> ParseColorList(std::string_view text);

}  // namespace rombalux
