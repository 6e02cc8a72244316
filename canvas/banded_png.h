#pragma once
// A poster's PNG encoded on every core: the rows in bands of a fixed number,
// each band filtered and deflated on its own (as parallel compressors do) and
// the bands' streams joined into the one zlib stream of the file. The bands do
// not depend on the number of threads, so neither do the bytes. The window's
// pictures keep the PNG writer of the toolkit, whose bytes a replay matches.
//
//   const std::string png = BandedPng(image, 2);  // the same bytes with 1 or 8

#include <QImage>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace rombalux {

// Rows in a band: a few megabytes of a poster's pixels, so that a band is
// much more than the 32 KB that deflate looks back.
inline constexpr int kPngBandRows = 128;

// A picture to encode, row by row: its size, its resolution in dots per
// metre, and row y's pixels (opaque, as the canvas paints them), which may
// come from several images painted apart.
struct PngRows {
    int width = 0;
    int height = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    std::function<const QRgb*(int y)> row;
};
// The rows of an image of 32-bit pixels, which must outlive them, at `dpi`
// when given, at the image's own resolution otherwise. (Setting the image's
// resolution instead would copy a shared image's pixels: a poster's hundreds
// of megabytes.)
PngRows RowsOf(const QImage& image, std::optional<int> dpi = std::nullopt);

// The picture as an 8-bit RGB PNG with its resolution, encoded on `threads`
// threads. Throws std::bad_alloc when memory runs out.
std::string BandedPng(const PngRows& image, int threads);
std::string BandedPng(const QImage& image, int threads);

// The PNG with `recipe` carried, to `out`; why it could not be, if so.
std::optional<std::string> PutBandedPng(std::ostream& out, const PngRows& image, const std::string& recipe,
                                        int threads);

}  // namespace rombalux
