// rombalux-render: the plots of the window without the window, written as SVG or PNG.

#include <iostream>
#include <string>
#include <vector>

#include "canvas/painter_canvas.h"
#include "canvas/svg_canvas.h"
#include "render/command_line.h"
#include "render/output_file.h"
#include "render/session.h"

namespace {

using namespace rombalux;

constexpr int kUsage = 64;        // EX_USAGE
constexpr int kCannotWrite = 73;  // EX_CANTCREAT

// The session on a paint box of type PaintBox; `write` writes what it received.
template <typename PaintBox, typename Write>
int RenderOn(const RenderOptions& options, Write write) {
    ControlValues form;
    PaintBox pct(options.width, options.height);
    const int status = RunSession(options, form, pct, std::cerr);
    if (status != kDrawn) return status;
    if (const auto failure = write(pct)) {
        std::cerr << "rombalux-render: cannot write " << options.output << ": " << *failure << '\n';
        return kCannotWrite;
    }
    return kDrawn;
}

int Render(const RenderOptions& options) {
    if (options.format == OutputFormat::Svg)
        return RenderOn<SvgCanvas>(options, [&](const SvgCanvas& pct) { return WriteTextFile(options.output, pct.Document()); });
    return RenderOn<PainterCanvas>(options, [&](const PainterCanvas& pct) { return WritePngFile(options.output, pct.Image()); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Command command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (command.request) {
            case Request::Help: std::cout << HelpText(); return 0;
            case Request::Version: std::cout << VersionText(); return 0;
            case Request::Render: return Render(command.options);
        }
    } catch (const UsageError& error) {
        std::cerr << "rombalux-render: " << error.what() << " (see rombalux-render --help)\n";
        return kUsage;
    }
    return 0;
}
