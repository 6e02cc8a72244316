#pragma once
// A tile style as the texts of the renderer's options, and back: the texts a
// picture's recipe carries and the renderer's command line reads.

#include <string>

#include "form/style_texts.h"
#include "tiling/tile_style.h"

namespace rombalux {

// The texts that give the style again, shortest first: a named palette by its
// name, any other (one from a file) by its colours, so that a recipe needs no
// file to draw its picture again; nothing for what the default already is.
StyleTexts TextsOf(const TileStyle& style);

// The style of a recipe's texts, as TextsOf writes them; a palette is named or
// listed, never a file. Throws std::invalid_argument naming the option and what
// is wrong with it.
TileStyle RecipeStyle(const StyleTexts& texts);

// A palette's name or its list of colours, #rrggbb,#rrggbb,...; false when the
// text is neither and the style is left as it was.
bool ReadNamedOrListedPalette(TileStyle& style, const std::string& text);
// --color-by shape|orientation and --outline none|WIDTH[,#rrggbb]. Throw
// std::invalid_argument naming the option, the text and what is allowed.
void ReadColorBy(TileStyle& style, const std::string& text);
void ReadOutline(TileStyle& style, const std::string& text);

}  // namespace rombalux
