#pragma once
// One tile from its crossing: the arithmetic of the tile producer, for one
// thread at a time or for several side by side.

#include <cstdint>

#include "tiling/tile_memo.h"
#include "tiling/tile_record.h"

namespace rombalux {

// The memo of the plot, one for all threads.
TileMemo& SharedTileMemo();

// What one thread computing tiles keeps from tile to tile.
struct TileWork {
    TileMemo::Lookup lookup;
};

// Worker w's, kept from plot to plot: worker 0 is the calling thread, which
// alone computes tiles in the plot state.
TileWork& WorkOf(int worker);

// The tile of the crossing of line ki of grid i with line kj of grid j, as
// ComputeTile describes it, with the shared memo following the plot: false,
// and `tile` untouched, when the crossing lies on or beyond the disc.
// InPlotState also leaves the index vectors of the corners in the plot
// state's CornerIndex as soon as they are known (and, when a strip number
// faults, those of the grids before it); Aside leaves the plot state alone.
bool ComputeTileInPlotState(TileWork& work, const TilePlot& plot, int i, int j, std::int32_t ki, std::int32_t kj,
                            TileRecord& tile);
bool ComputeTileAside(TileWork& work, const TilePlot& plot, int i, int j, std::int32_t ki, std::int32_t kj,
                      TileRecord& tile);

// Writes the index vectors of the tile's four corners into the plot state's
// CornerIndex, grids 1 to lastGrid.
void LeaveIndexVectors(const TileRecord& tile, int lastGrid);

}  // namespace rombalux
