#pragma once
// The tiles of a plot, computed one crossing after the other.

#include "tiling/tile_record.h"

namespace rombalux {

// The tile of the crossing of line ki of grid i with line kj of grid j, for
// 1 <= i < j <= Nvect with PairCrosses[i][j], from the pair tables, the star,
// and the plot centre: false, with CornerIndex and `tile` untouched, when the
// crossing lies on or beyond the disc; otherwise the tile, with the index
// vectors of its corners left in CornerIndex. `tile.angleClass` is left alone.
bool ComputeTile(const TilePlot& plot, int i, int j, std::int32_t ki, std::int32_t kj, TileRecord& tile);

// Every tile of the plot to the consumer, in drawing order: pairs (1, 2),
// (1, 3), ..., (Nvect - 1, Nvect); within a pair, ki from -K to K and for each
// ki, kj from -K to K, where K is the tile radius rounded, halves to even.
// Expects the pair tables built for the star.
void ProduceTiles(const TilePlot& plot, TileConsumer& consumer);

}  // namespace rombalux
