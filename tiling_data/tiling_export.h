#pragma once
// The tiling graph written out for other programs: JSON, or CSV in sections.

#include <ostream>

#include "tiling_data/tiling_graph.h"

namespace rombalux {

enum class DataFormat { Json, Csv };

// One element a line, written as it goes, so that no second copy of a large
// tiling is ever held in memory.
void WriteTilingData(const TilingGraph& graph, DataFormat format, std::ostream& out);

}  // namespace rombalux
