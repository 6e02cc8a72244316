// rombalux-render: the plots of the window without the window, written as SVG or PNG.

#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/output_file.h"
#include "canvas/painter_canvas.h"
#include "canvas/pdf_canvas.h"
#include "canvas/picture_metadata.h"
#include "canvas/svg_canvas.h"
#include "render/command_line.h"
#include "render/lines_file.h"
#include "render/no_picture_canvas.h"
#include "render/poster.h"
#include "render/replay.h"
#include "render/session.h"
#include "render/style_options.h"
#include "render/tiling_output.h"

namespace {

using namespace rombalux;

constexpr int kUsage = 64;        // EX_USAGE
constexpr int kDataError = 65;    // EX_DATAERR
constexpr int kNoInput = 66;      // EX_NOINPUT
constexpr int kCannotWrite = 73;  // EX_CANTCREAT

int CannotWrite(const std::string& output, const std::string& why) {
    std::cerr << "rombalux-render: cannot write " << (output == kStandardOutput ? "standard output" : output) << ": "
              << why << '\n';
    return kCannotWrite;
}

// The PNG's resolution field says how large a pixel is printed; without --dpi
// it stays as Qt writes it.
QImage WithDpi(QImage image, std::optional<int> dpi) {
    if (!dpi) return image;
    const int perMetre = static_cast<int>(std::lround(*dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image;
}

// The plot on `pct`, handing the tiles to the tiling's data as they are drawn;
// `write` writes what the box received, then the data is written.
template <typename Plot, typename Write>
int DrawOn(const RenderOptions& options, Canvas& pct, Plot plot, Write write) {
    TilingOutput data(options.data);
    const int status = plot(pct, data.Tiles());
    if (status != kDrawn) return status;
    if (const auto failure = write()) return CannotWrite(options.output, *failure);
    if (const auto failure = data.Write()) return CannotWrite(failure->target, failure->why);
    return kDrawn;
}

// The picture carries the recipe that drew it, when the window's options
// draw it: those of posters (radius, geometry, style, dpi) and of colours
// (palette, colour by, outline) are not part of a recipe yet, and such a
// picture carries none rather than one that draws another picture.
template <typename Plot>
int DrawPicture(const RenderOptions& options, PictureSize size, Plot plot) {
    const bool windowOptions = !options.radius && options.geometry == Geometry::Pixel &&
                               options.style == PlotStyle::Fills && !options.dpi && options.tileStyle.IsDefault();
    Recipe drawn = RecipeOf(options);
    drawn.width = size.width;  // the patch's own size, when no --size was given
    drawn.height = size.height;
    const std::string recipe = windowOptions ? RecipeText(drawn) : std::string();
    if (options.output.empty()) {
        NoPictureCanvas pct(size.width, size.height);
        return DrawOn(options, pct, plot, [] { return std::optional<std::string>(); });
    }
    if (options.format == OutputFormat::Png) {
        PainterCanvas pct(size.width, size.height);
        // A large PNG may not fit in memory; its canvas then has no image to draw on.
        if (pct.Image().isNull())
            return CannotWrite(options.output, "not enough memory for a picture of " + std::to_string(size.width) +
                                                   "x" + std::to_string(size.height) + " pixels");
        return DrawOn(options, pct, plot, [&] {
            return WritePngFile(options.output, WithDpi(pct.Image(), options.dpi), recipe);
        });
    }
    if (options.format == OutputFormat::Pdf) {
        PdfCanvas pct(size.width, size.height, options.dpi.value_or(kDefaultDpi));
        return DrawOn(options, pct, plot, [&] {
            const QByteArray& pdf = pct.Document();
            return WriteTextFile(options.output, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        });
    }
    // A poster's SVG goes out as it is drawn, and its target takes it once it is whole.
    WholeOutput output(options.output == kStandardOutput ? std::nullopt : std::optional(options.output));
    SvgCanvas pct(size.width, size.height, output.Stream(), SvgRecipeLines(recipe));
    return DrawOn(options, pct, plot, [&] {
        pct.Close();
        return output.Commit();
    });
}

int Draw(const RenderOptions& options, ControlValues& form) {
    if (options.mode == PlotMode::Grid)
        return DrawPicture(options, {options.width, options.height}, [&](Canvas& pct, TileConsumer* tiles) {
            return PressPlot(options.mode, form, pct, std::cerr, tiles);
        });
    PosterPlan plan;
    if (const int status = PlanPoster(options, form, plan, std::cerr); status != kDrawn) return status;
    const std::string size = std::to_string(plan.size.width) + "x" + std::to_string(plan.size.height);
    if (options.format == OutputFormat::Png &&
        (plan.size.width > kMaxPaintBoxSide || plan.size.height > kMaxPaintBoxSide))
        throw UsageError("the patch needs a picture of " + size + " pixels, more than the largest PNG, " +
                         std::to_string(kMaxPaintBoxSide) + "x" + std::to_string(kMaxPaintBoxSide) +
                         ": give --size, or a smaller --radius or --scale");
    if (options.verbose) std::cerr << "rombalux-render: a picture of " << size << " pixels\n";
    return DrawPicture(options, plan.size, [&](Canvas& pct, TileConsumer* tiles) {
        return DrawPoster(options, form, plan, pct, std::cerr, tiles);
    });
}

int Render(const RenderOptions& options) {
    ControlValues form;
    EditControls(options, form, std::cerr);
    if (options.printLines) {
        if (const auto failure = WriteStandardOutput(VectorListText(form)))
            return CannotWrite(kStandardOutput, *failure);
    }
    if (options.output.empty() && !options.data.Wanted()) return kDrawn;
    return Draw(options, form);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Command command = ParseCommandLine(ReplayedArguments(std::vector<std::string>(argv + 1, argv + argc)));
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
    } catch (const NotReplayable& error) {
        std::cerr << "rombalux-render: " << error.what() << '\n';
        return kDataError;
    }
    return 0;
}
