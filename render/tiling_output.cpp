#include "render/tiling_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "canvas/output_file.h"
#include "render/command_line.h"
#include "tiling_data/tiling_stats.h"

namespace rombalux {

TilingOutput::TilingOutput(const DataOptions& options)
    : options_(options), graph_(options.Wanted() ? std::make_unique<TilingGraph>() : nullptr) {}

std::optional<OutputFailure> TilingOutput::Write() const {
    if (!graph_) return std::nullopt;
    if (const auto& file = options_.file) {
        const auto write = [&](std::ostream& out) { WriteTilingData(*graph_, options_.format, out); };
        std::optional<std::string> failure;
        if (*file == kStandardOutput) {
            write(std::cout);
            if (!std::cout.flush() || std::fflush(stdout) != 0) failure = std::strerror(errno);
        } else {
            failure = WriteStreamedFile(*file, write);
        }
        if (failure) return OutputFailure{*file, *failure};
    }
    if (options_.stats) {
        const TilingStats stats = StatsOf(*graph_);
        const std::string text = *options_.stats == StatsFormat::Json ? StatsJson(stats) : StatsText(stats);
        if (const auto failure = WriteStandardOutput(text)) return OutputFailure{kStandardOutput, *failure};
    }
    return std::nullopt;
}

}  // namespace rombalux
