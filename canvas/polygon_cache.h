#pragma once
// The tiles of one pair of grids are the same parallelogram again and again, up
// to a pixel here and there from rounding their corners, and the pixels QPainter
// gives a polygon move with it, whole pixel by whole pixel, as long as the
// picture's edges cut nothing of it. So each tile shape is drawn once by
// QPainter on a small scratch image, its pixels are kept, and they are set
// straight into the picture wherever the shape comes back: a tile plot draws
// tens of thousands of small polygons, and QPainter's way through paths, spans
// and blend functions costs many times the pixels it writes.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/canvas.h"

namespace rombalux {

class PolygonCache {
public:
    // Draws a five-point polygon (a tile: the fifth point repeats the first) with
    // the thin black pen and, when `fill` is given, that fill, into the RGB32
    // `image`, exactly as QPainter would; `convex` says which of QPainter's
    // polygon calls would draw it. Returns false, having drawn nothing, for a
    // polygon it does not keep: other point counts, and polygons at the edges.
    bool Draw(QImage& image, const Pixel* points, int count, const QRgb* fill, bool convex);

private:
    // A shape: where points 1 to 4 lie from point 0, sixteen bits a coordinate,
    // and whether QPainter's convex call draws it.
    struct Shape {
        std::uint64_t near = 0;  // points 1 and 2
        std::uint64_t far = 0;   // points 3 and 4
        bool convex = false;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    // The pixels x from..to-1 of row y, from point 0.
    struct Run {
        int y, from, to;
    };
    // A shape's pixels from its point 0: the fill's runs_[firstRun] on, then the
    // outline's dots_[firstDot] on.
    struct Entry {
        Shape shape;
        std::uint32_t firstRun = 0;
        std::uint32_t runCount = 0;
        std::uint32_t firstDot = 0;
        std::uint32_t dotCount = 0;
        bool used = false;
    };

    const Entry& Find(const Shape& shape, const Pixel* points);
    void Capture(Entry& entry, const Pixel* points);
    void Forget();

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
    std::vector<Run> runs_;
    std::vector<Pixel> dots_;
    QImage scratch_;
};

}  // namespace rombalux
