// rombalux-render: the plots of the window without the window, written as SVG or PNG.

#include <iostream>
#include <string>
#include <vector>

#include "canvas/output_file.h"
#include "canvas/painter_canvas.h"
#include "canvas/svg_canvas.h"
#include "render/command_line.h"
#include "render/lines_file.h"
#include "render/session.h"
#include "render/style_options.h"

namespace {

using namespace rombalux;

constexpr int kUsage = 64;        // EX_USAGE
constexpr int kNoInput = 66;      // EX_NOINPUT
constexpr int kCannotWrite = 73;  // EX_CANTCREAT

int CannotWrite(const std::string& output, const std::string& why) {
    std::cerr << "rombalux-render: cannot write " << (output == kStandardOutput ? "standard output" : output) << ": "
              << why << '\n';
    return kCannotWrite;
}

// A large PNG may not fit in memory; its canvas then has no image to draw on.
bool HasPicture(const SvgCanvas&) { return true; }
bool HasPicture(const PainterCanvas& pct) { return !pct.Image().isNull(); }

// The plot on a paint box of type PaintBox; `write` writes what it received.
template <typename PaintBox, typename Write>
int DrawOn(const RenderOptions& options, ControlValues& form, Write write) {
    PaintBox pct(options.width, options.height);
    if (!HasPicture(pct))
        return CannotWrite(options.output, "not enough memory for a picture of " + std::to_string(options.width) +
                                               "x" + std::to_string(options.height) + " pixels");
    const int status = PressPlot(options.mode, form, pct, std::cerr);
    if (status != kDrawn) return status;
    if (const auto failure = write(pct)) return CannotWrite(options.output, *failure);
    return kDrawn;
}

int Draw(const RenderOptions& options, ControlValues& form) {
    if (options.format == OutputFormat::Png)
        return DrawOn<PainterCanvas>(
            options, form, [&](const PainterCanvas& pct) { return WritePngFile(options.output, pct.Image()); });
    return DrawOn<SvgCanvas>(options, form, [&](const SvgCanvas& pct) {
        return options.output == kStandardOutput ? WriteStandardOutput(pct.Document())
                                                 : WriteTextFile(options.output, pct.Document());
    });
}

int Render(const RenderOptions& options) {
    ControlValues form;
    EditControls(options, form, std::cerr);
    if (options.printLines) {
        if (const auto failure = WriteStandardOutput(VectorListText(form)))
            return CannotWrite(kStandardOutput, *failure);
    }
    if (options.output.empty()) return kDrawn;
    return Draw(options, form);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Command command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (command.request) {
            case Request::Help: std::cout << HelpText(); return 0;
            case Request::Version: std::cout << VersionText(); return 0;
            case Request::Palettes: std::cout << PaletteListText(); return 0;
            case Request::Render:
                if (command.options.linesFile) LoadLinesFile(command.options);
                return Render(command.options);
        }
    } catch (const UsageError& error) {
        std::cerr << "rombalux-render: " << error.what() << " (see rombalux-render --help)\n";
        return kUsage;
    } catch (const UnreadableFile& error) {
        std::cerr << "rombalux-render: " << error.what() << '\n';
        return kNoInput;
    }
    return 0;
}
