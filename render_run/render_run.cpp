#include "render_run/render_run.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/banded_png.h"
#include "canvas/cropped_canvas.h"
#include "canvas/output_file.h"
#include "canvas/painter_canvas.h"
#include "canvas/pdf_canvas.h"
#include "canvas/scaling_canvas.h"
#include "canvas/picture_metadata.h"
#include "canvas/svg_canvas.h"
#include "form/read_star.h"
#include "form/shown_text.h"
#include "render_run/drawn_recipe.h"
#include "render_run/no_picture_canvas.h"
#include "render_run/poster.h"
#include "render_run/poster_bands.h"
#include "session/option_table.h"
#include "render_run/session.h"
#include "render_run/tiling_output.h"

namespace rombalux {

namespace {

// The PNG's resolution field says how large a pixel is printed; without --dpi
// it keeps the canvas's, as the window's pictures do.
QImage WithDpi(QImage image, std::optional<int> dpi) {
    if (dpi) SetResolution(image, *dpi);
    return image;
}

// The plot on `pct`, handing the tiles to the tiling's data as they are drawn;
// `put` puts what the box received into `picture` (none without -o), then the
// data is written, and the picture and the data are handed over together.
template <typename Plot, typename Put>
int DrawOn(const RenderOptions& options, Canvas& pct, WholeOutput* picture, std::ostream& err, Plot plot, Put put) {
    TilingOutput data(options.data);
    // The internal space is drawn from the tiles of a plot that draws nothing.
    const bool internal = options.data.view == View::Internal;
    NoPictureCanvas tilesOnly(pct.Width(), pct.Height());
    const int status = plot(internal ? tilesOnly : pct, data.Tiles());
    if (status != kDrawn) return status;
    if (internal) data.DrawInternalView(pct);
    if (const auto failure = put()) return CannotWrite(err, options.output, *failure);
    std::vector<WholeOutput*> outputs = data.Write(err, options.verbose);
    if (picture) outputs.insert(outputs.begin(), picture);
    if (const auto failure = CommitAll(outputs)) {
        const std::optional<std::string>& path = failure->output->Path();
        return CannotWrite(err, path ? *path : kStandardOutput, failure->why);
    }
    return kDrawn;
}

// The SVG of a page in millimetres; of layers without a page, in pixels, for
// the namespace of the layers.
std::optional<SvgPage> SvgPageOf(const RenderOptions& options, PictureSize size,
                                 const std::optional<PageLayout>& page) {
    if (page)
        return SvgPage{MillimetreText(page->widthMillimetres), MillimetreText(page->heightMillimetres),
                       page->fineWidth, page->fineHeight};
    if (options.layers != Layers::None)
        return SvgPage{std::to_string(size.width), std::to_string(size.height), size.width * kFinePerPixel,
                       size.height * kFinePerPixel};
    return std::nullopt;
}

// The picture's size, or the size of the part --crop asks for; throws
// UsageError for a part that does not lie within the picture.
PictureSize DrawnSize(const RenderOptions& options, PictureSize size) {
    if (!options.crop) return size;
    const PictureCrop& crop = *options.crop;
    if (std::int64_t{crop.x} + crop.width > size.width || std::int64_t{crop.y} + crop.height > size.height)
        throw UsageError("--crop: the rectangle " + CropText(crop) + " does not lie within the picture of " +
                         std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels");
    return {crop.width, crop.height};
}

// The part of the picture a PNG of the crop is painted on: the crop and
// `reach` pixels around it, within the picture. QPainter fills a shape that
// crosses the edge of its image otherwise than one inside it, near that edge;
// so every shape that touches the crop is painted whole, or cut where the
// whole picture cuts it, and the crop is taken out of the larger part after.
PictureCrop PaintedPart(const PictureCrop& crop, PictureSize whole, int reach) {
    const int left = std::max(0, crop.x - reach);
    const int top = std::max(0, crop.y - reach);
    const int right = static_cast<int>(std::min<std::int64_t>(whole.width, std::int64_t{crop.x} + crop.width + reach));
    const int bottom = static_cast<int>(std::min<std::int64_t>(whole.height, std::int64_t{crop.y} + crop.height + reach));
    return {left, top, right - left, bottom - top};
}

// A PNG the window could have drawn is written as the window writes it, so
// that drawing the window's picture again gives its bytes; a poster's (a
// radius, exact geometry, line art, a resolution or a crop of its own, all
// of which its recipe carries) is encoded on every core.
bool IsPoster(const RenderOptions& options) {
    return options.mode == PlotMode::Tiles && (options.radius || options.crop || options.dpi ||
                                               options.geometry == Geometry::Exact || options.style == PlotStyle::Lines);
}

// Whether a poster's PNG may be painted in bands: filled tiles (line art's
// lines run across the bands), and not exact geometry with an outline wider
// than a pixel, which Qt antialiases otherwise when shifted.
bool PaintsInBands(const RenderOptions& options) {
    return options.style == PlotStyle::Fills && !(options.geometry == Geometry::Exact && WideOutline(options.tileStyle));
}

// The crop out of the image of the part painted around it, without a copy of
// its pixels: the image of a mural's part is hundreds of megabytes.
QImage CropOf(const QImage& painted, const PictureCrop& crop, const PictureCrop& part) {
    if (crop == part) return painted;
    const uchar* corner = painted.constBits() + static_cast<qsizetype>(crop.y - part.y) * painted.bytesPerLine() +
                          static_cast<qsizetype>(crop.x - part.x) * (painted.depth() / 8);
    QImage image(corner, crop.width, crop.height, painted.bytesPerLine(), painted.format());
    image.setDotsPerMeterX(painted.dotsPerMeterX());
    image.setDotsPerMeterY(painted.dotsPerMeterY());
    return image;
}

// Every picture carries the recipe that draws it again. With --crop the
// canvas has the part's size and the plot draws on the whole picture around
// it; `reach` is how far a shape may extend beyond one of its pixels.
// `newBand`, when given, makes a drawer of the plot for a band of a poster's
// PNG painted on another thread; it is asked for them before any drawing.
// A page's picture is in the SVG's pixels, 96 an inch; its PNG has the
// print's pixels.
template <typename Plot>
int DrawPicture(const RenderOptions& options, PictureSize whole, int reach, std::ostream& err, Plot plotWhole,
                const std::optional<PageLayout>& page = std::nullopt, const std::function<BandDrawer()>& newBand = {}) {
    const std::string recipe = RecipeText(DrawnRecipe(options, whole));
    const PictureSize size = DrawnSize(options, whole);
    const auto plotOn = [&](const PictureCrop& part) {
        return [&, part](Canvas& partCanvas, TileConsumer* tiles) {
            if (!options.crop) return plotWhole(partCanvas, tiles);
            CroppedCanvas pct(partCanvas, whole.width, whole.height, part);
            return plotWhole(pct, tiles);
        };
    };
    const PictureCrop crop = options.crop.value_or(PictureCrop{0, 0, size.width, size.height});
    const auto plot = plotOn(crop);
    if (options.output.empty()) {
        NoPictureCanvas pct(size.width, size.height);
        return DrawOn(options, pct, nullptr, err, plot, [] { return std::optional<std::string>(); });
    }
    const int threads = ThreadsOfEnvironment();
    if (options.format == OutputFormat::Png && IsPoster(options) && !options.crop && !page && newBand && threads > 1 &&
        size.height >= 2 * kLeastBandRows && PaintsInBands(options)) {
        PosterBands bands(whole, threads, reach);
        if (!bands.Allocated())
            return CannotWrite(err, options.output, "not enough memory for a picture of " +
                                                        std::to_string(size.width) + "x" + std::to_string(size.height) +
                                                        " pixels");
        std::vector<BandDrawer> others;
        for (int k = 1; k < bands.Count(); ++k) others.push_back(newBand());
        WholeOutput picture(options.output);
        NoPictureCanvas counted(size.width, size.height);  // DrawOn's canvas: the bands draw on their own
        return DrawOn(
            options, counted, &picture, err,
            [&](Canvas&, TileConsumer* tiles) {
                return bands.Paint([&](Canvas& pct) { return plotWhole(pct, tiles); }, others);
            },
            [&] {
                return PutBandedPng(picture.Stream(), bands.Rows(options.dpi.value_or(kDefaultDpi)), recipe, threads);
            });
    }
    if (options.format == OutputFormat::Png) {
        const PictureCrop painted = options.crop ? PaintedPart(crop, whole, reach) : crop;
        const PictureSize pixels = page ? page->printSize : PictureSize{painted.width, painted.height};
        PainterCanvas image(pixels.width, pixels.height);
        // A large PNG may not fit in memory; its canvas then has no image to draw on.
        if (image.Image().isNull())
            return CannotWrite(err, options.output, "not enough memory for a picture of " +
                                                        std::to_string(pixels.width) + "x" +
                                                        std::to_string(pixels.height) + " pixels");
        std::optional<ScalingCanvas> printed;
        if (page && page->printDpi != kDefaultDpi)
            printed.emplace(image, size.width, size.height, static_cast<Extended>(page->printDpi) / kDefaultDpi);
        Canvas& pct = printed ? static_cast<Canvas&>(*printed) : image;
        WholeOutput picture(options.output);
        return DrawOn(options, pct, &picture, err, plotOn(painted), [&] {
            const QImage shown = CropOf(image.Image(), crop, painted);
            if (IsPoster(options)) return PutBandedPng(picture.Stream(), RowsOf(shown, options.dpi), recipe, threads);
            return PutPng(picture.Stream(), WithDpi(shown, options.dpi), recipe);
        });
    }
    if (options.format == OutputFormat::Pdf) {
        // A PDF takes its recipe as it begins.
        const int dpi = page ? kDefaultDpi : options.dpi.value_or(kDefaultDpi);
        PdfCanvas pct = page ? PdfCanvas(size.width, size.height, dpi, recipe,
                                         QSizeF(static_cast<qreal>(page->widthMillimetres),
                                                static_cast<qreal>(page->heightMillimetres)))
                             : PdfCanvas(size.width, size.height, dpi, recipe);
        WholeOutput picture(options.output);
        return DrawOn(options, pct, &picture, err, plot, [&] {
            const QByteArray& pdf = pct.Document();
            picture.Stream().write(pdf.constData(), pdf.size());
            return std::optional<std::string>();
        });
    }
    // A poster's SVG goes out as it is drawn, and its target takes it once it is whole.
    WholeOutput picture(options.output == kStandardOutput ? std::nullopt : std::optional(options.output));
    const std::optional<SvgPage> svgPage = SvgPageOf(options, size, page);
    std::optional<SvgCanvas> document;
    if (svgPage) document.emplace(size.width, size.height, picture.Stream(), SvgRecipeLines(recipe), *svgPage);
    else document.emplace(size.width, size.height, picture.Stream(), SvgRecipeLines(recipe));
    SvgCanvas& pct = *document;
    return DrawOn(options, pct, &picture, err, plot, [&] {
        pct.Close();
        return std::optional<std::string>();
    });
}

// How far a tile of the plot reaches beyond any of its pixels: across its
// longest diagonal, its outline and antialiasing besides.
int ShapeReach(const TilePlot& plot, const RenderOptions& options) {
    Extended longest = 0.0L;
    for (int i = 1; i <= plot.star.Nvect; ++i)
        for (int j = i + 1; j <= plot.star.Nvect; ++j)
            longest = std::max(longest, static_cast<Extended>(plot.star.VecLength[i]) + plot.star.VecLength[j]);
    const int outline = options.tileStyle.outline ? options.tileStyle.outline->width : 1;
    return static_cast<int>(std::ceil(longest * plot.TileScale)) + outline + 4;
}

std::string SizeText(PictureSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The pixels a PNG of the plan has: a page's at the print's dpi.
PictureSize PngSize(const PosterPlan& plan) { return plan.page ? plan.page->printSize : plan.size; }

void CheckPngSize(const RenderOptions& options, const PosterPlan& plan) {
    const PictureSize png = PngSize(plan);
    // A crop is a part of the picture, which may be larger than one PNG.
    if (options.format != OutputFormat::Png || options.crop ||
        (png.width <= kMaxPaintBoxSide && png.height <= kMaxPaintBoxSide))
        return;
    const std::string largest = ", more than the largest PNG, " + SizeText({kMaxPaintBoxSide, kMaxPaintBoxSide});
    if (plan.page)
        throw UsageError("the page needs a PNG of " + SizeText(png) + " pixels" + largest +
                         ": give a smaller page or --dpi");
    throw UsageError("the patch needs a picture of " + SizeText(png) + " pixels" + largest +
                     ": give --size, or a smaller --radius or --scale");
}

std::string SizeReport(const RenderOptions& options, const PosterPlan& plan) {
    const std::string picture = "a picture of " + SizeText(plan.size) + " pixels";
    if (!plan.page) return picture;
    return "a page of " + MillimetreText(plan.page->widthMillimetres) + " x " +
           MillimetreText(plan.page->heightMillimetres) + ", " + picture +
           (options.format == OutputFormat::Png ? ", a PNG of " + SizeText(PngSize(plan)) + " pixels" : "");
}

int Draw(const RenderOptions& options, Session& session, ControlValues& form, std::ostream& err) {
    if (options.mode == PlotMode::Grid)
        return DrawPicture(options, {options.width, options.height}, 0, err, [&](Canvas& pct, TileConsumer* tiles) {
            return PressPlot(session, false, form, pct, err, tiles);
        });
    PosterPlan plan;
    if (const int status = PlanPoster(options, session, form, plan, err); status != kDrawn) return status;
    CheckPngSize(options, plan);
    if (options.verbose) err << "rombalux-render: " << SizeReport(options, plan) << "\n";
    // A band of the poster on another thread draws on a copy of the session
    // and the controls, made before the first band changes them, and tells
    // nothing: the first band tells what the plot has to say.
    struct BandCopy {
        Session session{1};
        ControlValues form;
        std::ostringstream quiet;
    };
    std::vector<std::unique_ptr<BandCopy>> copies;
    const auto newBand = [&]() -> BandDrawer {
        auto& copy = *copies.emplace_back(std::make_unique<BandCopy>());
        copy.session.ps = session.ps;
        copy.session.random = session.random;
        copy.session.style = session.style;
        copy.session.view = session.view;
        copy.form = form;
        return [&](Canvas& pct) { return DrawPoster(options, copy.session, copy.form, plan, pct, copy.quiet); };
    };
    return DrawPicture(
        options, plan.size, ShapeReach(plan.plot, options), err,
        [&](Canvas& pct, TileConsumer* tiles) { return DrawPoster(options, session, form, plan, pct, err, tiles); },
        plan.page, newBand);
}

// Where a vector line came from the lines file, and no --line typed over it,
// the file's own line: " (line 4 of silly.star)"; otherwise nothing.
std::string LinesFilePlace(const RenderOptions& options, int line) {
    const std::vector<int>& numbers = options.linesFileNumbers;
    if (line < 1 || static_cast<std::size_t>(line) > numbers.size()) return "";
    // The file's lines come first among the edits, those of --line after them.
    for (auto edit = options.lines.begin() + static_cast<std::ptrdiff_t>(numbers.size()); edit != options.lines.end();
         ++edit)
        if (edit->index == line) return "";
    // The name as a quote: a line break in it would break the message's line.
    return " (line " + std::to_string(numbers[static_cast<std::size_t>(line - 1)]) + " of " +
           ShownText(*options.linesFile) + ")";
}

// The window's message says only that some value is silly; the renderer's
// user has no list to look through, so the first such value is named too.
void TellValueOutOfRange(const RenderOptions& options, const ControlValues& form, const PlotState& ps,
                         std::ostream& err) {
    const auto value = FirstValueOutOfRange(form, ps.Nvect);
    if (!value) return;
    err << "rombalux-render: vector line " << value->line << LinesFilePlace(options, value->line) << ", \""
        << form.Item(value->line).substr(0, 30) << "\": the " << value->field << " " << value->text
        << " lies outside " << value->range << '\n';
}

}  // namespace

int CannotWrite(std::ostream& err, const std::string& output, const std::string& why) {
    err << "rombalux-render: cannot write " << (output == kStandardOutput ? "standard output" : output) << ": " << why
        << '\n';
    return kCannotWrite;
}

int Render(const RenderOptions& options, std::ostream& err) {
    Session session(ThreadsOfEnvironment());
    ControlValues form;
    EditControls(options, session, form, err);
    if (options.printLines) {
        if (const auto failure = WriteStandardOutput(VectorListText(form)))
            return CannotWrite(err, kStandardOutput, *failure);
    }
    if (options.output.empty() && !options.data.Wanted()) return kDrawn;
    const int status = Draw(options, session, form, err);
    if (status == kStarInvalid) TellValueOutOfRange(options, form, session.ps, err);
    return status;
}

}  // namespace rombalux
