// The colours in a recipe: written last, only when chosen, each value bare
// when the shell takes it as it stands; read back only as written.

#include "form/recipe.h"

#include <gtest/gtest.h>

namespace rombalux {
namespace {

Recipe WithColours(StyleTexts style) {
    Recipe recipe;
    recipe.width = 120;
    recipe.height = 90;
    recipe.edits.scale = "1.5";
    recipe.style = std::move(style);
    return recipe;
}

TEST(Recipe, ColoursAreWrittenLastAndReadBack) {
    const struct {
        StyleTexts style;
        const char* text;
    } cases[] = {
        {{}, "--size 120x90 --mode tiles --scale '1.5'"},
        {{"okabe-ito", "orientation", "none"},
         "--size 120x90 --mode tiles --scale '1.5' --palette okabe-ito --color-by orientation --outline none"},
        {{"#112233,#aabbcc", {}, "2,#ffffff"},
         "--size 120x90 --mode tiles --scale '1.5' --palette '#112233,#aabbcc' --outline '2,#ffffff'"},
        {{{}, {}, "3"}, "--size 120x90 --mode tiles --scale '1.5' --outline 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Recipe recipe = WithColours(c.style);
        EXPECT_EQ(RecipeText(recipe), c.text);
        EXPECT_EQ(ParseRecipe(c.text), recipe);
    }
}

TEST(Recipe, ColoursNotWrittenAsThisProgramWritesThemAreRefused) {
    for (const char* text : {
             "--size 120x90 --mode tiles --outline none --palette okabe-ito",  // out of order
             "--size 120x90 --mode tiles --palette 'okabe-ito'",               // quoted, though bare
             "--size 120x90 --mode tiles --color-by",                          // no value
             "--size 120x90 --mode tiles --palette relief --palette relief",   // twice
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseRecipe(text), NotARecipe);
    }
}

}  // namespace
}  // namespace rombalux
