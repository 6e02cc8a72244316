#include "render_run/lines_file.h"

#include <string>
#include <vector>

#include "form/star_file.h"

namespace rombalux {

namespace {

std::vector<StarFileLine> VectorLines(const std::string& path) {
    std::string content;
    try {
        content = ReadUserFile(path, kMaxStarFileBytes);
    } catch (const UnreadableFile& error) {
        throw UnreadableFile("cannot read the lines file " + path + ": " + error.what());
    }
    try {
        return NumberedStarFileLines(content);
    } catch (const NotAStar& error) {
        throw UsageError("--lines-file: " + path + " " + error.what());
    }
}

}  // namespace

void LoadLinesFile(RenderOptions& options) {
    const std::vector<StarFileLine> lines = VectorLines(*options.linesFile);
    options.nvect = std::to_string(lines.size());
    std::vector<LineEdit> edits;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        edits.push_back({static_cast<int>(k + 1), lines[k].text});
        options.linesFileNumbers.push_back(lines[k].number);
    }
    edits.insert(edits.end(), options.lines.begin(), options.lines.end());
    options.lines = std::move(edits);
}

}  // namespace rombalux
