#pragma once
// Colours as 32-bit values: red in the lowest byte, then green, then blue.

#include <cstdint>
#include <cstdio>
#include <string>

namespace rombalux {

using Color = std::uint32_t;

constexpr Color RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color{r} | (Color{g} << 8) | (Color{b} << 16);
}
constexpr std::uint8_t RedOf(Color c) { return c & 0xff; }
constexpr std::uint8_t GreenOf(Color c) { return (c >> 8) & 0xff; }
constexpr std::uint8_t BlueOf(Color c) { return (c >> 16) & 0xff; }

inline constexpr Color clBlack = RGB(0, 0, 0);
inline constexpr Color clYellow = RGB(255, 255, 0);
inline constexpr Color clAqua = RGB(0, 255, 255);
inline constexpr Color clRed = RGB(255, 0, 0);
inline constexpr Color clBlue = RGB(0, 0, 255);
inline constexpr Color clFuchsia = RGB(255, 0, 255);
inline constexpr Color clGreen = RGB(0, 128, 0);
inline constexpr Color clLime = RGB(0, 255, 0);
inline constexpr Color clWhite = RGB(255, 255, 255);

// #rrggbb, as SVG and palette files write colours.
inline std::string HexColorText(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

}  // namespace rombalux
