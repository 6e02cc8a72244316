#pragma once
// The look of the tiles as the renderer's options write it, one text for each
// of --palette, --color-by and --outline: what a picture's recipe carries of
// its colours. What the texts mean is the tile plot's to read (see
// tiling/tile_style_texts.h); none given is the colour plot as it always was.

#include <optional>
#include <string>

namespace rombalux {

struct StyleTexts {
    std::optional<std::string> palette;
    std::optional<std::string> colorBy;
    std::optional<std::string> outline;

    friend bool operator==(const StyleTexts&, const StyleTexts&) = default;
};

}  // namespace rombalux
