#include "render/poster.h"

#include <cstdio>
#include <string>

#include "form/clear_pct.h"
#include "form/plot_state.h"
#include "numeric/fault.h"
#include "render/session.h"
#include "tiling/line_art.h"
#include "tiling/pair_tables.h"
#include "tiling/tile_plot.h"

namespace rombalux {

namespace {

// A count or a radius in at most six digits, as a message gives it.
std::string Approximately(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, x >= 1.0L && x < 1e15L ? "%.0Lf" : "%.6Lg", x);
    return text;
}

Real6 CheckedRadius(Extended radius) {
    const Extended tiles = EstimatedTileCount(radius);
    if (!(tiles <= kMaxPosterTiles))
        throw UsageError("--radius: a radius of " + Approximately(radius) + " holds about " +
                         Approximately(tiles) + " tiles, more than the " +
                         Approximately(kMaxPosterTiles) + " allowed: give a smaller radius");
    if (!(ExaminedCrossings(radius) <= kExaminedPerTile * kMaxPosterTiles))
        throw UsageError("--radius: a radius of " + Approximately(radius) +
                         " makes the star's nearly parallel grids cross more than " +
                         Approximately(kExaminedPerTile * kMaxPosterTiles) + " times: give a smaller radius");
    return radius;
}

// The plot's report as the error box shows it, or the star's message.
template <typename Plot>
int Reported(ControlValues& form, std::ostream& err, Plot plot) {
    const std::size_t messagesBefore = form.messages.size();
    try {
        if (!plot()) {
            for (std::size_t i = messagesBefore; i < form.messages.size(); ++i) err << form.messages[i] << '\n';
            return kStarInvalid;
        }
    } catch (const Fault& fault) {
        err << ErrorBoxText(fault) << '\n';
        return kPlotFault;
    }
    return kDrawn;
}

}  // namespace

int PlanPoster(const RenderOptions& options, ControlValues& form, PosterPlan& plan, std::ostream& err) {
    return Reported(form, err, [&] {
        if (!ReadTilingStar(form)) return false;
        plan.plot.TileRadius = options.radius ? CheckedRadius(*options.radius) : TileRadiusOf(plotState);
        plan.plot.TileScale = TileScaleOf(plotState);
        BuildPairTables();
        plan.size = options.sizeGiven ? PictureSize{options.width, options.height}
                                      : PatchPictureSize(plan.plot, kPatchMargin);
        return true;
    });
}

int DrawPoster(const RenderOptions& options, ControlValues& form, const PosterPlan& plan, Canvas& pct,
               std::ostream& err, TileConsumer* also) {
    return Reported(form, err, [&] {
        ClearPct(pct);
        if (options.style == PlotStyle::Fills) {
            DrawTiles(form, pct, plan.plot, options.geometry, also);
        } else {
            const LineArtCounts art = PlotLineArt(pct, plan.plot, options.geometry, also);
            if (options.verbose)
                err << "rombalux-render: " << art.polylines << " polylines, " << art.edges << " edges\n";
        }
        plotState.TileMode = true;
        return true;
    });
}

}  // namespace rombalux
