#include "form/recipe_drawing.h"

#include <cstdint>

#include "form/control_values.h"
#include "form/plot_handlers.h"
#include "form/plot_state.h"
#include "form/vector_list.h"
#include "numeric/fault.h"
#include "numeric/random.h"

namespace rombalux {

namespace {

// Puts the program's state back when the drawing is over, however it ends.
class KeptState {
public:
    KeptState() : plot_(plotState), random_(RandomState) {
        plotState = PlotState{};
        RandomState = 0;
    }
    ~KeptState() {
        plotState = plot_;
        RandomState = random_;
    }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    const PlotState plot_;
    const std::uint32_t random_;
};

}  // namespace

std::optional<std::vector<CanvasOp>> RecipeDrawing(const Recipe& recipe) {
    try {
        ParseRecipe(RecipeText(recipe));  // every check of the renderer's command line
    } catch (const NotARecipe&) {
        return std::nullopt;
    }
    const KeptState kept;
    ControlValues form;
    FormCreate(form);
    if (LineBeyondStar(recipe.edits, form.Text(Edit::Nvect))) return std::nullopt;
    // A fault in an edit is reported and the session goes on, as in the renderer.
    MakeEdits(recipe.edits, form, [&](void (*handler)(Controls&)) {
        try {
            handler(form);
        } catch (const Fault&) {
        }
    });
    const std::size_t messagesBefore = form.messages.size();
    RecordingCanvas pct(recipe.width, recipe.height);
    try {
        if (recipe.tiles) btnPlotTClick(form, pct);
        else btnPlotGClick(form, pct);
    } catch (const Fault&) {
        return std::nullopt;
    }
    if (form.messages.size() != messagesBefore) return std::nullopt;
    return std::move(pct.ops);
}

}  // namespace rombalux
