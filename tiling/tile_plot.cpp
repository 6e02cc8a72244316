#include "tiling/tile_plot.h"

#include "form/center_mark.h"
#include "form/clear_pct.h"
#include "form/plot_state.h"
#include "form/read_star.h"
#include "tiling/angle_classes.h"
#include "tiling/pair_tables.h"

namespace rombalux {

namespace {

constexpr Extended kTileScaleFactor = 1.8L;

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
    const PlotState& ps = plotState;
    const std::int32_t K = RoundInt(plot.TileRadius);
    const std::int32_t first = NegInt(K);
    const bool color = form.IsChecked(Check::Color);
    for (int i = 1; i <= ps.Nvect - 1; ++i) {
        for (int j = i + 1; j <= ps.Nvect; ++j) {
            if (color) SetPairBrush(pct, i, j);
            if (!ps.PairCrosses[i][j]) continue;
            for (std::int32_t ki = first; ki <= K; ++ki)
                for (std::int32_t kj = first; kj <= K; ++kj) DrawTile(pct, plot, i, j, ki, kj);
        }
    }
    if (form.IsChecked(Check::Center)) DrawCenterMarker(pct);
}

}  // namespace rombalux
