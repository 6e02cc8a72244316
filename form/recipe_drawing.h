#pragma once
// A recipe drawn as the renderer draws it, to tell whether it draws a picture
// again.

#include <optional>
#include <vector>

#include "canvas/recording_canvas.h"
#include "form/recipe.h"

namespace rombalux {

// The operations the renderer draws for the recipe, from a program just
// started; nothing when the renderer would refuse the recipe or draw no whole
// picture. The program's own state (the plot state, the random generator) is
// left as it was. Tiles are drawn in the current tile style: the caller sets
// the one the recipe's colours name.
std::optional<std::vector<CanvasOp>> RecipeDrawing(const Recipe& recipe);

}  // namespace rombalux
