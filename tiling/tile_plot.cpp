#include "tiling/tile_plot.h"

#include "form/center_mark.h"
#include "form/clear_pct.h"
#include "form/plot_state.h"
#include "form/read_star.h"
#include "tiling/angle_classes.h"
#include "tiling/draw_tile.h"
#include "tiling/pair_tables.h"
#include "tiling/tile_producer.h"
#include "tiling/tile_style.h"

namespace rombalux {

namespace {

constexpr Extended kTileScaleFactor = 1.8L;

// Draws each tile as it comes, each pair's tiles filled with the colour the
// style gives it in colour mode and with the brush as it is otherwise.
class TileDrawing : public TileConsumer {
public:
    TileDrawing(Canvas& pct, bool color, const TileStyle& style) : pct_(pct), color_(color), style_(style) {}

    void BeginPair(int i, int j) override {
        if (color_) SetPairBrush(pct_, i, j, style_);
    }
    void Tile(const TileRecord& tile) override { DrawTilePolygon(pct_, tile); }

private:
    Canvas& pct_;
    const bool color_;
    const TileStyle& style_;
};

void DrawCenterMarker(Canvas& pct) {
    pct.SetBrushColor(clRed);
    pct.SetBrushStyle(BrushStyle::Solid);
    DrawCenterDisc(pct, 3);
}

}  // namespace

void PlotTiling(Controls& form, Canvas& pct) {
    PlotState& ps = plotState;
    ReadStar(form);
    if (ps.StarInvalid) {
        form.ShowMessage(kTileSillyMessage);
        return;
    }
    if (form.IsChecked(Check::Color)) BuildAngleClasses();
    TilePlot plot;
    plot.TileRadius = Divide(ps.BaseUnit, ps.ScaleFactor) * Divide(5.0L, ps.Nvect);
    ClearPct(pct);
    plot.TileScale = (ps.ScaleFactor * ps.BaseUnit) * kTileScaleFactor;
    BuildPairTables();
    DrawTiles(form, pct, plot);
}

void DrawTiles(Controls& form, Canvas& pct, const TilePlot& plot) {
    const TileStyle& style = CurrentTileStyle();
    {
        // The outline is the tiles' alone: the centre marker keeps the canvas's pen.
        const OutlinePen outline(pct, style.outline);
        TileDrawing drawing(pct, form.IsChecked(Check::Color), style);
        ProduceTiles(plot, drawing);
    }
    if (form.IsChecked(Check::Center)) DrawCenterMarker(pct);
}

}  // namespace rombalux
