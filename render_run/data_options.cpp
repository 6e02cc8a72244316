#include "render_run/data_options.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "render_run/command_line.h"

namespace rombalux {

void ParseDataFile(RenderOptions& options, const std::string& path) {
    DataOptions& data = options.data;
    data.file = path;
    if (path == kStandardOutput) data.format = DataFormat::Json;
    else if (path.ends_with(".json")) data.format = DataFormat::Json;
    else if (path.ends_with(".csv")) data.format = DataFormat::Csv;
    else throw UsageError("--data: \"" + path + "\" ends neither in .json nor in .csv, and is not - (JSON to standard output)");
}

void ParseDiffraction(RenderOptions& options, const std::string& path) {
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png") throw UsageError("--diffraction: \"" + path + "\" does not end in .png");
    options.data.diffraction = path;
}

void ParseStats(RenderOptions& options, const std::string& format) {
    if (format.empty()) options.data.stats = StatsFormat::Text;
    else if (format == "json") options.data.stats = StatsFormat::Json;
    else throw UsageError("--stats: \"" + format + "\" is not json; give --stats for a table or --stats=json");
}

namespace {

// Whether two names reach one file: the same text, or the same file once
// the dots and links of what exists of them are resolved ("./d.png" and
// "d.png", a link and its file, two hard links). Each output would be
// written and the later one kept, while the run said both were.
bool NameOneFile(const std::string& one, const std::string& other) {
    namespace fs = std::filesystem;
    if (one == other) return true;
    std::error_code error;
    if (fs::equivalent(one, other, error)) return true;
    const fs::path left = fs::weakly_canonical(fs::absolute(one, error), error);
    if (error) return false;
    const fs::path right = fs::weakly_canonical(fs::absolute(other, error), error);
    return !error && left == right;
}

}  // namespace

// Standard output takes one text only, and the grid plot has no tiles.
void CheckDataTogether(const RenderOptions& options) {
    const DataOptions& data = options.data;
    if (!data.Wanted()) return;
    if (data.vertexAnalysis && !data.file)
        throw UsageError("--vertex-analysis adds to the vertices of --data: give --data FILE too");
    if (options.mode == PlotMode::Grid) {
        const char* asked = data.file ? "--data" : data.stats ? "--stats" : data.diffraction ? "--diffraction" : "--view internal";
        throw UsageError(std::string(asked) + " needs the tiles: leave out --mode grid");
    }
    if (data.view == View::Internal && options.output.empty())
        throw UsageError("--view internal is the picture of -o: give -o FILE.svg, FILE.png or FILE.pdf");
    if (data.view == View::Internal && options.style == PlotStyle::Lines)
        throw UsageError("--view internal draws the vertices as points, not line art: leave out --style lines");
    const int writers = (options.output == kStandardOutput) + options.printLines + (data.file == kStandardOutput) +
                        data.stats.has_value();
    if (writers > 1)
        throw UsageError("only one of -o -, --print-lines, --data - and --stats can write to standard output");
    const auto named = [](const std::optional<std::string>& path) { return path && *path != kStandardOutput; };
    const bool toOutput = !options.output.empty() && options.output != kStandardOutput;
    if (named(data.file) && toOutput && NameOneFile(*data.file, options.output))
        throw UsageError("--data and -o both name " + options.output + ": give two files");
    if (data.diffraction) {
        const bool withOutput = toOutput && NameOneFile(*data.diffraction, options.output);
        if (withOutput || (named(data.file) && NameOneFile(*data.diffraction, *data.file)))
            throw UsageError("--diffraction and " + std::string(withOutput ? "-o" : "--data") + " both name " +
                             *data.diffraction + ": give two files");
    }
}

}  // namespace rombalux
