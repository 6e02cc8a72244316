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
#include "tiling/tile_producer.h"

namespace rombalux {

namespace {

// Grids almost parallel make a plot look at many crossings for few tiles;
// this many per tile of the limit still takes only seconds.
constexpr Extended kExaminedPerTile = 10.0L;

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

namespace {

// Line art and the tiling's data from one run of the tiles.
class BothConsumers : public TileConsumer {
public:
    BothConsumers(TileConsumer& first, TileConsumer& second) : first_(first), second_(second) {}
    void BeginPair(int i, int j) override {
        first_.BeginPair(i, j);
        second_.BeginPair(i, j);
    }
    void Tile(const TileRecord& tile) override {
        first_.Tile(tile);
        second_.Tile(tile);
    }

private:
    TileConsumer& first_;
    TileConsumer& second_;
};

}  // namespace

int DrawPoster(const RenderOptions& options, ControlValues& form, const PosterPlan& plan, Canvas& pct,
               std::ostream& err, TileConsumer* also) {
    return Reported(form, err, [&] {
        ClearPct(pct);
        if (options.style == PlotStyle::Fills) {
            DrawTiles(form, pct, plan.plot, options.geometry, also);
        } else {
            LineArt art(plotState.Nvect);
            if (also == nullptr) {
                ProduceTiles(plan.plot, art);
            } else {
                BothConsumers both(art, *also);
                ProduceTiles(plan.plot, both);
            }
            const auto paths = DrawLineArt(pct, art, plan.plot, options.geometry);
            if (options.verbose)
                err << "rombalux-render: " << paths << " polylines, " << art.EdgeCount() << " edges\n";
        }
        plotState.TileMode = true;
        return true;
    });
}

}  // namespace rombalux
