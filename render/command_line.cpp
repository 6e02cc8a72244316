#include "render/command_line.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "star/plot_state.h"

namespace rombalux {

namespace {

// The edit fields that take only so many characters of typing.
constexpr std::size_t kPhaseFieldChars = 5;
constexpr std::size_t kComboFieldChars = 20;

// Characters as the user typed them: UTF-8 sequences count once.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void CheckTyped(const char* option, const std::string& text, std::size_t maxChars) {
    if (CharacterCount(text) > maxChars)
        throw UsageError(std::string(option) + ": \"" + text + "\" is longer than the field's " +
                         std::to_string(maxChars) + " characters");
}

// A whole number from 1 to `max` in plain digits, or nothing.
std::optional<int> NumberUpTo(const std::string& text, int max) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > max) return std::nullopt;
    return value;
}

void ParseSize(RenderOptions& options, const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    const auto width = NumberUpTo(text.substr(0, x), kMaxPaintBoxSide);
    const auto height = x == std::string::npos ? std::nullopt : NumberUpTo(text.substr(x + 1), kMaxPaintBoxSide);
    if (!width || !height)
        throw UsageError("--size: \"" + text + "\" is not WxH with whole numbers of pixels from 1 to " +
                         std::to_string(kMaxPaintBoxSide));
    options.width = *width;
    options.height = *height;
}

void ParseLine(RenderOptions& options, const std::string& text) {
    const std::size_t equals = text.find('=');
    const auto index = equals == std::string::npos ? std::nullopt : NumberUpTo(text.substr(0, equals), kMaxVectors);
    if (!index)
        throw UsageError("--line: \"" + text + "\" is not K=TEXT with a line number K from 1 to " +
                         std::to_string(kMaxVectors));
    const std::string line = text.substr(equals + 1);
    CheckTyped("--line", line, kComboFieldChars);
    options.lines.push_back({*index, line});
}

void ParseMode(RenderOptions& options, const std::string& text) {
    if (text == "tiles") options.mode = PlotMode::Tiles;
    else if (text == "grid") options.mode = PlotMode::Grid;
    else throw UsageError("--mode: \"" + text + "\" is neither tiles nor grid");
}

void ParseOutput(RenderOptions& options, const std::string& path) {
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".svg") options.format = OutputFormat::Svg;
    else if (extension == ".png") options.format = OutputFormat::Png;
    else throw UsageError("-o: \"" + path + "\" ends neither in .svg nor in .png");
    options.output = path;
}

struct Option {
    const char* name;
    bool takesValue;
    bool repeatable;
    void (*apply)(RenderOptions&, const std::string&);
};

const Option kOptions[] = {
    {"--nvect", true, false, [](RenderOptions& o, const std::string& v) { o.nvect = v; }},
    {"--phase", true, false,
     [](RenderOptions& o, const std::string& v) {
         CheckTyped("--phase", v, kPhaseFieldChars);
         o.phase = v;
     }},
    {"--random-phases", false, false, [](RenderOptions& o, const std::string&) { o.randomPhases = true; }},
    {"--line", true, true, ParseLine},
    {"--scale", true, false, [](RenderOptions& o, const std::string& v) { o.scale = v; }},
    {"--bw", false, false, [](RenderOptions& o, const std::string&) { o.blackAndWhite = true; }},
    {"--no-center", false, false, [](RenderOptions& o, const std::string&) { o.noCenter = true; }},
    {"--mode", true, false, ParseMode},
    {"--size", true, false, ParseSize},
    {"-o", true, false, ParseOutput},
};

const Option* FindOption(const std::string& name) {
    for (const Option& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args) {
    Command command;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // --name=value as well as --name value; a value may begin with a minus sign.
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (name == "--help") return {Request::Help, {}};
        if (name == "--version") return {Request::Version, {}};

        const Option* option = FindOption(name);
        if (!option) throw UsageError("unknown argument \"" + args[i] + "\"");
        if (!option->repeatable && !given.insert(name).second) throw UsageError(name + " is given twice");
        if (!option->takesValue && value) throw UsageError(name + " takes no value");
        if (option->takesValue && !value) {
            if (i + 1 == args.size()) throw UsageError(name + " needs a value");
            value = args[++i];
        }
        option->apply(command.options, value.value_or(""));
    }
    if (command.options.output.empty()) throw UsageError("no picture to write: give -o FILE.svg or -o FILE.png");
    return command;
}

std::string HelpText() {
    return R"(Usage: rombalux-render [OPTION]... -o FILE

Draws a Rombalux tiling (or the grids of its star) without the window and writes
the picture as SVG or PNG, by the extension of FILE. The options do what a user
would do in the window after it has started, in this order whatever order they
are given in: number of vectors, phase, random phases, vector lines, scale
factor, black and white, centre mark; then one press of the plot button.

  --nvect TEXT       type TEXT into "number of vectors" and leave the field
  --phase TEXT       type TEXT (at most 5 characters) into "grid phases" and
                     leave the field
  --random-phases    tick "random phases"
  --line K=TEXT      pick line K of the vector list and retype it as TEXT (at
                     most 20 characters); may be repeated, applied in order
  --scale TEXT       type TEXT into "scalefactor:"
  --bw               choose "black and white" instead of "color"
  --no-center        untick "show center"
  --mode tiles|grid  press "Plot Tiles" (the default) or "Plot Grid"
  --size WxH         the paint box in pixels (default 1000x800, at most 16384
                     each way)
  -o FILE            the picture to write, FILE.svg or FILE.png
  --help             show this help and stop
  --version          show the version and stop

Exit status: 0 when drawn; 1 when a value of the star is out of range; 2 when a
field is no number or the arithmetic fails; 64 for a command line that cannot
be followed; 73 when the picture cannot be written. The message the window
would show goes to standard error, and no picture is written unless it is drawn.
)";
}

std::string VersionText() { return std::string("rombalux-render ") + ROMBALUX_VERSION + "\n"; }

}  // namespace rombalux
