#pragma once
// Pictures compared by their drawing: two recipes may draw the same picture.

#include <string>

namespace rombalux {

// An SVG without the recipe it carries: the drawing alone.
inline std::string WithoutRecipe(const std::string& svg) {
    const std::size_t start = svg.find("<metadata");
    const std::string close = "</metadata>\n";
    const std::size_t end = svg.find(close, start);
    if (start == std::string::npos || end == std::string::npos) return svg;
    return svg.substr(0, start) + svg.substr(end + close.size());
}

}  // namespace rombalux
