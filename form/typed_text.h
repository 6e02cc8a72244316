#pragma once
// Texts checked against what the window's fields let a user type (the limits
// are kPhaseFieldChars and kComboFieldChars of form/controls.h).

#include <algorithm>
#include <cstddef>
#include <string>

#include "form/controls.h"

namespace rombalux {

// Characters as the user typed them: UTF-8 sequences count once.
inline std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace rombalux
