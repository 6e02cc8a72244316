#pragma once
// A plot's tiles computed on every worker of the pool and handed on in
// drawing order on the calling thread.

#include "tiling/tile_rows.h"

namespace rombalux {

// Every tile of `rows` to the consumer, as ProduceRowsInOrder would hand them
// on from the first row to the last, to the last bit and with the same plot
// state at every tile, also where a fault ends the plot.
void ProduceInParallel(const TilePlot& plot, const TileRows& rows, TileConsumer& consumer);

}  // namespace rombalux
