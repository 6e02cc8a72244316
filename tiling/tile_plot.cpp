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
// style gives it in colour mode and with the brush as it is otherwise; `also`
// sees the same pairs and tiles, so data taken from a plot is the picture's.
class TileDrawing : public TileConsumer {
public:
    TileDrawing(Canvas& pct, bool color, const TileStyle& style, const TilePlot& plot, Geometry geometry,
                TileConsumer* also)
        : pct_(pct), color_(color), style_(style), plot_(plot), geometry_(geometry), also_(also) {}

    void BeginPair(int i, int j) override {
        if (color_) SetPairBrush(pct_, i, j, style_);
        if (also_) also_->BeginPair(i, j);
    }
    void Tile(const TileRecord& tile) override {
        if (geometry_ == Geometry::Pixel) {
            DrawTilePolygon(pct_, tile);
        } else {
            FinePoint polygon[5];
            for (int c = 0; c < 4; ++c) polygon[c] = CornerPoint(plot_, tile.sums[c], tile.corners[c], geometry_);
            polygon[4] = polygon[0];
            pct_.FinePolygon(polygon, 5);
        }
        if (also_) also_->Tile(tile);
    }

private:
    Canvas& pct_;
    const bool color_;
    const TileStyle& style_;
    const TilePlot& plot_;
    const Geometry geometry_;
    TileConsumer* const also_;
};

void DrawCenterMarker(Canvas& pct) {
    pct.SetBrushColor(clRed);
    pct.SetBrushStyle(BrushStyle::Solid);
    DrawCenterDisc(pct, 3);
}

}  // namespace

bool ReadTilingStar(Controls& form) {
    ReadStar(form);
    if (plotState.StarInvalid) {
        form.ShowMessage(kTileSillyMessage);
        return false;
    }
    if (form.IsChecked(Check::Color)) BuildAngleClasses();
    return true;
}

Real6 TileRadiusOf(const PlotState& ps) { return Divide(ps.BaseUnit, ps.ScaleFactor) * Divide(5.0L, ps.Nvect); }

Real6 TileScaleOf(const PlotState& ps) { return (ps.ScaleFactor * ps.BaseUnit) * kTileScaleFactor; }

void PlotTiling(Controls& form, Canvas& pct, TileConsumer* also) {
    if (!ReadTilingStar(form)) return;
    TilePlot plot;
    plot.TileRadius = TileRadiusOf(plotState);
    ClearPct(pct);
    plot.TileScale = TileScaleOf(plotState);
    BuildPairTables();
    DrawTiles(form, pct, plot, Geometry::Pixel, also);
}

void DrawTiles(Controls& form, Canvas& pct, const TilePlot& plot, Geometry geometry, TileConsumer* also) {
    const TileStyle& style = CurrentTileStyle();
    {
        // The outline is the tiles' alone: the centre marker keeps the canvas's pen.
        const OutlinePen outline(pct, style.outline);
        TileDrawing drawing(pct, form.IsChecked(Check::Color), style, plot, geometry, also);
        ProduceTiles(plot, drawing);
    }
    if (form.IsChecked(Check::Center)) DrawCenterMarker(pct);
}

}  // namespace rombalux
