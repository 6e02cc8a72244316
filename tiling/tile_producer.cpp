#include "tiling/tile_producer.h"

#include "tiling/parallel_tiles.h"
#include "tiling/tile_compute.h"
#include "tiling/tile_rows.h"
#include "tiling/worker_pool.h"

namespace rombalux {

namespace {

// Below this many line pairs a plot is done before other threads would have
// started on it.
constexpr std::int64_t kParallelLinePairs = 16384;

}  // namespace

bool ComputeTile(const TilePlot& plot, int i, int j, std::int32_t ki, std::int32_t kj, TileRecord& tile) {
    SharedTileMemo().Follow(plot);
    return ComputeTileInPlotState(WorkOf(0), plot, i, j, ki, kj, tile);
}

void ProduceTiles(const TilePlot& plot, TileConsumer& consumer) {
    SharedTileMemo().Follow(plot);
    const std::int32_t K = RoundInt(plot.TileRadius);
    const std::int32_t first = NegInt(K);
    const TileRows rows(first, K);
    if (WorkerPool::Shared().Count() > 1 && rows.LinePairs() >= kParallelLinePairs)
        ProduceInParallel(plot, rows, consumer);
    else
        ProduceRowsInOrder(plot, rows, 0, rows.Count(), consumer);
    rows.BeginPairsUpTo(rows.PairCount(), consumer);
}

}  // namespace rombalux
