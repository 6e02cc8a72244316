#pragma once
// The recipe of a picture: the rombalux-render options that draw it again. The
// window copies it as a command, and every picture file carries it.
//
// Its text is the options as words of a POSIX shell, in one order, every text
// of a user in single quotes:
//   --size 1000x800 --mode tiles --bw --scale '2.5' --nvect '5' --line '2=2; 1.3; 80; 0.25'
// and last the colours chosen, when they are not the default, each value bare
// when it is a plain word:
//   --palette okabe-ito --color-by orientation --outline '2,#ffffff'
// Read back, only text written so is accepted: anything else is not a recipe
// of this program, so that drawing it again gives the very same bytes.

#include <stdexcept>
#include <string>
#include <vector>

#include "form/style_texts.h"
#include "form/user_edits.h"

namespace rombalux {

// The largest paint box side the renderer draws.
inline constexpr int kMaxPaintBoxSide = 16384;
// Far longer than any recipe of 20 lines; a longer text is not one.
inline constexpr std::size_t kMaxRecipeBytes = 1 << 16;

struct Recipe {
    int width = 1000;
    int height = 800;
    bool tiles = true;  // Plot Tiles pressed, else Plot Grid
    UserEdits edits;
    StyleTexts style;

    friend bool operator==(const Recipe&, const Recipe&) = default;
};

// A recipe text that cannot be read; what() says why.
class NotARecipe : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options, each word apart, as the renderer's command line takes them.
std::vector<std::string> RecipeArguments(const Recipe& recipe);
std::string RecipeText(const Recipe& recipe);
// Throws NotARecipe for text this program did not write, and for options the
// renderer's command line would refuse. The texts of the colours are taken as
// they are written: what they name is read by RecipeStyle
// (tiling/tile_style_texts.h), which refuses any this program does not write.
Recipe ParseRecipe(const std::string& text);

// One word for a POSIX shell: the text in single quotes, each ' in it written
// as '\'' . Nothing inside single quotes is special to the shell.
std::string ShellQuoted(const std::string& text);

}  // namespace rombalux
