#pragma once
// The renderer's command line: what the user asked for, read from the arguments.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/option_table.h"
#include "session/page_options.h"
#include "session/recipe.h"
#include "session/view_texts.h"
#include "numeric/real6.h"
#include "render_run/data_options.h"
#include "tiling/corner_point.h"
#include "tiling/tile_style.h"

namespace rombalux {

// A command line that cannot be followed; what() names the fault.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of -o that writes the SVG to standard output.
inline constexpr const char* kStandardOutput = "-";

enum class PlotMode { Tiles, Grid };  // in the order of --mode's words
enum class OutputFormat { Svg, Png, Pdf };

// The most tiles a --radius may ask for, as estimated before any is computed:
// a poster of this many tiles takes about 20 s and 2 GB.
inline constexpr Extended kMaxPosterTiles = 20'000'000.0L;

using LineEdit = LineRetyped;  // --line K=TEXT

struct RenderOptions {
    std::optional<std::string> linesFile;
    // Once the lines file is loaded: the file's line each vector line is on.
    std::vector<int> linesFileNumbers;
    std::optional<std::string> nvect;
    std::optional<std::string> phase;
    std::optional<std::string> regular;  // --regular N, N in plain digits
    bool randomPhases = false;
    std::vector<LineEdit> lines;
    std::optional<std::string> scale;
    bool blackAndWhite = false;
    bool noCenter = false;
    PlotMode mode = PlotMode::Tiles;
    int width = 1000;
    int height = 800;
    bool sizeGiven = false;  // otherwise a tile plot takes its patch's own size
    std::optional<Extended> radius;
    std::string radiusText;  // as given, for the recipe to read as the same radius again
    Geometry geometry = Geometry::Pixel;
    PlotStyle style = PlotStyle::Fills;
    std::optional<int> dpi;
    // A page in print (session/page_options.h), as read and as given.
    std::optional<PaperSize> page;
    std::string pageText;
    std::optional<Extended> margin;
    std::string marginText;
    std::optional<Extended> bleed;
    std::string bleedText;
    Layers layers = Layers::None;
    std::optional<PictureCrop> crop;  // one rectangle of the picture, drawn alone
    bool verbose = false;
    bool printLines = false;
    std::string output;  // empty: no picture
    OutputFormat format = OutputFormat::Svg;
    DataOptions data;
    TileStyle tileStyle;  // the default: the colour plot as the window draws it
    ViewTexts view;       // --center, --ribbon, --overlay as given
};

enum class Request { Render, Help, Version, Palettes };

struct Command {
    Request request = Request::Render;
    RenderOptions options;
};

// Who gave the words: a user, who types into the window's fields only texts
// that they take as they stand (CheckKept); or a picture's recipe, read as the
// window read it, so that a picture drawn before draws again as it was.
enum class Words { Typed, Recipe };

// The arguments after the program name. Throws UsageError.
Command ParseCommandLine(const std::vector<std::string>& args, Words words = Words::Typed);

std::string HelpText();
std::string VersionText();

}  // namespace rombalux
