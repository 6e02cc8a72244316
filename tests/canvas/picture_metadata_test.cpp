#include <gtest/gtest.h>

#include <string>

#include "canvas/picture_metadata.h"
#include "canvas/svg_canvas.h"

namespace rombalux {
namespace {

// The smallest PNG header: signature and a 1x1 IHDR chunk, then IEND.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x02\0\0\0\x90wS\xde", 33) +
                         std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);

TEST(PictureMetadata, APictureCarriesItsRecipeAndGivesItBack) {
    const std::string svg = SvgCanvas(4, 3).Document();
    for (const std::string recipe : {"--size 4x3 --mode tiles", "--scale '<&>'\\''\"' --line '1=\xc3\xa9\tx'"}) {
        SCOPED_TRACE(recipe);
        EXPECT_EQ(CarriedRecipe(SvgWithRecipe(svg, recipe)), recipe);
        EXPECT_EQ(CarriedRecipe(PngWithRecipe(kPng, recipe)), recipe);
    }
}

// No recipe, or one that XML and PNG text cannot hold: the picture alone.
TEST(PictureMetadata, WhatCannotBeCarriedLeavesThePictureAlone) {
    const std::string svg = SvgCanvas(4, 3).Document();
    for (const std::string& recipe : {std::string(), std::string("a\x01z"), std::string("\xff\xfe"),
                                     std::string("\xc0\xaf"), std::string("\xed\xa0\x80")}) {
        EXPECT_EQ(SvgWithRecipe(svg, recipe), svg);
        EXPECT_EQ(PngWithRecipe(kPng, recipe), kPng);
    }
    EXPECT_THROW(CarriedRecipe(svg), NoRecipe);
    EXPECT_THROW(CarriedRecipe(kPng), NoRecipe);
}

}  // namespace
}  // namespace rombalux
