#pragma once
// What --data and --stats take from the plot, and their writing afterwards.

#include <memory>
#include <optional>
#include <string>

#include "render/data_options.h"
#include "tiling_data/tiling_graph.h"

namespace rombalux {

struct OutputFailure {
    std::string target;  // a path, or kStandardOutput
    std::string why;
};

class TilingOutput {
public:
    explicit TilingOutput(const DataOptions& options);

    // What the plot hands its tiles to; nullptr when no data is wanted.
    TileConsumer* Tiles() { return graph_.get(); }
    // The data file, then the statistics: nothing when all is written.
    std::optional<OutputFailure> Write() const;

private:
    const DataOptions& options_;
    std::unique_ptr<TilingGraph> graph_;
};

}  // namespace rombalux
