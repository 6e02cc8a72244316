#pragma once
// The renderer's command line: what the user asked for, read from the arguments.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tiling/tile_style.h"

namespace rombalux {

// A command line that cannot be followed; what() names the fault.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxPaintBoxSide = 16384;
// The name of -o that writes the SVG to standard output.
inline constexpr const char* kStandardOutput = "-";

enum class PlotMode { Tiles, Grid };
enum class OutputFormat { Svg, Png };

// A vector-list line replaced as a user would: picked, retyped, left.
struct LineEdit {
    int index = 0;
    std::string text;
};

struct RenderOptions {
    std::optional<std::string> linesFile;
    std::optional<std::string> nvect;
    std::optional<std::string> phase;
    bool randomPhases = false;
    std::vector<LineEdit> lines;
    std::optional<std::string> scale;
    bool blackAndWhite = false;
    bool noCenter = false;
    PlotMode mode = PlotMode::Tiles;
    int width = 1000;
    int height = 800;
    bool printLines = false;
    std::string output;  // empty: no picture
    OutputFormat format = OutputFormat::Svg;
    TileStyle style;  // the default: the colour plot as the window draws it
};

enum class Request { Render, Help, Version, Palettes };

struct Command {
    Request request = Request::Render;
    RenderOptions options;
};

// The arguments after the program name. Throws UsageError.
Command ParseCommandLine(const std::vector<std::string>& args);

std::string HelpText();
std::string VersionText();

}  // namespace rombalux
