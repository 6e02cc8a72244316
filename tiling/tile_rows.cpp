#include "tiling/tile_rows.h"

#include "tiling/angle_classes.h"

namespace rombalux {

TileRows::TileRows(std::int32_t first, std::int32_t last) : first_(first), last_(last) {
    const PlotState& ps = plotState;
    classes_ = PairClasses();
    for (int i = 1; i <= ps.Nvect - 1; ++i) {
        for (int j = i + 1; j <= ps.Nvect; ++j) {
            position_[i][j] = static_cast<int>(pairs_.size());
            if (ps.PairCrosses[i][j]) crossing_.push_back({i, j, position_[i][j]});
            pairs_.push_back({i, j, position_[i][j]});
        }
    }
}

void TileRows::BeginPairsUpTo(int end, TileConsumer& consumer) const {
    for (; begun_ < end; ++begun_) {
        const Pair& pair = pairs_[static_cast<std::size_t>(begun_)];
        consumer.BeginPair(pair.i, pair.j);
    }
}

void ProduceRowsInOrder(const TilePlot& plot, const TileRows& rows, std::int64_t begin, std::int64_t end,
                        TileConsumer& consumer) {
    TileWork& work = WorkOf(0);
    ComputeRows(
        rows, begin, end,
        [&](TileRecord& tile, const TileRows::Row& row, std::int32_t kj) {
            return ComputeTileInPlotState(work, plot, row.i, row.j, row.ki, kj, tile);
        },
        [&](const TileRows::Row& row) { rows.BeginPairsUpTo(row.pair + 1, consumer); },
        [&](const TileRecord& tile, const TileRows::Row&) { consumer.Tile(tile); });
}

}  // namespace rombalux
