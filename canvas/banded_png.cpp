#include "canvas/banded_png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "canvas/painter_canvas.h"
#include "canvas/picture_metadata.h"

namespace rombalux {

namespace {

constexpr int kLevel = 6;                         // zlib's default, as the toolkit's writer uses
constexpr std::size_t kIdatBytes = std::size_t{1} << 20;  // the data split into chunks of this size
constexpr int kBytesPerPixel = 3;

void AddBigEndian(std::string& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out += static_cast<char>((value >> shift) & 0xff);
}

void AddChunk(std::string& out, std::string_view type, std::string_view data) {
    AddBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    AddBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

// Row y of the picture as RGB bytes.
void RgbRow(const PngRows& image, int y, std::uint8_t* rgb) {
    const QRgb* pixels = image.row(y);
    for (int x = 0; x < image.width; ++x) {
        rgb[3 * x] = static_cast<std::uint8_t>(qRed(pixels[x]));
        rgb[3 * x + 1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
        rgb[3 * x + 2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
    }
}

std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The size of a filtered byte taken as signed.
std::uint32_t Size(std::uint8_t value) { return value < 128 ? value : 256u - value; }

// What filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth) predicts for
// byte k of the row.
template <int type>
int Predicted(const std::uint8_t* row, const std::uint8_t* above, std::size_t k) {
    const int a = k >= kBytesPerPixel ? row[k - kBytesPerPixel] : 0;
    const int b = above[k];
    if constexpr (type == 0) return 0;
    if constexpr (type == 1) return a;
    if constexpr (type == 2) return b;
    if constexpr (type == 3) return (a + b) / 2;
    if constexpr (type == 4) return Paeth(a, b, k >= kBytesPerPixel ? above[k - kBytesPerPixel] : 0);
}

template <int type>
void Filter(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, std::uint8_t* out) {
    for (std::size_t k = 0; k < bytes; ++k) out[k] = static_cast<std::uint8_t>(row[k] - Predicted<type>(row, above, k));
}

// The row filtered the way whose bytes, taken as signed, sum smallest in
// size (the heuristic PNG encoders commonly use), the filter type first; the
// first such way when several are as small. The sums are taken in one pass.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, std::uint8_t* out) {
    std::array<std::uint64_t, 5> sums{};
    for (std::size_t k = 0; k < bytes; ++k) {
        const int value = row[k];
        sums[0] += Size(static_cast<std::uint8_t>(value));
        sums[1] += Size(static_cast<std::uint8_t>(value - Predicted<1>(row, above, k)));
        sums[2] += Size(static_cast<std::uint8_t>(value - Predicted<2>(row, above, k)));
        sums[3] += Size(static_cast<std::uint8_t>(value - Predicted<3>(row, above, k)));
        sums[4] += Size(static_cast<std::uint8_t>(value - Predicted<4>(row, above, k)));
    }
    const auto best = static_cast<int>(std::min_element(sums.begin(), sums.end()) - sums.begin());
    out[0] = static_cast<std::uint8_t>(best);
    switch (best) {
        case 0: Filter<0>(row, above, bytes, out + 1); break;
        case 1: Filter<1>(row, above, bytes, out + 1); break;
        case 2: Filter<2>(row, above, bytes, out + 1); break;
        case 3: Filter<3>(row, above, bytes, out + 1); break;
        default: Filter<4>(row, above, bytes, out + 1); break;
    }
}

// One band's rows filtered and deflated, raw: ended by a flush to a byte
// boundary, or finished when it is the last. With the Adler-32 of its
// filtered bytes.
struct Band {
    std::string deflated;
    uLong adler = 1;
    uLong length = 0;
};

Band DeflateBand(const PngRows& image, int first, int last, bool final) {
    const std::size_t bytes = static_cast<std::size_t>(image.width) * kBytesPerPixel;
    std::vector<std::uint8_t> above(bytes, 0), row(bytes), filtered((bytes + 1) * static_cast<std::size_t>(last - first));
    if (first > 0) RgbRow(image, first - 1, above.data());
    for (int y = first; y < last; ++y) {
        RgbRow(image, y, row.data());
        FilterRow(row.data(), above.data(), bytes, &filtered[(bytes + 1) * static_cast<std::size_t>(y - first)]);
        std::swap(row, above);
    }
    Band band;
    band.length = static_cast<uLong>(filtered.size());
    band.adler = adler32(1, filtered.data(), static_cast<uInt>(filtered.size()));
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
    band.deflated.resize(deflateBound(&stream, filtered.size()) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    const int done = deflate(&stream, final ? Z_FINISH : Z_SYNC_FLUSH);
    band.deflated.resize(band.deflated.size() - stream.avail_out);
    band.deflated.shrink_to_fit();
    deflateEnd(&stream);
    if (done != (final ? Z_STREAM_END : Z_OK)) throw std::bad_alloc();
    return band;
}

}  // namespace

PngRows RowsOf(const QImage& image, std::optional<int> dpi) {
    return {image.width(), image.height(), dpi ? DotsPerMetre(*dpi) : image.dotsPerMeterX(),
            dpi ? DotsPerMetre(*dpi) : image.dotsPerMeterY(),
            [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }};
}

std::string BandedPng(const QImage& source, int threads) {
    const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    return BandedPng(RowsOf(image), threads);
}

std::string BandedPng(const PngRows& image, int threads) {
    const int bands = std::max(1, (image.height + kPngBandRows - 1) / kPngBandRows);
    std::vector<Band> deflated(static_cast<std::size_t>(bands));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (int b; (b = next++) < bands && !failed;) {
            try {
                const int first = b * kPngBandRows;
                deflated[static_cast<std::size_t>(b)] =
                    DeflateBand(image, first, std::min(image.height, first + kPngBandRows), b == bands - 1);
            } catch (...) {
                failed = true;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (int t = 1; t < std::min(threads, bands); ++t) helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: those started, and this one, take every band.
        }
        work();
    }
    if (failed) throw std::bad_alloc();

    std::size_t total = 6;
    for (const Band& band : deflated) total += band.deflated.size();
    std::string data = "\x78\x9c";  // deflate with a 32 KB window, the default level
    data.reserve(total);
    uLong adler = 1;
    for (Band& band : deflated) {
        data += band.deflated;
        std::string().swap(band.deflated);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    AddBigEndian(data, static_cast<std::uint32_t>(adler));

    std::string png = "\x89PNG\r\n\x1a\n";
    png.reserve(data.size() + data.size() / kIdatBytes * 12 + 128);
    std::string header;
    AddBigEndian(header, static_cast<std::uint32_t>(image.width));
    AddBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, no interlace
    AddChunk(png, "IHDR", header);
    std::string resolution;
    AddBigEndian(resolution, static_cast<std::uint32_t>(image.dotsPerMeterX));
    AddBigEndian(resolution, static_cast<std::uint32_t>(image.dotsPerMeterY));
    resolution += '\x01';  // per metre
    AddChunk(png, "pHYs", resolution);
    for (std::size_t at = 0; at < data.size(); at += kIdatBytes)
        AddChunk(png, "IDAT", std::string_view(data).substr(at, kIdatBytes));
    AddChunk(png, "IEND", {});
    return png;
}

std::optional<std::string> PutBandedPng(std::ostream& out, const PngRows& image, const std::string& recipe,
                                        int threads) {
    // Only an image that could not be allocated has no rows.
    if (image.width < 1 || image.height < 1) return "not enough memory to encode the picture";
    const std::string png = BandedPng(image, threads);
    const PngRecipeChunk recipeChunk = RecipeChunkFor(png, recipe);
    out.write(png.data(), static_cast<std::streamsize>(recipeChunk.place));
    out.write(recipeChunk.chunk.data(), static_cast<std::streamsize>(recipeChunk.chunk.size()));
    out.write(png.data() + recipeChunk.place, static_cast<std::streamsize>(png.size() - recipeChunk.place));
    return std::nullopt;
}

}  // namespace rombalux
