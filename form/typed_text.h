#pragma once
// What the window's text fields let a user type.

#include <algorithm>
#include <cstddef>
#include <string>

namespace rombalux {

inline constexpr std::size_t kPhaseFieldChars = 5;
inline constexpr std::size_t kComboFieldChars = 20;

// Characters as the user typed them: UTF-8 sequences count once.
inline std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace rombalux
